/*
 * Fills and runs the level-up windows. A ShowFrame sets its own labels and calls Celebrate, which
 * resets the shared parts, shows the window and adds the reward cards; it then reports to
 * analytics and starts the stinger. The rest is driven by the show animation, whose events pop the
 * cards in and strike the emblem. Rewards are only looked up and displayed here, not paid.
 */
#include "screens/player/levelup/LevelUpFrames.h"

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/LevelProgress.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/RewardArrow.h"

namespace Fizzwick2 {
namespace {

constexpr float SecondsBetweenCards = 0.125f;
const Vec2 BackgroundDrift{0, 0.125f};

}  // namespace

REGISTER_COMPONENT(PlayerLevelUpFrame);
REGISTER_COMPONENT(VenueLevelUpFrame);

void LevelUpFrame::Celebrate(int newLevel, const ResourceValues& reward, bool fromMapRoot) {
    _newLevel = newLevel;
    _fromMapRoot = fromMapRoot;
    _emblem->SetLocalScale(1);
    _confettiLinger->SetActive(false);
    // The old number stays up until the arrow lands in Strike: reaching level 5 shows 4 first.
    _levelText->SetText(std::to_string(newLevel - 1));
    // Cards of an earlier celebration have to go before new ones are added, because ShowingCards
    // triggers every child of _cardsRoot.
    for (const auto& card : _cardsRoot->Children()) DestroyImmediate(card);
    Show();
    TakeBackKey();
    for (const auto& [icon, amount] : AmountsOf(reward)) {
        AddCard()->SetReward(GameDataController::Get().IconSpriteForIcon(icon), amount);
    }
}

Ref<LevelUpItem> LevelUpFrame::AddCard() {
    return Instantiate<LevelUpItem>(_cardsPrefab, _cardsRoot);
}

Routine LevelUpFrame::ShowingCards() {
    for (const auto& card : _cardsRoot->Children()) {
        card->GetComponent<Animator>()->SetTrigger("Show");
        co_await Seconds(SecondsBetweenCards);
    }
    // The pause follows the last card too, so with four cards the button comes 0.5 s after the
    // first.
    _buttonAnimator->SetTrigger("DidShow");
}

Routine LevelUpFrame::Strike() {
    AudioManager::Get().PlaySFX(AudioId::Magical);
    _bannerVFX->Play();
    // Not awaited, so the icon bounces while the arrow is already on its way to the emblem.
    StartRoutine(RewardArrow::Bounce(_arrowIconRoot));
    _arrow = Instantiate(_arrowPrefab, Owner());
    _arrow->SetPosition(_arrowIconRoot->Position());
    co_await RewardArrow::Fly(_arrow, _emblem->Position());
    Destroy(_arrow);

    AudioManager::Get().PlayLongSFX(AudioId::Cheer);
    for (const auto& effect : _strikeVFX) effect->Play();
    _scrollingBG->StartScroll(BackgroundDrift);
    _confettiLinger->SetActive(true);
    _levelText->SetText(std::to_string(_newLevel));
    co_await RewardArrow::Bounce(_emblem);
}

void LevelUpFrame::Hide() {
    // Closing early can catch the arrow in flight, before Strike has destroyed it.
    if (_arrow) Destroy(_arrow);
    BaseFrame::Hide();
}

bool LevelUpFrame::TryCloseWindow() {
    // A close before OnAnimationDone does nothing, yet true is returned in both cases.
    if (_doneAnimating) DidPressBack();
    return true;
}

void PlayerLevelUpFrame::ShowFrame(int newLevel, bool fromMapRoot) {
    const auto& player = PlayerDataController::Get();
    const bool hasTitle = player.HasTitleReward(newLevel);
    _titleRoot->SetActive(hasTitle);
    if (hasTitle) _titleText->SetText(player.GetTitleForPlayerLevel(newLevel));

    const ResourceValues reward = player.RewardForPlayerLevel(newLevel);
    Celebrate(newLevel, reward, fromMapRoot);
    // Added after Celebrate, which would otherwise clear it away, so it comes after the resource
    // cards.
    if (const auto portrait = AvatarRewardOf(newLevel)) AddCard()->SetAvatar(portrait);

    AnalyticsController::Get().TriggerPlayerXPLeveledUp(newLevel, reward.Coins(), reward.Premium(), reward.Mana(),
                                                        StatsDataController::Get().GetTimePlayedInSeconds());
    AudioManager::Get().PlayStingerBGM(AudioId::StingerXPUp);
}

void VenueLevelUpFrame::ShowFrame(int venueID, int newLevel, bool fromMapRoot) {
    auto& venues = VenueDataController::Get();
    // The venueID must belong to a venue with data, since the result is dereferenced.
    _venueNameText->SetTerm(venues.VenueDataForIndex(venueID)->venueName);
    const ResourceValues reward = venues.RewardForLevelUp(venueID, newLevel);
    Celebrate(newLevel, reward, fromMapRoot);

    const auto& analytics = AnalyticsController::Get();
    const int timePlayed = StatsDataController::Get().GetTimePlayedInSeconds();
    analytics.TriggerVenueRewardClaimed(venueID, RewardType::PPLevelUpReward, reward.Coins(), reward.Premium(), 0, 0, 0,
                                        reward.Mana(), 0);
    analytics.TriggerVenuePPLeveledUp(venueID, newLevel, timePlayed);
    constexpr auto Maxed = Constants::AnalyticsTrackerIndex::PPLevelMaxed;
    // The level is tested first, so the tracker is consulted only at the maximum. Marking it below
    // keeps a later celebration from reporting it again.
    if (newLevel == Constants::MAX_VENUE_LEVEL && venues.ShouldReportAnalytics(venueID, Maxed)) {
        analytics.TriggerVenuePPLevelMaxed(venueID, timePlayed);
        venues.SetAnalyticsReported(venueID, Maxed);
    }
    AudioManager::Get().PlayStingerBGM(AudioId::StingerPPUp);
}

}  // namespace Fizzwick2
