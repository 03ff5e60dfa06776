#pragma once

#include "engine/ui/ScrollView.h"
#include "ui/frames/BaseFrame.h"
#include "ui/frames/WindowUIRoot.h"
#include "ui/widgets/DoubleUIButton.h"

namespace Fizzwick2 {

/// The settings, a panel behind each of four tabs. They are saved when the screen closes.
class SettingsUIRoot : public WindowUIRoot {
public:
    void DidPressChangeTab(int tabIndex);
    void DidPressBack() override;

private:
    struct Page {
        Ref<DoubleUIButton> tab;
        Ref<BaseFrame> panel;
        bool scrolls = false;

        REFLECT_RECORD(Page, tab, panel, scrolls);
    };

    Routine InitializeRoutine() override;
    void ChangeTab(int tabIndex);

    Ref<ScrollView> _scrollView;
    std::vector<Page> _pages;

    REFLECT(SettingsUIRoot, WindowUIRoot, _scrollView, _pages, DidPressChangeTab);
};

}  // namespace Fizzwick2
