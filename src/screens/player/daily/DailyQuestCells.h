/*
 * Supplies the two kinds of cell that the daily quest window fills. The window pushes data in:
 * LoadQuestData for a quest, and SetChest, SetState and SetProgress for a chest. A chest cell
 * derives from its unlocked and claimed flags whether its effect may show, and it lends the window
 * its progress icon as a target for flying points.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/quests/QuestData.h"
#include "screens/player/RewardRows.h"
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

/// One of today's quests: its progress, then its claim button, then its stamp.
class DailyQuestUIItem : public Component {
public:
    void LoadQuestData(const DailyQuestData& quest);
    void DidPressScrollerItem();

private:
    void UpdateQuestData();

    Ref<Animator> _animator;
    Ref<Image> _icon;
    Asset<Sprite> _skillSprite;
    Asset<Sprite> _tallySprite;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Label> _bestText;
    Ref<RewardRows> _rewardRoot;
    Ref<ProgressGroup> _progressGroup;
    Ref<GameObject> _claimButtonRoot;
    Ref<GameObject> _claimedRoot;
    // A plain pointer, so the cell does not own the quest; it is null in a new cell.
    const DailyQuestData* _questData = nullptr;

    REFLECT(DailyQuestUIItem, Component, _animator, _icon, _skillSprite, _tallySprite, _titleText, _descriptionText,
            _bestText, _rewardRoot, _progressGroup, _claimButtonRoot, _claimedRoot, DidPressScrollerItem);
};

/// A chest of the week, which fills up with quest points.
class DailyQuestChest : public Component {
public:
    void SetChest(int index, ChestType type);
    void SetState(bool isUnlocked, bool isClaimed);
    void SetProgress(int points, int needed);
    bool GetUnlocked() const { return _isUnlocked; }
    Ref<GameObject> GetPointsDestination() const { return _progressGroup->IconRoot(); }
    // May be called on a chest in whatever state: for one that is locked or already claimed it
    // turns the effect off.
    void ShowVFX() { _unlockedVFX->SetActive(IsReady()); }
    void HideVFX() { _unlockedVFX->SetActive(false); }

    void DidPressChest();
    void PlayBounceSFX();

private:
    // Claimed chests are unlocked too, so both flags are needed to tell a waiting chest from a
    // collected one.
    bool IsReady() const { return _isUnlocked && !_isClaimed; }

    Ref<LevelProgressGroup> _progressGroup;
    Ref<GameObject> _claimButtonRoot;
    Ref<GameObject> _claimedRoot;
    Ref<Image> _closedImage;
    Ref<Image> _openedImage;
    Ref<Animator> _animator;
    Ref<GameObject> _unlockedVFX;
    int _index = 0;
    ChestType _chestType = ChestType::Wooden;
    bool _isUnlocked = false;
    bool _isClaimed = false;

    REFLECT(DailyQuestChest, Component, _progressGroup, _claimButtonRoot, _claimedRoot, _closedImage, _openedImage,
            _animator, _unlockedVFX, DidPressChest, PlayBounceSFX);
};

}  // namespace Fizzwick2
