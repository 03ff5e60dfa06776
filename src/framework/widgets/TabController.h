#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Quillbyte {

class TabController;

/// Told of every switch: all three calls come in this order, each with the new tab's index.
class ITabControllerDelegate {
public:
    virtual ~ITabControllerDelegate() = default;

    virtual void WillShowTab(TabController& /*controller*/, int /*tabIndex*/) {}
    virtual void ShowTab(TabController& /*controller*/, int /*tabIndex*/) {}
    virtual void WillHideTab(TabController& /*controller*/, int /*tabIndex*/) {}
};

/// Shows one of a screen's pages at a time.
class TabController : public Component {
public:
    /// -1 before the first switch.
    int CurrentTab() const { return _currentTab; }
    void Show() { SwitchTab(defaultTab, true); }
    /// A forced switch is silent, and happens even if the tab is already shown.
    virtual void SwitchTab(int tabIndex, bool forceSwitch = false);
    /// For the tab buttons.
    void DidPressTab(int tabIndex) { SwitchTab(tabIndex); }

    /// The screen calls Show itself.
    bool ownedByRootScene = false;
    /// An entry may be empty.
    std::vector<Ref<GameObject>> tabRoots;
    int defaultTab = 0;
    Ref<ITabControllerDelegate> controllerDelegate;

protected:
    void Start() override;

private:
    bool IsTab(int tabIndex) const { return tabIndex >= 0 && tabIndex < std::ssize(tabRoots); }
    void SetPageActive(bool active);

    int _currentTab = -1;

    REFLECT(TabController, Component, ownedByRootScene, tabRoots, defaultTab, Show, DidPressTab);
};

}  // namespace Quillbyte
