/*
 * Checks how a save is turned into named JSON sections for the cloud and back. GetUserData()
 * writes the sections and IngestUserData() reads them; one unreadable section refuses the whole
 * read, while odd values inside a readable one are repaired. Where a repair puts in the present
 * time, the test fixes the clock and the time zone first, so that the result can be foretold. The
 * last test pins the exact text that goes into a digest and the digest itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "persistence/CryptoHelper.h"
#include "samples/LateGameSave.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

TEST(UserData, KeepsItsWireForm) {
    // The text itself is compared, not parsed values, so that the names of the keys, their order
    // and the form of the numbers stay as they are.
    const UserDataSections sections = Samples::LateGameSave()->GetUserData();
    EXPECT_THAT(sections, ElementsAre(Key("DailyValues"), Key("Patrons"), Key("PlayerInfo"), Key("Resources"),
                                      Key("Stats"), Key("Tutorial"), Key("Venues")));
    EXPECT_THAT(sections.at("Patrons"),
                StartsWith(R"({"bart":{"_key":"bart","_lvl":8,"_tkns":0,"_igch":0,"_is":0},"nobu")"));
    EXPECT_THAT(sections.at("Resources"),
                StartsWith(R"({"_gold":123456,"_prem":0,"_luck":0,"_mana":30,"_cDbl":0,"_lmd":")"));
    EXPECT_THAT(sections.at("Resources"), HasSubstr(R"("_chest":[{"key":1,"value":2}])"));
    EXPECT_THAT(sections.at("Venues"), HasSubstr(R"("_ehs":612.25,"_chs":0,"_hlp":-1,"_anT":0})"));
    EXPECT_EQ(sections.at("Stats"),
              R"({"_vsl":[{"_colC":[{"key":1,"value":9000}]},{"_colC":[{"key":1,"value":9000}]}],)"
              R"("_bpgs":[{"_colC":[]},{"_colC":[]}],"_oas":null})");
}

TEST(UserData, EverythingUploadedIsReadBack) {
    const UserDataSections uploaded = Samples::LateGameSave()->GetUserData();
    PlayerData other;
    ASSERT_TRUE(other.IngestUserData(uploaded));
    EXPECT_EQ(other.GetUserData(), uploaded);
    // A field that the upload left out would still make both texts equal, so some values are read
    // on their own.
    EXPECT_EQ(other.Resources().GetChestCount(ChestType::Wooden), 2);
    EXPECT_EQ(other.DailyQuest().GetValueForQuest(4), 25);
    EXPECT_EQ(other.RemainingRewardedAds(Constants::RewardedAdsLocation::RefillMana), 5);
    EXPECT_THAT(other.ChestRewardQueue(),
                ElementsAre(ChestRewardQueueItem(ChestType::Gold, ChestRewardType::WeeklyChest)));
}

TEST(UserData, OneUnreadableSectionLeavesTheSaveUntouched) {
    UserDataSections sections = Samples::LateGameSave()->GetUserData();
    sections["Metadata"] = R"({"AppVersion":"9"})";
    PlayerData save;
    const std::string before = save.ToInspectionJson();
    // Cut short, empty, a bare null, and 100'000 nested arrays, which could use up the stack of a
    // parser that recurses into them.
    for (const std::string& text : {std::string(R"({"_nbri":)"), std::string(), std::string("null"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        sections["DailyValues"] = text;
        EXPECT_FALSE(save.IngestUserData(sections));
        EXPECT_EQ(save.ToInspectionJson(), before);
    }
    sections.erase("DailyValues");
    // PlayerData passes over these two sections, so text that is no JSON does not fail the read.
    sections["Code"] = sections["Metadata"] = "not JSON";
    EXPECT_TRUE(save.IngestUserData(sections));
    EXPECT_EQ(save.Resources().Coins(), 123'456);
}

TEST(UserData, OddValuesAreRepaired) {
    const ScopedTimeZone zone("Asia/Tokyo");
    const ScopedTimeSource time([] { return DateTime(2025, 6, 10, 12, 0, 0); });
    PlayerData save;
    ASSERT_TRUE(save.IngestUserData({
        {"Venues", R"([{"_cLvl":[3,2],"_col":[null,{"_type":2,"_lcd":"06/01/2025 08:00:00"}],"_sw":{}},null])"},
        {"Patrons", R"({"bart":null,"poe":{"_lvl":1e30}})"},
        {"Resources", R"({"_gold":99999999999,"_prem":-4,"_lmd":"soon","_chest":[7,{"key":2,"value":3}]})"},
        {"DailyValues", R"({"_dqs":{"_ldud":null},"_llcd":"2025-06-09T21:00:00+02:00"})"},
    }));
    EXPECT_EQ(save.VenueSaveDataForIndex(0).LatestLevelCompleted(), 2);
    EXPECT_EQ(save.GetLevelStars(0, 39), 0);
    // The stored time is taken as UTC, so 08:00 is 17:00 in Tokyo. The collector whose entry is
    // null gets the present instead.
    EXPECT_EQ(save.GetLastCollectDateForCollector(0, CollectorType::Mana), DateTime(2025, 6, 1, 17, 0, 0));
    EXPECT_EQ(save.GetLastCollectDateForCollector(0, CollectorType::Coins), Clock::Now());
    EXPECT_THAT(save.GetUserData()["Venues"], HasSubstr(R"({"_vID":1,)"));
    // 1e30 fits no integer and is held at 10; the gold in the next line is held at its bound
    // likewise.
    EXPECT_EQ(save.PatronInfo("poe").patronLevel, 10);
    EXPECT_EQ(save.Resources().Coins(), 999'999);
    EXPECT_EQ(save.Resources().Premium(), 0);
    // The 7 is no pair and is skipped, while the entry after it is still read.
    EXPECT_EQ(save.Resources().GetChestCount(ChestType::Bronze), 3);
    EXPECT_EQ(save.LastManaDate(), Clock::Now());
    EXPECT_TRUE(save.DailyQuest().ShouldRefreshDailyQuests(Clock::Now()));
    EXPECT_THAT(save.GetUserData()["DailyValues"], HasSubstr(R"("_llcd":"2025-06-09T19:00:00Z")"));
}

TEST(UserData, ADownloadedNameIsCleanedAsATypedOneIs) {
    // The raw literals keep the escapes, so it is the JSON reader that turns them into characters,
    // and the cleaning comes after.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Zo\u0000\u00eb\u202e ")", "Zoë"},
        {R"("\u2067\u05e9\u05dc\u05d5\u05dd\u2069")", "שלום"},
        // A name that cleans to nothing is the name that nobody chose.
        {R"("")", "Player"},
        {R"("   ")", "Player"},
        {R"("\u0000\u202e")", "Player"},
    };
    for (const auto& [sent, kept] : cases) {
        PlayerData save;
        ASSERT_TRUE(save.IngestUserData({{"PlayerInfo", fmt::format(R"({{"_pName":{}}})", sent)}}));
        EXPECT_EQ(save.PlayerInfo().PlayerName(), kept) << sent;
    }
}

TEST(UserData, TheTimestampIsReadInEveryNotationWithoutAZoneShift) {
    const ScopedTimeZone zone("America/Chicago");
    const ScopedTimeSource time([] { return DateTime(2025, 6, 10, 12, 0, 0); });
    // The month comes first unless that cannot be: 01/02 is 2 January, but 13/02 is 13 February.
    // What cannot be read becomes the present.
    const std::map<std::string, std::string> cases{{"2020-01-02T03:04:05Z", "2020-01-02T03:04:05Z"},
                                                   {"01/02/2020 03:04:05", "2020-01-02T03:04:05Z"},
                                                   {"13/02/2020 03:04:05", "2020-02-13T03:04:05Z"},
                                                   {"2020-01-02 03:04", "2020-01-02T03:04:00Z"},
                                                   {"once", "2025-06-10T12:00:00Z"}};
    for (const auto& [sent, stored] : cases) {
        PlayFabData save;
        ASSERT_TRUE(save.IngestUserData({{"Metadata", R"({"AppVersion":1.5,"Timestamp":")" + sent + "\"}"}}));
        EXPECT_EQ(save.GetSaveDataTimestampString(), stored);
        EXPECT_EQ(save.ApplicationVersion(), "1.5");
    }
}

TEST(CryptoHelper, TheDigestAndItsInputAreExact) {
    // The keys are sorted. What lies outside printable ASCII is escaped, in lower-case hex unless
    // it has a short form, and the emoji becomes two surrogates; the slash stays bare.
    EXPECT_EQ(CryptoHelper::Format({{"b", "{\"é😀\"\n\x0B\x7F/\\}"}, {"a", ""}}),
              R"({"a":"","b":"{\"\u00e9\ud83d\ude00\"\n\u000b\u007f/\\}"})");
    EXPECT_EQ(CryptoHelper::Encode("{}", "clé", false), "c100f6d6574ffb56dbbd553b6bd44d70b2eb83fc");
    // The same twenty bytes in Base64: wQD2 stands for c1 00 f6.
    EXPECT_EQ(CryptoHelper::Encode("{}", "clé", true), "wQD21ldP+1bbvVU7a9RNcLLrg/w=");
}

}  // namespace
}  // namespace Fizzwick2
