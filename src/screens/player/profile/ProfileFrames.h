/*
 * Declares two player popups: a grid of portraits to choose from and a summary of the player's
 * level. The grid scroller asks the picker, as its delegate, for the number of cells and then for
 * a view by cell index. Each item takes one avatar's data with its selected and locked state, and
 * a choice reaches the picker as a DidSelectAvatar.
 */
#pragma once

#include "gamedata/player/AvatarList.h"
#include "screens/player/PlayerScreenSignals.h"
#include "screens/player/RewardRows.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/frames/PopupFrame.h"
#include "ui/scroller/QuillGridScroller.h"
#include "ui/widgets/ListItems.h"

namespace Fizzwick2 {

class AvatarPickerItem : public QuillScrollerItem {
public:
    void SetPlayerAvatarData(const AvatarData& data, bool isSelected, bool isLocked);
    void DidPressScrollerItem() override;

private:
    Ref<Image> _portrait;
    Ref<GameObject> _selectedMarker;
    Ref<GameObject> _locked;
    // Left out of REFLECT, unlike the three references above, and value-initialised until code
    // sets it.
    AvatarIndex _key{};

    REFLECT(AvatarPickerItem, QuillScrollerItem, _portrait, _selectedMarker, _locked);
};

/// Every portrait of the game. Tapping one that is unlocked makes it the player's, and closes the picker.
class AvatarPickerFrame : public PopupFrame, public IQuillGridScrollerDelegate {
public:
    void Show(Callback onShown = {}) override;
    void DidPressBack() override;

    int GetNumberOfCells(QuillGridScroller& scroller) override;
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;

private:
    void OnEnable() override;
    // Private, and not in REFLECT either, so a choice comes in through code and not through a
    // reflected handler.
    void Select(const DidSelectAvatar& choice);

    Ref<QuillGridScroller> _gridScroller;
    Asset<Prefab> _prefab;

    REFLECT(AvatarPickerFrame, PopupFrame, _gridScroller, _prefab);
};

/// The player's level and title, and what the next level brings.
class LevelInfoFrame : public PopupFrame {
public:
    void Show(Callback onShown = {}) override;

private:
    Ref<LevelProgressGroup> _progressGroup;
    Ref<Label> _playerTitle;
    Ref<GameObject> _nextLevelRoot;
    Ref<GameObject> _maxedRoot;
    Ref<RewardRows> _rewardsRoot;
    Asset<Prefab> _thumbPrefab;

    REFLECT(LevelInfoFrame, PopupFrame, _progressGroup, _playerTitle, _nextLevelRoot, _maxedRoot, _rewardsRoot,
            _thumbPrefab);
};

}  // namespace Fizzwick2
