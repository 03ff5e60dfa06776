/*
 * Backs the avatar picker and the level information popup. The picker is its scroller's delegate
 * and fills cells on demand; pressing an unlocked cell publishes its key, and the frame stores the
 * choice and closes through DidPressBack, which saves. The level popup reads the current progress
 * and adds the next level's rewards unless the player is at the top.
 */
#include "screens/player/profile/ProfileFrames.h"

#include "gamedata/catalogue/GameDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/CastDisplay.h"

namespace Fizzwick2 {
namespace {

bool IsUnlocked(const AvatarData& avatar) {
    const auto& player = PlayerDataController::Get();
    // The index is inclusive: at 3, an avatar with key 3 is unlocked and one with key 4 is not.
    // Avatars of other modes count only once earned.
    if (avatar.unlock == AvatarUnlockMode::LevelProgress) return player.ProgressAvatarUnlockedIndex() >= avatar.key;
    return player.EarnedAvatarList().contains(avatar.key);
}

}  // namespace

REGISTER_COMPONENT(AvatarPickerItem);
REGISTER_COMPONENT(AvatarPickerFrame);
REGISTER_COMPONENT(LevelInfoFrame);

void AvatarPickerItem::SetPlayerAvatarData(const AvatarData& data, bool isSelected, bool isLocked) {
    _key = data.key;
    Owner()->SetName(data.sprite->name);
    _portrait->SetSprite(data.sprite);
    ShowLocked(*_portrait, isLocked);
    _selectedMarker->SetActive(isSelected);
    _locked->SetActive(isLocked);
}

void AvatarPickerItem::DidPressScrollerItem() {
    // The lock marker doubles as the stored lock state, so a press on a locked cell does nothing.
    if (!_locked->IsActiveSelf()) Publish(DidSelectAvatar{_key});
}

void AvatarPickerFrame::OnEnable() {
    PopupFrame::OnEnable();
    ReceiveWhileEnabled<DidSelectAvatar>(&AvatarPickerFrame::Select);
}

void AvatarPickerFrame::Show(Callback onShown) {
    PopupFrame::Show(std::move(onShown));
    // The delegate is set first, since the reload needs it to supply the cells.
    _gridScroller->SetDelegate(this);
    _gridScroller->ReloadData();
    _gridScroller->Show();
}

void AvatarPickerFrame::Select(const DidSelectAvatar& choice) {
    // A choice that arrives when the frame is not open must not change the avatar.
    if (!IsOpen()) return;
    if (auto& player = PlayerDataController::Get(); player.CurrentPlayerAvatar() != choice.key) {
        player.SetPlayerAvatar(choice.key);
        // Moves the selected marker to the new cell. Picking the current avatar skips this and
        // only closes.
        _gridScroller->ReloadData();
    }
    DidPressBack();
}

void AvatarPickerFrame::DidPressBack() {
    // Runs on every close by this path, whether or not the avatar changed.
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    AnimatedHide();
}

int AvatarPickerFrame::GetNumberOfCells(QuillGridScroller& /*scroller*/) {
    return GameDataController::Get().AvatarList().AvatarCount();
}

Ref<QuillScrollerItem> AvatarPickerFrame::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const AvatarData& avatar = GameDataController::Get().AvatarList().AvatarDataForIndex(cellIndex);
    const auto cell = scroller.TakeCell<AvatarPickerItem>(_prefab);
    cell->SetPlayerAvatarData(avatar, avatar.key == PlayerDataController::Get().CurrentPlayerAvatar(),
                              !IsUnlocked(avatar));
    return cell;
}

void LevelInfoFrame::Show(Callback onShown) {
    PopupFrame::Show(std::move(onShown));
    const auto& player = PlayerDataController::Get();
    const LevelProgress progress(player.CurrentPlayerLevelInfo());
    _progressGroup->SetProgress(progress.level, progress.fill, progress.text);
    _playerTitle->SetText(player.GetTitleForPlayerLevel(progress.level));
    _maxedRoot->SetActive(progress.isMaxed);
    _nextLevelRoot->SetActive(!progress.isMaxed);
    // At the top there is no next level to show rewards for. Otherwise a player at level 4 sees
    // those of level 5.
    if (progress.isMaxed) return;

    _rewardsRoot->Show(AmountsOf(player.RewardForPlayerLevel(progress.level + 1)));
    if (const auto portrait = AvatarRewardOf(progress.level + 1)) {
        Instantiate<AvatarItem>(_thumbPrefab, _rewardsRoot->Owner())->SetAvatar(portrait);
    }
}

}  // namespace Fizzwick2
