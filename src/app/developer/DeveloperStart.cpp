#include "app/Game.h"
#include "app/developer/DeveloperLevel.h"
#include "framework/NavigationSignals.h"
#include "framework/services/ServiceRegistry.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/dialogue/DialogueData.h"
#include "guidance/onboarding/OnBoardingStep.h"
#include "guidance/tutorial/TutorialTypes.h"
#include "persistence/PlayerDataController.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

/// The scene behind --level. It turns the run's throw-away save into that of a player who has come this far, and
/// sends the game on.
class DeveloperStart : public Component {
    void Start() override {
        const auto asked = DeveloperLevel::Parse(Runtime::Get<LaunchOptions>().level);
        for (int venue = 0; venue <= asked.venue; ++venue) {
            PlayThrough(venue, venue < asked.venue ? Constants::LEVEL_COUNT_PER_VENUE : asked.level);
        }
        SkipIntroductions();
        // The card that the lessons open, and whom their party brings, for everyone who has come so far.
        if (asked.venue > 0 || asked.level >= _levelsBeforeParty) {
            auto& patrons = PatronDataController::Get();
            patrons.SetPatronSeen(PatronList::TutorialRegular);
            patrons.UnlockPatronWithSaveKey(PatronList::TutorialGuest);
        }
        SettleMana();
        DismissNews();
        for (const auto& service : ServiceRegistry::Get().All()) service->OnDataSynced();

        AudioManager::Get().InitializeBGM(!asked.onMap);
        if (asked.onMap) return Publish(EnterMapSignal{});
        Publish(EnterGameSignal{static_cast<std::uint16_t>(asked.venue), asked.level});
    }

    void PlayThrough(int venueID, int levelsBefore) const {
        auto& venues = VenueDataController::Get();
        const VenueData& venue = *venues.VenueDataForIndex(venueID);
        const int completed = std::min(levelsBefore, venue.NormalLevelCount());
        if (!venues.VenueIsUnlocked(venueID)) venues.UnlockVenue(venueID);
        for (int level = 0; level < completed; ++level) Win(venueID, level, venue.levelData[level]->levelReward);

        // An item that the player has bought, they have opened, and it is no longer new.
        for (const auto& item : venue.shopItems.Items()) {
            const int level = Upgrade(venueID, item, completed);
            venues.SetShopItemLevel({venueID, item.saveIndex}, level);
            if (level > item.minLevel) venues.SetSeenShopItem(venueID, item.itemKey);
        }
        for (const auto& item : venue.furnishings.Items()) {
            const int level = Upgrade(venueID, item, completed);
            venues.SetFurnishingLevel({venueID, item.saveIndex}, level);
            if (level > item.minLevel) venues.SetSeenFurnishing(venueID, item.itemKey);
        }
    }

    void Win(int venueID, int level, const LevelReward& reward) const {
        auto& venues = VenueDataController::Get();
        venues.SetLevelStars(venueID, level, _stars);
        venues.SetHighestLevelPlayed(venueID, level);
        venues.AwardLevel(venueID, level);
        venues.EarnAppetizersForVenue(venueID, reward.appetizers);
        PlayerDataController::Get().EarnReward(venueID, reward.reward, false);
        auto& patrons = PatronDataController::Get();
        for (const auto& key : reward.patronsAwarded)
            patrons.UnlockPatronWithSaveKey(patrons.GetPatronSaveKeyForKey(key));
        for (const auto& key : reward.patronsGachable) patrons.SetPatronGachable(patrons.GetPatronSaveKeyForKey(key));
    }

    /// Earns the experience of an item's upgrades so far, and returns the level that they brought it to.
    int Upgrade(int venueID, const BaseShopData& item, int completed) const {
        if (!item.MeetsLevelRequirement(completed)) return item.minLevel;
        const int reached = item.ClampLevel(1 + (completed - item.levelRequirement) / _levelsPerUpgrade);
        for (int level = item.minLevel; level < reached; ++level) {
            const ExperienceValues earned = item.ExperienceRewardForLevel(level);
            const ResourceReward reward(0, 0, 0, earned.ExperiencePoints(), earned.PatronPoints());
            PlayerDataController::Get().EarnReward(venueID, reward, false);
        }
        return reached;
    }

    void SkipIntroductions() const {
        constexpr int GrownUp = 30;
        auto& player = PlayerDataController::Get();
        player.DidAcceptTerms();
        player.SetPlayerAge(GrownUp);

        FW2Tutorial& seen = player.PlayerTutorialData();
        seen.SetOnBoardingStep(static_cast<int>(FW2OnBoardingStep::DavezizeFreeControlStart));
        for (const auto key : EnumValues<TutorialKey>()) seen.CompletedTutorials().push_back(EnumName(key));
        for (const auto& venue : _story->venueDialogueList) {
            for (const auto& each : venue.levelDialogueList) seen.DialoguePlayed().push_back(each.data->dialogueID);
        }
        for (const auto& each : _story->mapDialogueList) seen.DialoguePlayed().push_back(each.data->dialogueID);
    }

    /// The level-ups' mana would pile up far over what the player can hold; a player who has come this far has spent
    /// theirs on workers and finds it grown back, full.
    static void SettleMana() {
        auto& player = PlayerDataController::Get();
        const int excess = player.Mana() - player.GetMaxManaCapacity();
        if (excess > 0) player.Spend(ResourceValues(0, 0, excess));
    }

    /// Otherwise the map would celebrate all of it.
    static void DismissNews() {
        auto& player = PlayerDataController::Get();
        player.ClearPatronRewardQueue();
        player.ClearWorkerUnlockQueue();
        player.ClearPlayerInfoSnapshot();
        VenueDataController::Get().ClearVenueInfoSnapshot();
        player.Save(SaveDataType::AlwaysLocal);
    }

    int _stars = 1;
    int _levelsPerUpgrade = 1;
    /// How many levels of the first venue are won before the lessons throw their party.
    int _levelsBeforeParty = 0;
    Asset<DialogueDataList> _story;

    REFLECT(DeveloperStart, Component, _stars, _levelsPerUpgrade, _levelsBeforeParty, _story);
};

REGISTER_COMPONENT(DeveloperStart);

}  // namespace Fizzwick2
