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
            if (line.find("social_") == line.npos && line.find("custom_id") == line.npos &&
                line.find("initialize") == line.npos) {
                events.push_back(line);
            }
        }
        return events;
    }
    void RestartServices() {
        Boot();
        StartServices();
    }

    AnalyticsController& analytics = AnalyticsController::Get();
};

TEST_F(AnalyticsTest, AWonLevelIsKeptOverARestartAndSentKindByKind) {
    StartServices();
    analytics.TriggerLevelCompleted(0, 20, 3, 0, 15, 0, 2, 1200, 1, true);
    EXPECT_THAT(Sent(), IsEmpty());
    RestartServices();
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
    RestartServices();
    EXPECT_THAT(Sent(), SizeIs(7));
}

TEST_F(AnalyticsTest, TheTenthRecordSendsAllTen) {
    StartServices();
    analytics.TriggerCollectorBoosted(1, CollectorType::Coins, 9, true);
    for (int i = 0; i < 8; ++i) analytics.TriggerManaGenerated(0);
    EXPECT_THAT(Sent(), IsEmpty());
    analytics.TriggerGemsPurchased("pack", 0, "secret-receipt", "");
    EXPECT_THAT(Sent(), ElementsAre(R"({"event":"design","id":"RewardedAd:CoinCollectorBoost:Watch"})",
                                    AllOf(HasSubstr("business"), Not(HasSubstr("secret")))));
}

TEST_F(AnalyticsTest, ADamagedBatchIsReplaced) {
    Testing::ExpectedErrors damaged("while loading data");
    WriteFileAtomically(Application::CacheFolder() / "Analytics/analytics_config2.dat", "rubbish");
    StartServices();
    analytics.TriggerDailyQuestRewardClaimed(5);
    RestartServices();
    EXPECT_THAT(Sent(), SizeIs(1));
}

TEST_F(AnalyticsTest, TheClientStartsOnlyWithAPlayerId) {
    SetOnline(false);
    StartServices();
    EXPECT_THAT(AnalyticsLines(), Not(Contains(HasSubstr("initialize"))));

    Runtime::Get<Preferences>().SetString(PlayerIdPreference, "AB12");
    Boot();
    SetOnline(false);
    StartServices();
    EXPECT_THAT(AnalyticsLines(), IsSupersetOf({HasSubstr("AB12*"), HasSubstr("initialize")}));
}

TEST(AnalyticsIdsTest, AreBuiltFromNumbersAndNames) {
    using namespace AnalyticsIds;
    EXPECT_EQ(GetVenueNumberGameType(0, 19), "Venue01_BeginnerLevel");
    EXPECT_EQ(GetVenueNumberGameType(0, 30), "Venue01_IntermediateLevel");
    EXPECT_EQ(GetVenueNumberGameType(0, 31), "Venue01_AdvancedLevel");
    EXPECT_EQ(GetXPLevelNumber(100), "XPLevel100");
    EXPECT_EQ(GetTutorialNumber("tutorial.a.7"), "TutorialA_07");
    EXPECT_EQ(GetTutorialNumber("short"), "Tutorial_");
    EXPECT_EQ(GetFailureReason(static_cast<FailureReason>(-1)), "");
    EXPECT_EQ(GetWeeklyChestName(ChestType::Gold), "WeeklyGoldChest");
}

TEST_F(AnalyticsTest, TheAccountCacheSurvivesBadValuesAndRefusesPaths) {
    DeltaDNAManager& accounts = *DeltaDNAManager::Instance();
    CacheFile::Named("Accounts", "a.dat")
        ->WriteObject<std::string>(R"({"userID": "u", "accountAgeInDays": "old", "accountGender": "f"})");
    accounts.LoadData("a");
    accounts.SaveData("b");
    accounts.SaveData("../c");
    EXPECT_EQ(CacheFile::Named("Accounts", "b.dat")->ReadObject<std::string>(),
              R"({"userID":"u","accountAgeInDays":0,"accountGender":"f"})");
    EXPECT_FALSE(std::filesystem::exists(Application::CacheFolder() / "c.dat"));
}

}  // namespace
}  // namespace Fizzwick2
