/*
 * Declares the patron collection screen, which adds sorting, tutorial guidance and two patron
 * frames to the shared collection root. The base's hooks fill the grid from the two lists kept
 * here.
 */
#pragma once

#include "framework/motion/ScaleMirror.h"
#include "screens/collection/CollectionUIRoot.h"
#include "screens/collection/patrons/PatronDetailsFrame.h"
#include "screens/collection/patrons/PatronLevelUpFrame.h"

namespace Fizzwick2 {

// Applies to unlocked patrons alone. Alphabetical compares save keys, not translated names.
enum class PatronSortMode { Alphabetical, Rarity };

/// The player's collection of patrons, from which they are levelled and parties are hosted.
class PatronUIRoot : public CollectionUIRoot {
public:
    void DidPressSortButton();
    void DidPressHostButton();

private:
    void OnEnable() override;
    Routine InitializeRoutine() override;
    void LateUpdate() override;
    void ListenToTutorial();
    void CloseForTutorial();

    void ReloadScroller() override;
    void FillCell(QuillScrollerItem& cell, int entry) override;
    void RefreshBadge() override;
    void SetSortMode(PatronSortMode mode);

    Ref<PatronDetailsFrame> _detailFrame;
    Ref<PatronLevelUpFrame> _levelUpFrame;
    Ref<ScaleMirror> _patronTutorialCutout;
    Ref<TooltipBubble> _tooltipBubble;  ///< Tells of a party that a video pays for.

    // Holds pointers to the controller's data, not copies. Grid entries run through this list
    // first and then through the locked one.
    PatronList::Patrons _unlockedPatronData;
    PatronList::Patrons _lockedPatronData;
    // Null until FillCell fills the cell of the tutorial's patron.
    Ref<GameObject> _tutorialCell;
    PatronSortMode _sortMode = PatronSortMode::Alphabetical;

    REFLECT(PatronUIRoot, CollectionUIRoot, _detailFrame, _levelUpFrame, _patronTutorialCutout, _tooltipBubble,
            DidPressSortButton, DidPressHostButton);
};

}  // namespace Fizzwick2
