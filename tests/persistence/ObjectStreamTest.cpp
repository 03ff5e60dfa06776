/*
 * Checks that values written as a .NET binary object stream have the expected bytes, and that
 * reading copes with what other writers or damage may leave behind. The ObjectStream tests build
 * streams by hand from small byte helpers. Most SaveFormat tests serialize a sample save, and
 * several take it apart into a document of classes and objects, edit that in place, write it again
 * and load it. A loaded save has to go through Deserialize and then SaveDataLoaded before its
 * values are checked. Bad streams must end in a FormatError, while bad values inside a sound
 * stream must come back as usable defaults or limits.
 */
#include "persistence/nrbf/ObjectStream.h"

#include <random>

#include <gmock/gmock.h>

#include "samples/LateGameSave.h"

namespace Fizzwick2 {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Seventeen bytes: a record kind and four 32-bit numbers, the first naming object 1 as the root,
// which is why the hand-made root records below take the id 1. The s suffix is needed because a
// plain literal would end at its first zero byte.
const std::string Header = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;
const std::string End = "\x0B";

// Copies the number's bytes as they lie in memory, so the result matches the little-endian format
// only on a little-endian machine. The length is passed explicitly to keep zero bytes.
std::string Int(int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Works for texts of up to 127 bytes, because the format's length prefix holds seven bits per byte
// and uses the eighth to say that another follows. Longer texts in the tests spell out their
// prefix.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

/// A list whose array has the id 3, put together by hand from the format's rules.
std::string ListRecord(const std::string& element, const std::string& arrayKind, const std::string& arrayDetails,
                       int size) {
    // The order is fixed: the object id, the class name, the member count and names, one kind byte
    // per member, the extra type details, then the values. Only a primitive array has details of
    // its own, and they must precede the two \x08 bytes that mark size and version as Int32. The
    // array itself is just a reference to id 3, so the caller appends its record afterwards.
    return "\x04" + Int(1) + Text("System.Collections.Generic.List`1[[" + element + ", mscorlib]]") + Int(3) +
           Text("_items") + Text("_size") + Text("_version") + arrayKind + "\0\0"s + arrayDetails + "\x08\x08" +
           "\x09" + Int(3) + Int(size) + Int(0);
}

// The size is what the list claims to hold, independent of the length in the array record, so the
// two can be made to disagree.
std::string TextList(int size, const std::string& array) {
    return Header + ListRecord("System.String", "\x06", "", size) + array + End;
}

// Reads into a default-made value and lets a FormatError pass through to the caller.
template <class T>
T Decoded(std::string_view stream) {
    T value;
    Nrbf::Deserialize(stream, value);
    return value;
}

/// A stream taken apart, for making saves that the game itself would not write.
struct OpenedSave {
    // The callback accepts every class name, so reading here does not depend on which classes the
    // game knows.
    explicit OpenedSave(const PlayerData& save = *Samples::LateGameSave())
        : document(Nrbf::Read(Nrbf::Serialize(save), [](std::string_view) { return true; })) {}

    Nrbf::Document document;

    // The name must exist in the document, as the search result is dereferenced unchecked.
    Nrbf::Class& ClassNamed(std::string_view name) {
        return *std::ranges::find(document.classes, name, &Nrbf::Class::name);
    }

    // Throws std::bad_variant_access if the value is not a reference, for instance after it was
    // set to null, or if it leads to something other than an instance.
    Nrbf::Instance& Follow(const Nrbf::Value& value) {
        return std::get<Nrbf::Instance>(document.objects[std::get<Nrbf::Reference>(value).index]);
    }

    // Names live in the class and values in the instance, matched by position. An unknown name
    // gives the position just past the last member, where at() throws as long as both lists have
    // the same length.
    Nrbf::Value& Member(Nrbf::Instance& instance, std::string_view name) {
        const auto& members = document.classes[instance.classIndex].members;
        return instance.values.at(std::ranges::find(members, name, &Nrbf::Member::name) - members.begin());
    }

    // Each step follows the current value to its instance and picks the next member, so {"_dvs",
    // "_rapl"} goes from the root to _dvs and then to its _rapl. The result refers into the
    // document, and assigning to it changes what Load writes.
    Nrbf::Value& At(std::initializer_list<std::string_view> path) {
        Nrbf::Value* value = &_root;
        for (const std::string_view name : path) value = &Member(Follow(*value), name);
        return *value;
    }

    std::vector<Nrbf::Value>& ArrayAt(std::initializer_list<std::string_view> path) {
        return std::get<Nrbf::Array>(document.objects[std::get<Nrbf::Reference>(At(path)).index]).values;
    }

    // Leaves the document as it was, so a test can load, edit further and load again.
    std::shared_ptr<PlayerData> Load() const {
        auto save = std::make_shared<PlayerData>();
        Nrbf::Deserialize(Nrbf::Write(document), *save);
        save->SaveDataLoaded();
        return save;
    }

    /// Every value of a list or a map at `path`, such as the values of "_dvs", "_rapl".
    std::vector<Nrbf::Value*> ElementsAt(std::initializer_list<std::string_view> path, std::string_view member = {}) {
        // The pointers lead into the document's own vectors and stay good only while those are not
        // resized. With a member name, each element has to be a reference to an instance, since a
        // null would throw in Follow.
        std::vector<Nrbf::Value*> elements;
        for (Nrbf::Value& element : ArrayAt(path))
            elements.push_back(member.empty() ? &element : &Member(Follow(element), member));
        return elements;
    }

    // A copy that gives At a Value to start from. It must stay declared after document, which has
    // to be initialized first.
    Nrbf::Value _root = document.root;
};

std::vector<std::string> MemberNames(const Nrbf::Class& type) {
    std::vector<std::string> names;
    for (const Nrbf::Member& member : type.members) names.push_back(member.name);
    return names;
}

TEST(ObjectStream, WritesTheFormatsBytes) {
    // 200 does not fit in seven bits, so its length takes two bytes: 200 = 72 + 1 * 128, written
    // as 72 with the high bit set (C8) and then 01.
    const std::string longText(200, 'x');
    EXPECT_EQ(Nrbf::Serialize(longText), Header + "\x06" + Int(1) + "\xC8\x01" + longText + End);
    EXPECT_EQ(Nrbf::Serialize(std::vector<int32_t>{7, -1}), Header + "\x0C" + Int(2) + Text("Fizzwick2") +
                                                                ListRecord("System.Int32", "\x07", "\x08", 2) + "\x0F" +
                                                                Int(3) + Int(2) + "\x08" + Int(7) + Int(-1) + End);
}

TEST(ObjectStream, ReadsSharedTextsAndSpareCapacityAsOtherWritersLeaveThem) {
    // The eight slots are filled by one text with id 4, one reference back to it and a run of six
    // nulls. The list's size is 3, so the first null comes back as an empty text and the other
    // five are dropped as spare capacity.
    const std::string array = "\x11" + Int(3) + Int(8) + "\x06" + Int(4) + Text("a") + "\x09" + Int(4) + "\x0D\x06";
    EXPECT_THAT(Decoded<std::vector<std::string>>(TextList(3, array)), ElementsAre("a", "a", ""));
}

TEST(ObjectStream, RefusesHostileStreams) {
    // FF 7F is the length 127 + 127 * 128 = 16,383. With the 5,000 references added below, some 41
    // KB of stream would unfold to 5,001 * 16,383, or about 82 million, characters.
    std::string nested, shared = "\x11" + Int(3) + Int(5001) + "\x06" + Int(4) + "\xFF\x7F" + std::string(16'383, 'x');
    // Each array announces one element and the next array is that element, so the nesting becomes
    // 100,000 deep.
    for (int depth = 0; depth < 100'000; ++depth) nested += "\x10" + Int(3 + depth) + Int(1);
    for (int use = 0; use < 5000; ++use) shared += "\x09" + Int(4);
    // Each key is a part of the message expected for its stream, which shows that the stream was
    // refused for the intended reason. Keys must differ, or the map would silently drop an entry.
    const std::map<std::string, std::string> streams{
        {"unknown class", Header + "\x04" + Int(1) + Text("System.Diagnostics.Process") + Int(0) + End},
        {"Too many nulls", TextList(0, "\x11" + Int(3) + Int(2) + "\x0E" + Int(INT32_MAX))},
        {"larger than the stream", TextList(0, "\x11" + Int(3) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX))},
        {"ends too soon", Header + "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07" + End},
        {"leads to no object", TextList(0, "")},
        {"one id", TextList(0, "\x11" + Int(1) + Int(0))},
        {"longer than its array", TextList(1, "\x11" + Int(3) + Int(0))},
        {"wrong kind of object", TextList(1, "\x11" + Int(3) + Int(1) + "\x09" + Int(1))},
        {"nested too deeply", TextList(0, nested)},
        {"far more than it holds", TextList(5001, shared)},
        {"holds something else", Nrbf::Serialize("text"s)},
    };
    for (const auto& entry : streams)
        EXPECT_THAT([&] { Decoded<std::vector<std::string>>(entry.second); },
                    testing::ThrowsMessage<Nrbf::FormatError>(testing::HasSubstr(entry.first)));
}

TEST(SaveFormat, ASaveComesBackWhole) {
    const auto save = Samples::LateGameSave();
    PlayerData loaded;
    Nrbf::Deserialize(Nrbf::Serialize(*save), loaded);
    loaded.SaveDataLoaded();
    EXPECT_EQ(loaded.ToInspectionJson(), save->ToInspectionJson());
    EXPECT_EQ(loaded.DataTimestamp(), save->DataTimestamp());
    // Fixed numbers catch a value that is missing from both sides of the comparisons above.
    EXPECT_EQ(loaded.Resources().Coins(), 123'456);
    EXPECT_EQ(loaded.PlayerStats().VenueStatsForVenueIndex(1).Payments(), 812.5f);
}

TEST(SaveFormat, ClassesAndMembersKeepTheirSavedNames) {
    OpenedSave save;
    // ElementsAre also pins the order: the class's own members come first, then those of its
    // bases, prefixed with the base's name and a plus sign.
    EXPECT_THAT(MemberNames(save.ClassNamed("Fizzwick2.PlayerData")),
                ElementsAre("_venueDataList", "_patronSaveDict", "_playerInfo", "_playerStats", "_localSettings",
                            "_resources", "_dvs", "_ssi", "_tut", "PlayFabData+_playFabId", "PlayFabData+_facebookId",
                            "PlayFabData+_dataVersion", "PlayFabData+_isSynced", "PlayFabData+_sentCode",
                            "SaveData+_applicationVersion", "SaveData+_dataModelVersion", "SaveData+_dataTimestamp",
                            "SaveData+_createdDate", "SaveData+_replacesLostSave"));
    std::vector<std::string> classes;
    for (const Nrbf::Class& type : save.document.classes) classes.push_back(type.name);
    EXPECT_THAT(classes, testing::IsSupersetOf({"Quillbyte.Util.EncryptedInt", "Fizzwick2.Chests.ChestRewardQueueItem",
                                                "Fizzwick2.Statistics.VenueStats", "Fizzwick2.Data.LevelExpInfo",
                                                "Fizzwick2.DailyQuests.DailyStats", "Fizzwick2.DQValue"}));
    EXPECT_EQ(std::get<Nrbf::Primitive>(save.At({"_playerInfo", "_exp"})).type, Nrbf::PrimitiveType::UInt64);
}

TEST(SaveFormat, NullsAreRepairedWithDefaults) {
    OpenedSave opened;
    // The coins, which sit beside the nulled mana, are checked below to show that a repair leaves
    // its neighbours alone.
    opened.At({"_resources", "_mana"}) = opened.At({"_tut"}) = opened.At({"_dvs", "_rapl"}) = Nrbf::Null{};
    auto& venues = opened.ArrayAt({"_venueDataList", "_items"});
    opened.Member(opened.Follow(venues[0]), "_cLvl") = venues[1] = Nrbf::Null{};
    opened.Member(opened.Follow(opened.ArrayAt({"_patronSaveDict", "KeyValuePairs"})[0]), "value") = Nrbf::Null{};
    const auto save = opened.Load();
    EXPECT_EQ(save->Resources().Mana(), 30);
    EXPECT_EQ(save->Resources().Coins(), 123'456);
    EXPECT_TRUE(save->PlayerTutorialData().CompletedTutorials().empty());
    EXPECT_EQ(save->RemainingRewardedAds(Constants::RewardedAdsLocation::RefillMana), 6);
    EXPECT_EQ(save->GetLevelStars(0, 39), 0);
    EXPECT_EQ(save->GetVenueLevel(1), 1);
    EXPECT_EQ(save->PatronInfo("bart").patronSaveKey, "bart");
}

/// Davezize won up to level 15 and Radorodu opened, with counts that a damaged file may hold: star counts with a bit
/// flipped among them.
std::shared_ptr<PlayerData> MidGameWithCountsOutOfRange() {
    auto saved = std::make_shared<PlayerData>();
    PlayerData& save = *saved;
    for (int level = 0; level < 15; ++level) save.SetLevelStars(0, level, 2);
    save.SetHighestLevelPlayed(0, 15);
    save.VenueSaveDataForIndex(1).UnlockVenue();
    // 2 | 8 is 10, a won level with one more bit set, and must come back as 3 stars. A lone 8
    // stands on levels without a win and must come back as 0.
    const std::tuple<int, int, int> flipped[] = {{0, 5, 2 | 8}, {0, 15, 8}, {0, 36, 8}, {1, 16, 8}, {1, 20, 8}};
    for (const auto& [venue, level, stars] : flipped) save.SetLevelStars(venue, level, stars);
    save.SetHighestLevelPlayed(1, 0x4000);
    save.VenueSaveDataForIndex(0).SetShopItemLevel(4, 2 | 8);
    save.VenueSaveDataForIndex(1).SetFurnishingLevel(2, 0x80);
    save.SetEndlessHighScore(0, -612.25);
    save.SetClassicHighScore(1, std::nan(""));
    save.PlayerInfo().AddTimePlayed(Engine::TimeSpan::FromSeconds(-50));
    save.EarnWorkerExp(2, 100);
    save.DailyQuest().SetDailyIDs({4});
    save.DailyQuest().SetValueForQuest(4, -25);
    return saved;
}

TEST(SaveFormat, CountsOutOfRangeComeBackIntoRangeWithoutMadeUpProgress) {
    OpenedSave opened(*MidGameWithCountsOutOfRange());
    for (Nrbf::Value* ads : opened.ElementsAt({"_dvs", "_rapl", "KeyValuePairs"}, "value"))
        std::get<Nrbf::Primitive>(*ads).bits = 0xFFFF;
    // Writing the raw bits puts a number into the document without going through the game's own
    // setters.
    std::get<Nrbf::Primitive>(*opened.ElementsAt({"_playerInfo", "_wif", "_wd", "_items"}, "_exp")[2]).bits = 1ull
                                                                                                              << 60;
    const auto save = opened.Load();

    // A level won before others keeps its win; one that nothing shows was played is not won.
    EXPECT_EQ(save->GetLevelStars(0, 5), 3);
    for (const auto& [venue, level] : {std::pair{0, 15}, {0, 36}, {1, 16}, {1, 20}})
        EXPECT_EQ(save->GetLevelStars(venue, level), 0) << venue << ":" << level + 1;
    // Of the 15 levels won, 14 keep two stars and level index 5 is capped at three, which makes
    // 31.
    EXPECT_EQ(save->VenueSaveDataForIndex(0).GetTotalStars(), 14 * 2 + 3);
    EXPECT_EQ(save->VenueSaveDataForIndex(1).GetTotalStars(), 0);
    EXPECT_EQ(save->VenueSaveDataForIndex(0).LatestLevelCompleted(), 15);
    EXPECT_EQ(save->GetHighestLevelPlayed(0), 15);
    // The endless mode's, the last index there is.
    EXPECT_EQ(save->GetHighestLevelPlayed(1),
              Constants::LEVEL_COUNT_PER_VENUE + Constants::CHALLENGE_COUNT_PER_VENUE + 1);

    EXPECT_EQ(save->VenueSaveDataForIndex(0).GetShopItemLevel(4), Constants::VENUEITEMS_MAXLEVEL);
    EXPECT_EQ(save->VenueSaveDataForIndex(1).GetFurnishingLevel(2), Constants::VENUEITEMS_MAXLEVEL);
    EXPECT_EQ(save->GetEndlessHighScore(0), 0);
    EXPECT_EQ(save->GetClassicHighScore(1), 0);
    EXPECT_EQ(save->PlayerInfo().TimePlayed(), 0);
    EXPECT_EQ(save->GetWorkerExp(2), Constants::MAX_WORKER_EXPERIENCE);
    EXPECT_EQ(save->DailyQuest().GetValueForQuest(4), 0);
    for (const auto location : EnumValues<Constants::RewardedAdsLocation>())
        EXPECT_EQ(save->RemainingRewardedAds(location), Constants::GetDefaultRewardedAdsCount(location))
            << EnumName(location);
}

TEST(SaveFormat, AnOverlongPlayerNameIsCutAndTheRestOfTheSaveKept) {
    OpenedSave opened;
    const auto name = std::get<Nrbf::Reference>(opened.At({"_playerInfo", "_pName"}));
    std::string& text = std::get<std::string>(opened.document.objects[name.index]);
    // Twelve characters are added at a time, so the text ends at 5,004. The name is expected to be
    // cut to 16 characters: one whole "Bartholomew " and the first four letters of the next.
    text.clear();
    while (text.size() < 5000) text += "Bartholomew ";
    const auto save = opened.Load();
    EXPECT_EQ(save->PlayerInfo().PlayerName(), "Bartholomew Bart");
    EXPECT_EQ(save->Resources().Coins(), 123'456);
    EXPECT_EQ(save->GetLevelStars(1, 39), 3);
}

TEST(SaveFormat, AnAddedMemberIsIgnoredButADamagedNameIsNot) {
    OpenedSave opened;
    auto& members = opened.ClassNamed("Fizzwick2.PlayerData").members;
    // The class gets a name and the instance a value, both at the end, so that the existing names
    // and values still pair up by position.
    members.push_back({"_fromALaterVersion"});
    opened.Follow(opened.document.root).values.emplace_back();
    EXPECT_EQ(opened.Load()->GetLevelStars(1, 39), 3);
    // The last letter differs from the real name by a single bit. The venue list is still in the
    // stream, but loading has to fail instead of going on without it.
    members.front().name = "_venueDataLisu";
    EXPECT_THROW(opened.Load(), Nrbf::FormatError);
}

TEST(SaveFormat, EveryTruncationIsRefused) {
    const std::string stream = Nrbf::Serialize(PlayerData());
    // Runs up to one byte short of the whole, so even a stream that lacks only its end record must
    // be refused.
    for (size_t length = 0; length < stream.size(); ++length)
        ASSERT_THROW(Nrbf::Read(std::string_view(stream).substr(0, length), [](std::string_view) { return true; }),
                     Nrbf::FormatError)
            << length;
}

TEST(SaveFormat, ACorruptedSaveIsRefusedOrPlayable) {
    const std::string stream = Nrbf::Serialize(*Samples::LateGameSave());
    // The fixed seed and the plain modulo below give the same damage on every run, so a failing
    // attempt can be repeated.
    std::mt19937 random(5);
    int refused = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        std::string damaged = stream;
        // One to four bytes are overwritten, depending on the attempt. A blow may happen to write
        // the value that was already there.
        for (int blows = 1 + attempt % 4; blows > 0; --blows)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        PlayerData save;
        try {
            Nrbf::Deserialize(damaged, save);
        } catch (const Nrbf::FormatError&) {
            ++refused;
            continue;
        }
        // Stands outside the try block, so an exception thrown here fails the test, as does
        // anything but a FormatError from Deserialize.
        save.SaveDataLoaded();
        ASSERT_TRUE(save.VenueSaveDataForIndex(0).IsUnlocked());
        ASSERT_NO_THROW(save.GetLevelStars(1, 39));
        ASSERT_NO_THROW(save.GetLastCollectDateForCollector(1, CollectorType::Mana));
        ASSERT_THAT(save.Resources().Coins(), testing::AllOf(testing::Ge(0), testing::Le(Constants::MAX_COIN_COUNT)));
    }
    // Both outcomes must occur, or one half of the test would have checked nothing.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(3000)));
}

}  // namespace
}  // namespace Fizzwick2
