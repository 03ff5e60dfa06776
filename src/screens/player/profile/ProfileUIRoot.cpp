/*
 * Fills the profile screen from the data controllers and keeps the player's part of it fresh.
 * LoadPlayerProfile only overwrites widgets, so it can run again for each signal that it answers.
 * LoadStats instantiates a new row for each statistic, so it runs once, from InitializeRoutine; a
 * second run would add the rows again. The statistics are those of venue 0.
 */
#include "screens/player/profile/ProfileUIRoot.h"

#include "engine/core/Format.h"
#include "engine/text/RichText.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/NameChooserUISceneData.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/LevelProgress.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ProfileStatItem);
REGISTER_COMPONENT(ProfileUIRoot);

void ProfileStatItem::SetData(std::string titleTerm, int currentValue, int totalValue, IconType icon) {
    _statTitle->SetTerm(std::move(titleTerm));
    // The casts keep the division from being done in integers, which would give 0 for any
    // unfinished statistic: 3 of 12 fills the bar to 0.25 and reads "3/12".
    _progressGroup->SetProgress(static_cast<float>(currentValue) / static_cast<float>(totalValue),
                                Format("{0}/{1}", currentValue, totalValue));
    _image->SetIconSprite(GameDataController::Get().IconSpriteForIcon(icon));
}

Routine ProfileUIRoot::InitializeRoutine() {
    AddButtonHandler("profileui_close", &ProfileUIRoot::DidPressBack);
    // A change of name, avatar or resources reloads the whole player part; the statistics rows
    // stay as they were first built.
    Receive<UpdatePlayerName>(&ProfileUIRoot::LoadPlayerProfile);
    Receive<UpdatePlayerAvatar>(&ProfileUIRoot::LoadPlayerProfile);
    Receive<UpdateResourceEvent>(&ProfileUIRoot::LoadPlayerProfile);
    LoadPlayerProfile();
    LoadStats();
    // Everything is filled in before this wait, so the window opens a frame later with its
    // contents in place.
    co_await NextFrame();
    Open();
}

void ProfileUIRoot::LoadPlayerProfile() {
    const auto& player = PlayerDataController::Get();
    // An avatar without a sprite leaves the portrait as it was.
    if (const auto sprite = PortraitOf(player.CurrentPlayerAvatar())) _portrait->SetSprite(sprite);
    _playerName->SetText(LiteralText(ShownName(player.CurrentPlayerName())));
    const LevelProgress progress(player.CurrentPlayerLevelInfo());
    _progressGroup->SetProgress(progress.level, progress.fill, progress.text);
    _coinsText->SetText(std::to_string(player.Coins()));
    _premiumText->SetText(std::to_string(player.Premium()));
}

void ProfileUIRoot::LoadStats() {
    constexpr int Venue = 0;
    const auto& venues = VenueDataController::Get();
    const auto& stats = StatsDataController::Get();
    // Venue 0 has to exist in the venue data, as the pointer is dereferenced at once.
    const VenueData& venue = *venues.VenueDataForIndex(Venue);
    const int furthest = venues.FurthestLevelCompleted(Venue);
    const int patrons = std::ssize(PatronDataController::Get().GetUnlockedPatrons());
    const int lockedPatrons = std::ssize(PatronDataController::Get().GetLockedPatrons());
    const auto workers = WorkerDataController::Get().GetWorkerLockStatus();
    const auto& quests = stats.VenueQuestsForVenue(Venue);
    // A quest counts only while its status is Claimed; any other status leaves it out.
    const auto isClaimed = [&](const VenueQuestData& quest) {
        return stats.StatusForVenueQuest(Venue, quest.saveKey) == QuestStatus::Claimed;
    };

    const auto add = [this](std::string term, IconType icon, int current, int total) {
        Instantiate<ProfileStatItem>(_profileStatItemPrefab, _profileStatsContainer)
            ->SetData(std::move(term), current, total, icon);
    };
    // Stars and completed challenges share one bar: 10 stars and 2 challenges count as 12 towards
    // TotalStars.
    add("label.stars.collected", IconType::Stats_Stars,
        venues.GetTotalLevelStars(Venue) + venues.GetTotalChallengesCompleted(Venue), venue.TotalStars());
    // The total is the sum of both lists: 5 unlocked and 7 locked patrons read "5/12". The workers
    // below are counted the same way.
    add("label.patrons.unlocked", IconType::Stats_Patrons, patrons, patrons + lockedPatrons);
    add("label.workers.unlocked", IconType::Stats_Workers, std::ssize(workers.unlocked),
        std::ssize(workers.unlocked) + std::ssize(workers.locked));
    add("label.quests.completed", IconType::Stats_Quests, std::ranges::count_if(quests, isClaimed), std::ssize(quests));
    add("label.upgrades.purchased", IconType::Stats_Upgrades,
        venues.GetTotalShopItemLevels(Venue, furthest) + venues.GetTotalFurnishingLevels(Venue, furthest),
        venue.TotalShopItemLevels() + venue.TotalFurnishingLevels());
    // A yes or no statistic: the comparison converts to 1 or 0, so the row reads "0/1" until the
    // furthest completed level reaches LEVEL_COUNT_PER_VENUE, and "1/1" from then on.
    add("label.venues.completed", IconType::Stats_Venues, furthest >= Constants::LEVEL_COUNT_PER_VENUE, 1);
}

void ProfileUIRoot::DidPressEditName() {
    LoadSceneNextFrame(SceneType::NameChooserUI, std::make_shared<const NameChooserUISceneData>(true));
}

void ProfileUIRoot::DidPressBack() {
    // Published before Close and not from its callback, so the header does not wait for the window
    // to go.
    Publish<ShowPlayerHeader>();
    Close();
}

}  // namespace Fizzwick2
