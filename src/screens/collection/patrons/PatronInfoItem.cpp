/*
 * Fills a patron's grid cell and answers presses on it. SetPatronData reads the patron's level and
 * takes one of two paths: an earned patron gets progress, level shield and upgrade hint, a locked
 * one gets a mark and a tooltip on how to meet them. LevelUpHint turns tokens and coins into the
 * icon, arrow and glint beside the bar.
 */
#include "screens/collection/patrons/PatronInfoItem.h"

#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "screens/collection/CastDisplay.h"
#include "screens/collection/CollectionSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronInfoItem);

void LevelUpHint::Show(const PatronData& patron) const {
    const auto& patrons = PatronDataController::Get();
    // Top-level patrons count as lacking tokens however many they hold, so they keep the plain
    // icon and never show the arrow.
    const bool hasTokens = !patrons.PatronIsMaxLevel(patron.saveKey) && patrons.HasEnoughTokens(patron.saveKey);
    const bool isAffordable = hasTokens && patrons.CanUpgrade(patron);
    patronIcon->SetActive(!hasTokens);
    arrowAnimator->Owner()->SetActive(hasTokens);
    arrowAnimator->SetBool("IsWild", isAffordable);
    glintAnimator->SetBool("IsGlinting", isAffordable);
}

// _isEarned also guards the pointer: a cell enabled before it has been given a patron has none to
// show.
void PatronInfoItem::OnEnable() {
    // The animators forget their parameters while inactive.
    if (_isEarned) _levelUpHint.Show(*_patron);
}

void PatronInfoItem::SetPatronData(const PatronData& patron) {
    const auto& patrons = PatronDataController::Get();
    const PatronLevelInfo info = patrons.GetPatronLevelInfo(patron.saveKey);
    _patron = &patron;
    Owner()->SetName(patron.saveKey);
    _card->SetPatronData(patron);
    _buttonReference->SetCategory(patron.characterKey);
    // Level 0 stands for a patron who has not been earned.
    SetPatronEarned(info.patronLevel != 0);
    _newRoot->SetActive(_isEarned && !info.patronIsSeen);
    if (!_isEarned)
        return SetPatronLockCondition(patron.patronLockCondition, patrons.GetPatronGachable(patron.saveKey));

    const auto [progress, text] = patrons.GetPatronProgress(info);
    _progressGroup->SetProgress(progress, text);
    _levelUpHint.Show(patron);
    _shieldIcon->SetIconSprite(std::to_string(info.patronLevel),
                               GameDataController::Get().IconSpriteForPatronLevel(info.patronLevel));
}

// Clears both lock marks and the tooltip whatever the outcome, so nothing remains from the patron
// the cell showed before. SetPatronLockCondition then turns one mark on again, and so has to run
// afterwards.
void PatronInfoItem::SetPatronEarned(bool earned) {
    _isEarned = earned;
    _card->SetLocked(!earned);
    _shieldIcon->Owner()->SetActive(earned);
    _progressGroup->Owner()->SetActive(earned);
    _lockText->SetActive(false);
    _lockedImage->SetActive(false);
    _bubble->HideTooltip();
}

void PatronInfoItem::SetPatronLockCondition(const PatronLockCondition& condition, bool rewardCompleted) {
    // Once the reward that held a patron back is completed, parties bring them too, whatever the
    // lock type says.
    const bool comesToParties = condition.lockType == PatronLockConditionType::PartyLocked || rewardCompleted;
    (comesToParties ? _lockText : _lockedImage)->SetActive(true);
    SetOnlyRow(*_bubble, comesToParties ? Translate("tooltip.unlock.party")
                                        : UnlockHint(condition.venue, condition.value, condition.isChallengeReward));
}

void PatronInfoItem::DidPressButton() {
    if (!_isEarned) return _bubble->OnShowTooltip();
    // The badge itself records that the patron is unseen, so they are marked seen on the first
    // press only.
    if (_newRoot->IsActiveSelf()) {
        PatronDataController::Get().SetPatronSeen(_patron->saveKey);
        Publish<PatronUIDidChangeSignal>();
        _newRoot->SetActive(false);
    }
    Publish(ShowPatronInfo{.patronSaveKey = _patron->saveKey, .playPatronVoice = true});
}

}  // namespace Fizzwick2
