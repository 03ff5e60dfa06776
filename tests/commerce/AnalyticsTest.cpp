/*
 * Checks that game events are recorded, kept on disk in a batch and turned into lines for the
 * analytics client. A trigger adds a record, and records are sent when the tenth arrives or when
 * services start again, so the tests restart to see what a trigger produced. The log of sent lines
 * outlives a restart, which lets a test tell new lines from old ones. The ids, the client's start
 * and the account cache are checked here as well.
 */
#include "commerce/analytics/AnalyticsController.h"
#include "commerce/analytics/AnalyticsDataFW2.h"
#include "commerce/analytics/DeltaDNAManager.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "online/CacheFile.h"
#include "online/PlayerIdText.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;

class AnalyticsTest : public Testing::ServicesTest {
protected:
    /// The events that the sink has been given, without the calls that set it up.
    static std::vector<std::string> Sent() {
        std::vector<std::string> events;
        for (const std::string& line : AnalyticsLines()) {
            // Lines are told apart by substring, so an event whose text held one of these words
            // would be left out too.
            if (line.find("social_") == line.npos && line.find("custom_id") == line.npos &&
                line.find("initialize") == line.npos) {
                events.push_back(line);
            }
        }
        return events;
    }
    // Stands for closing and reopening the game: the start after the boot finds the stored batch
    // and sends it.
    void RestartServices() {
        Boot();
        StartServices();
    }

    // Tests use this reference only before a restart. The table test restarts between its cases
    // and therefore calls Get() again for each.
    AnalyticsController& analytics = AnalyticsController::Get();
};

TEST_F(AnalyticsTest, AWonLevelIsKeptOverARestartAndSentKindByKind) {
    StartServices();
    // Venue and level count from zero, so 0 and 20 appear as Venue01 and Level21. Level 20 is also
    // the first that is called intermediate.
    analytics.TriggerLevelCompleted(0, 20, 3, 0, 15, 0, 2, 1200, 1, true);
    EXPECT_THAT(Sent(), IsEmpty());
    RestartServices();
    // The order matters: design events come first, then progression, then resources. Coins earned
    // are reported even when they are 0.
    EXPECT_THAT(
        Sent(),
        ElementsAre(R"({"event":"design","id":"Venue:Venue01:Level21:Completion_Coins_Earned","value":0.0})",
                    R"({"event":"design","id":"Venue:Venue01:Level21:Completion_Mana_Spent","value":3.0})",
                    R"({"event":"design","id":"Venue:Venue01:Level21:Completion_Stars_Awarded","value":2.0})",
                    R"({"event":"design","id":"Venue:Venue01:Level21:First_Try","value":1200.0})",
                    R"({"event":"progression","score":1200,"status":"complete","steps":["Venue01","Level21"]})",
                    AllOf(HasSubstr(R"("amount":15.0,"currency":"XP")"), HasSubstr("source"),
                          HasSubstr("Venue01_IntermediateLevel")),
                    AllOf(HasSubstr(R"("currency":"Appetizers")"), HasSubstr("sink"), HasSubstr("VenuePlayExpense"))));
    // The log still holds the seven lines, so an unchanged count shows that a sent batch is not
    // sent again.
    RestartServices();
    EXPECT_THAT(Sent(), SizeIs(7));
}

TEST_F(AnalyticsTest, RecordsSendOnlyTheEventsThatTheirConditionsAllow) {
    struct Case {
        const char* name;
        std::function<void(const AnalyticsController&)> trigger;
        std::vector<std::string> events;
    };
    // The matching is exact and in order, so a row also proves what is not sent. Paying for a
    // boost gives a resource event and no video event, and watching a video gives the reverse. In
    // the last row the two zero amounts leave no event behind, while the 2 gems do.
    const std::vector<Case> cases{
        {"a level started",
         [](auto& analytics) { analytics.TriggerLevelStarted(0, 0, 5); },
         {R"({"event":"progression","status":"start","steps":["Venue01","Level01"]})",
          R"({"amount":5.0,"currency":"Mana","event":"resource","flow":"sink","itemId":"Venue01_BeginnerLevel","itemType":"VenuePlayExpense"})"}},
        {"a first try lost",
         [](auto& analytics) { analytics.TriggerLevelFailed(0, 2, FailureReason::Goal, 300, 0, true); },
         {R"({"event":"design","id":"Venue:Venue01:Level03:Failure_Goal"})",
          R"({"event":"design","id":"Venue:Venue01:Level03:First_Try","value":300.0})",
          R"({"event":"progression","score":300,"status":"fail","steps":["Venue01","Level03"]})"}},
        {"a boost for gems",
         [](auto& analytics) { analytics.TriggerCollectorBoosted(0, CollectorType::Appetizers, 9, false); },
         {R"({"amount":9.0,"currency":"Gems","event":"resource","flow":"sink","itemId":"Venue01_AppetizerCollectorBoost","itemType":"VenueMarket"})"}},
        {"a mana collector boosted by video",
         [](auto& analytics) { analytics.TriggerCollectorBoosted(0, CollectorType::Mana, 9, true); },
         {R"({"event":"design","id":"RewardedAd::Watch"})"}},
        {"mana refilled by video",
         [](auto& analytics) { analytics.TriggerManaRefilled(ManaRefillType::ManaRefill, 20, 5, true); },
         {R"({"event":"design","id":"RewardedAd:RefillMana:Watch"})",
          R"({"amount":20.0,"currency":"Mana","event":"resource","flow":"source","itemId":"ManaRefill","itemType":"Market"})"}},
        {"a potluck",
         [](auto& analytics) { analytics.TriggerPartyStarted(PatronPartyType::Potluck, 0, 0, 3); },
         {R"({"event":"design","id":"RewardedAd:PotluckParty:Watch"})",
          R"({"amount":3.0,"currency":"Tokens","event":"resource","flow":"source","itemId":"PotluckParty","itemType":"Party"})"}},
        {"a player level",
         [](auto& analytics) { analytics.TriggerPlayerXPLeveledUp(7, 0, 2, 0, 60); },
         {R"({"event":"design","id":"Player:XPLevelUp:XPLevel07","value":60.0})",
          R"({"amount":2.0,"currency":"Gems","event":"resource","flow":"source","itemId":"XPLevelUpReward","itemType":"OneTimeReward"})"}},
    };
    StartServices();
    for (const Case& test : cases) {
        // Lines of earlier cases are still in the log, so their count is taken now and that many
        // are cut from the front after the restart.
        const std::size_t before = Sent().size();
        test.trigger(AnalyticsController::Get());
        RestartServices();
        std::vector<std::string> sent = Sent();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_THAT(sent, ElementsAreArray(test.events)) << test.name;
    }
}

TEST_F(AnalyticsTest, TheTenthRecordSendsAllTen) {
    StartServices();
    analytics.TriggerCollectorBoosted(1, CollectorType::Coins, 9, true);
    // One boost and eight of these make nine records, one short of a full batch. Records are
    // counted, not events: generated mana yields no line at all, yet it brings the batch nearer to
    // ten.
    for (int i = 0; i < 8; ++i) analytics.TriggerManaGenerated(0);
    EXPECT_THAT(Sent(), IsEmpty());
    // The receipt is passed in to show that its text does not reach the line that is sent.
    analytics.TriggerGemsPurchased("pack", 0, "secret-receipt", "");
    EXPECT_THAT(Sent(), ElementsAre(R"({"event":"design","id":"RewardedAd:CoinCollectorBoost:Watch"})",
                                    AllOf(HasSubstr("business"), Not(HasSubstr("secret")))));
}

TEST_F(AnalyticsTest, ADamagedBatchIsReplaced) {
    Testing::ExpectedErrors damaged("while loading data");
    // The file must be in place before services start, because that is when the batch is loaded.
    WriteFileAtomically(Application::CacheFolder() / "Analytics/analytics_config2.dat", "rubbish");
    StartServices();
    analytics.TriggerDailyQuestRewardClaimed(5);
    RestartServices();
    // The one event has been through a save and a load, so the rubbish was replaced by a batch
    // that can be read back.
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(AnalyticsTest, TheClientStartsOnlyWithAPlayerId) {
    // Being offline keeps a login from supplying an id. It is set again after the second boot, so
    // there the id can come only from the stored preference.
    SetOnline(false);
    StartServices();
    // Reads the raw log, since Sent() leaves out the very lines in question.
    EXPECT_THAT(AnalyticsLines(), Not(Contains(HasSubstr("initialize"))));

    Runtime::Get<Preferences>().SetString(PlayerIdPreference, "AB12");
    Boot();
    SetOnline(false);
    StartServices();
    EXPECT_THAT(AnalyticsLines(), IsSupersetOf({HasSubstr("AB12*"), HasSubstr("initialize")}));
}

TEST(AnalyticsIdsTest, AreBuiltFromNumbersAndNames) {
    using namespace AnalyticsIds;
    // Levels count from zero here: up to 19 is beginner, 20 to 30 is intermediate and 31 begins
    // advanced.
    EXPECT_EQ(GetVenueNumberGameType(0, 19), "Venue01_BeginnerLevel");
    EXPECT_EQ(GetVenueNumberGameType(0, 30), "Venue01_IntermediateLevel");
    EXPECT_EQ(GetVenueNumberGameType(0, 31), "Venue01_AdvancedLevel");
    // Numbers are padded to two digits but not cut to them, so 7 gives XPLevel07 and 100 stays
    // whole.
    EXPECT_EQ(GetXPLevelNumber(100), "XPLevel100");
    EXPECT_EQ(GetTutorialNumber("tutorial.a.7"), "TutorialA_07");
    // Text without the dotted parts gives just the prefix, and a reason outside the enum gives an
    // empty name.
    EXPECT_EQ(GetTutorialNumber("short"), "Tutorial_");
    EXPECT_EQ(GetFailureReason(static_cast<FailureReason>(-1)), "");
    EXPECT_EQ(GetWeeklyChestName(ChestType::Gold), "WeeklyGoldChest");
}

TEST_F(AnalyticsTest, TheAccountCacheSurvivesBadValuesAndRefusesPaths) {
    DeltaDNAManager& accounts = *DeltaDNAManager::Instance();
    // The age is text where a number belongs. It falls back to 0 without costing the fields around
    // it.
    CacheFile::Named("Accounts", "a.dat")
        ->WriteObject<std::string>(R"({"userID": "u", "accountAgeInDays": "old", "accountGender": "f"})");
    accounts.LoadData("a");
    accounts.SaveData("b");
    // From the Accounts folder this name would lead to c.dat one folder up, which is where the
    // last check looks.
    accounts.SaveData("../c");
    EXPECT_EQ(CacheFile::Named("Accounts", "b.dat")->ReadObject<std::string>(),
              R"({"userID":"u","accountAgeInDays":0,"accountGender":"f"})");
    EXPECT_FALSE(std::filesystem::exists(Application::CacheFolder() / "c.dat"));
}

}  // namespace
}  // namespace Fizzwick2
