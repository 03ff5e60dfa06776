/*
 * Declares the venue screen, which is at once the delegate of its grid and of its tab controller.
 * Both call back into it, and the answers depend on the current tab, the open venue and the two
 * shelves.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "framework/widgets/TabController.h"
#include "guidance/tutorial/TutorialTypes.h"
#include "screens/map/venue/Recommender.h"
#include "screens/map/venue/VenueTab.h"
#include "ui/scroller/QuillGridScroller.h"

namespace Fizzwick2 {

class ShopInfoUI;

/// A venue's levels, shop items, furnishings and quests, as four tabs of one grid. It stays loaded with the map.
class VenueUIRoot : public UIRoot,
                    public IQuillGridScrollerDelegate,
                    public ITabControllerDelegate,
                    public ISequenceWindow {
public:
    // The values index both _tabs and the layout table in the source file, so all three must keep
    // the same order.
    enum VenueUITab { TabLevel, TabShopItems, TabFurnishings, TabQuests };

    void OpenVenue(int venueID, int tab);
    void CloseVenueUI();
    void SelectTab(int index);
    bool TryCloseWindow() override;

private:
    /// What the shop tab or the furnishings tab lists.
    struct Shelf {
        // An entry's position here is also its cell index and the index carried by the upgrade
        // press signals.
        std::vector<ShopEntry> entries;
        // Told of the entries again at each refresh, since what it recommends is asked for as the
        // cells are filled.
        Recommender recommender;
    };

    Routine InitializeRoutine() override;
    void PoppedToTop() override;
    void ShowTab(TabController& controller, int tabIndex) override;

    int GetNumberOfCells(QuillGridScroller& scroller) override;
    int GetLineCount(QuillGridScroller& scroller) override;
    int GetCellCountForLine(QuillGridScroller& scroller, int line) override;
    Vec2 GetCellViewSize(QuillGridScroller& scroller, int line) override;
    Vec2 GetCellSpacing(QuillGridScroller& scroller) override;
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;
    const Asset<Prefab>& TemplateFor(int cellIndex) const;
    void FillCell(Ref<QuillScrollerItem> cell, int cellIndex);

    int CurrentTab() const { return _controller->CurrentTab(); }
    // Any tab but the furnishings gives the shop items, so ask only for one of those two tabs.
    Shelf& ShelfOf(int tab) { return tab == TabFurnishings ? _furnishings : _shopItems; }
    // Does nothing unless a venue is shown.
    void Refresh();
    void UpdateVenueValues();
    void UpdateShelfValues(int tab);
    void UpdateQuestValues();
    void UpdateTotals();
    void OpenShopWindow(int tab, int index);
    void RevealForTutorial(VenueUITutorialType step);

    Ref<ShopInfoUI> _shopInfoUI;
    Ref<QuillGridScroller> _levelSelectScroller;
    Asset<Prefab> _levelSelectPrefabItem, _challengeSelectPrefabItem, _endlessPrefabItem, _shopPrefabItem,
        _questPrefabItem;
    Ref<Label> _venueTitle, _venueDescription;
    Ref<Image> _venuePicture;
    Ref<ProgressGroup> _totalProgressGroup;
    Ref<TabController> _controller;
    // One for each VenueUITab, in that order.
    std::vector<Ref<VenueTab>> _tabs;

    const VenueData* _currentVenueData = nullptr;  ///< Null until a venue has been opened.
    // Both are rebuilt whenever a venue is opened.
    Shelf _shopItems, _furnishings;
    // The tab whose scroll position ShowTab has to store next; empty just after a venue is opened.
    std::optional<int> _lastIndex;
    // Set on opening, and cleared only once the hiding has finished.
    bool _isShown = false;

    REFLECT(VenueUIRoot, UIRoot, _shopInfoUI, _levelSelectScroller, _levelSelectPrefabItem, _challengeSelectPrefabItem,
            _endlessPrefabItem, _shopPrefabItem, _questPrefabItem, _venueTitle, _venueDescription, _venuePicture,
            _totalProgressGroup, _controller, _tabs, SelectTab, CloseVenueUI);
};

}  // namespace Fizzwick2
