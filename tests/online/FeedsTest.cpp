/*
 * Exercises the managers that fetch games, news, ads, gifts, promotions and rewards from a
 * simulated backend. Tests put JSON into the backend's content, start a fetch, let Settle or Step
 * run the pending work, and compare what the callbacks received. Errors() gathers failures in
 * _errors, which keeps growing through a test, so later checks see earlier messages too. The clock
 * is moved by hand through _now, and pictures come from a local server that notes each address
 * asked for. Promotion cycles and version comparison are plain calculations and are tested without
 * that setup.
 */
#include "engine/core/Preferences.h"
#include "framework/config/SharedConfiguration.h"
#include "online/CacheFile.h"
#include "online/MinimumVersion.h"
#include "online/feeds/PlayFabAdManager.h"
#include "online/feeds/PlayFabGiftManager.h"
#include "online/feeds/PlayFabMoreGamesManager.h"
#include "online/feeds/PlayFabNewsManager.h"
#include "online/feeds/PlayFabPromoManager.h"
#include "online/feeds/PlayFabRewardManager.h"
#include "support/PictureServer.h"
#include "support/ServicesTest.h"

namespace Quillbyte {
namespace {

using namespace testing;

using Testing::PictureServer;

// Starts every test with the services already running. Overrides of the clock, faults or
// connection are made in the test body afterwards.
class FeedTest : public Testing::ServicesTest {
protected:
    FeedTest() { Reopen(); }

    // Acts as a restart of the app: lists held in memory are lost, while cache files stay.
    // Downloads and the store are set after Boot and before StartSync, so that syncing starts with
    // both in place.
    void Reopen() {
        Boot();
        Runtime::Provide<Platform::IDownloads>(_pictures);
        SharedConfiguration::Instance()->SetStoreConfiguration(StoreType::GooglePlay);
        StartSync();
    }
    // The text is a format string in which {0} becomes the asset tier, "2x" for an asset size of
    // 2. Literal braces must therefore be doubled; JSON with single braces is written to titleData
    // directly.
    static void Publish(const std::string& key, const std::string& text) {
        const std::string tier = std::to_string(SharedConfiguration::Instance()->AssetSize()) + "x";
        Desktop().backend.Content().titleData[key] = fmt::format(fmt::runtime(text), tier);
    }
    /// The number of games in each answer to one fetch.
    std::vector<int> FetchGames() {
        std::vector<int> answers;
        PlayFabMoreGamesManager::Instance()->FetchGamesList([&](const auto& games) { answers.push_back(games.size()); },
                                                            Errors());
        // The callback refers to a local vector, so the fetch has to be finished before this
        // method returns.
        Settle();
        return answers;
    }

    // Initialised before the constructor body runs, which Reopen relies on. It is shared by all
    // restarts within a test, so its record of requests carries over.
    std::shared_ptr<PictureServer> _pictures = std::make_shared<PictureServer>();
};

TEST_F(FeedTest, AListComesFromMemoryThenTheFileThenTheBackend) {
    Publish("Games", R"({{"google_play": [{{"id": "a"}}, {{"id": "com.example.fizzwick2"}}, 7], "amazon_store": []}})");
    // Only "a" counts. The bare number 7 is skipped without spoiling the rest of the list, and the
    // second id is left out.
    EXPECT_THAT(FetchGames(), ElementsAre(1));
    Publish("Games", R"({{"google_play": [{{"id": "a"}}, {{"id": "b"}}]}})");
    // After exactly one day the list in memory is still used, although the backend has a new one.
    // One second more and it is fetched again.
    _now = _now.AddDays(1);
    EXPECT_THAT(FetchGames(), ElementsAre(1));
    _now = _now.AddSeconds(1);
    EXPECT_THAT(FetchGames(), ElementsAre(2));

    _now = _now.AddHours(23);
    // Memory is empty after the restart, so the two games can only come from the file. The backend
    // is tried as well, which produces the offline error.
    Reopen();
    SetOnline(false);
    EXPECT_THAT(FetchGames(), ElementsAre(2));
    EXPECT_THAT(_errors, ElementsAre("Device is offline"));
    Reopen();
    // One fetch can answer twice, first from the file and then with a newer list, so a caller must
    // be ready to replace what it was given.
    EXPECT_THAT(FetchGames(), ElementsAre(2, 0));
}

TEST_F(FeedTest, MalformedAnswersAndFilesLeaveTheFeedUsable) {
    Testing::ExpectedErrors damaged("while loading data");
    // A cache file that cannot be read is reported, which the expected error above covers, and
    // must not stop the fetch from going on to the backend.
    CacheFile::Named("MoreGames", "games_config.dat")->WriteBytes("rubbish");
    // Cut-off JSON, an array where an object is needed, and brackets nested 100,000 deep, which
    // would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& text :
         {std::string("[1"), std::string("[]"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        Desktop().backend.Content().titleData["Games"] = text;
        EXPECT_THAT(FetchGames(), IsEmpty());
    }
    // One error per text, and none about an unfinished fetch: a failure has to clear the busy
    // state, or the next call would be turned away.
    EXPECT_THAT(_errors, AllOf(SizeIs(3), Each(Not(HasSubstr("unfinished")))));

    Publish("Games", R"({{"google_play": [{{"id": 5, "name": [], "icon": "?"}}]}})");
    // Left running on purpose. The next fetch is refused because of it, but its Settle lets this
    // one finish, so the third call finds the list.
    PlayFabMoreGamesManager::Instance()->FetchGamesList({});
    EXPECT_THAT(FetchGames(), IsEmpty());
    EXPECT_EQ(_errors.back(), "More Games Manager has unfinished fetch operation");
    // Fields of the wrong type do not discard the entry; the game is still listed.
    EXPECT_THAT(FetchGames(), ElementsAre(1));
}

TEST_F(FeedTest, NewsIsCountedAndItsPicturesAreCached) {
    Desktop().backend.Content().news = {
        {"a\"1", _now, R"({"title_long": {"default": "Long", "de": "Lang"}, "image_full": "2031/a.png"} )"},
        {"broken", _now, "not JSON"},
        {"b", _now, R"({"display_type": "banner", "thumbnail": "x/.."})"},
        {"c", _now, "{}"}};
    // Marks article "c" as read. Of the four, "broken" cannot be parsed and is dropped, which
    // leaves "a" and "b" unread.
    Runtime::Get<Preferences>().SetString("news_c", "1");
    int unread = -1;
    PlayFabNewsManager::CountNews([&](int count) { unread = count; });
    Settle();
    EXPECT_EQ(unread, 2);

    std::vector<PlayFabNewsManager::Entry> news;
    PlayFabNewsManager::Instance()->FetchNewsList([&](const auto& list) { news = list; });
    // No Settle is needed before this check: counting has already loaded the news, so the list is
    // handed over during the call.
    ASSERT_THAT(news, SizeIs(3));
    EXPECT_EQ(news[0]->id, "a\"1");
    // The article gives no short title, so the long one is used, in its default language.
    EXPECT_EQ(news[0]->shortTitle, "Long");
    EXPECT_EQ(news[1]->articleType, PlayFabArticleType::Banner);

    // The first article is asked for twice but downloaded once. It names no thumbnail, so its full
    // image serves. The other two, one with "x/.." and one with no picture at all, are refused
    // before any request is made.
    for (const int article : {0, 0, 1, 2}) {
        PlayFabNewsManager::Instance()->FetchThumbnail(news[article], {}, Errors());
        Settle();
    }
    EXPECT_TRUE(news[0]->thumbnailSprite);
    EXPECT_THAT(_pictures->asked, ElementsAre("https://content.example.com/tidewhistle/news/2031/a.png"));
    EXPECT_THAT(_errors, ElementsAre(UnsafeNameMessage, UnsafeNameMessage));
}

TEST_F(FeedTest, ImageAdsAreDrawnByWeightAmongTodays) {
    // Two ads can be drawn: "never" has no weight and "over" has ended. The weight "3" is given as
    // text and must still count as a number. The key {0} becomes the asset tier, under which the
    // picture is looked up.
    Publish("Interstitials", R"({{"google_play": [
        {{"id": "rare", "weight": 1, "end_date": "2032-01-01", "image": {{"{0}": "rare.png"}}}},
        {{"id": "never", "weight": 0, "end_date": "2032-01-01"}},
        {{"id": "over", "weight": 50, "end_date": "2030-01-01"}},
        {{"id": "often", "weight": "3", "end_date": "2032-01-01", "image": {{"{0}": "often.png"}}}}]}})");
    std::map<std::string, int> shown;
    for (int i = 0; i < 400; ++i) {
        PlayFabAdManager::Instance()->FetchImageAd([&](const PlayFabImageAd& ad) { ++shown[ad.id]; }, Errors());
        Step(4);
    }
    // With weights 3 and 1, "often" should appear in about 300 of 400 draws. The bounds lie more
    // than four standard deviations away, so chance will hardly ever fail the test. The map sorts
    // its keys, which fixes the order here.
    EXPECT_THAT(shown, ElementsAre(Pair("often", AllOf(Gt(260), Lt(340))), Key("rare")));
    // Each picture is requested once in all 400 draws; later ones come from the cache.
    EXPECT_THAT(_pictures->asked, UnorderedElementsAre(EndsWith("/rare.png"), EndsWith("/often.png")));
    EXPECT_THAT(_errors, IsEmpty());
}

TEST_F(FeedTest, AnAdWhoseIdIsAPathIsRefusedWithoutBlockingTheFeed) {
    Publish("Interstitials", R"({{"google_play": [{{"id": "../../x", "weight": 1, "end_date": "2032-01-01"}}]}})");
    for (int i = 0; i < 2; ++i) {
        PlayFabAdManager::Instance()->FetchImageAd({}, Errors());
        Settle();
    }
    // Twice the same refusal. If the first had left its fetch open, the second message would be
    // about an unfinished one.
    EXPECT_THAT(_errors, ElementsAre(UnsafeNameMessage, UnsafeNameMessage));
}

// Supplies the player's side of the gift filters: the id, the first login, the number of purchases
// and the gifts already claimed.
struct Recipient : Object, IPlayFabGiftDelegate {
    std::string GetPlayFabId() const override { return "ME"; }
    DateTime GetFirstLoginDate() const override { return {2031, 1, 8, 11}; }
    int GetPurchaseCount() const override { return 2; }
    bool HasClaimedGift(const std::string& giftID) const override { return giftID == "claimed"; }
};

TEST_F(FeedTest, GiftsGoByTheServersDateAndTheirFilters) {
    // Assigned directly and not through Publish, so the braces are single. "ends-now" has no
    // filters, so requiring all of them is met. "two-of-three" passes with two matches, and its id
    // list is matched despite the stray spaces. An end date that cannot be read drops the gift.
    Desktop().backend.Content().titleData["Gifts"] = R"({"gifts": [
        {"gift_id": "ends-now", "end_date": "2031-01-15T12:00:00", "required_filters": "ALL"},
        {"gift_id": "claimed"},
        {"gift_id": "bad-end", "end_date": "soon"},
        {"gift_id": "too-new", "min_version": "1.2.0"},
        {"gift_id": "two-of-three", "required_filters": 2, "recipient_filters": [
            {"type": "player_id", "value": "YOU , ME "}, {"type": "platform", "value": "Mobile"},
            {"type": "days_login", "rule": "higher or equal", "value": 7}]},
        {"gift_id": "all", "required_filters": "all", "recipient_filters": [
            {"type": "device_type", "value": "PC"}, {"type": "purchase_count", "value": 2}]}]})";
    // Puts the device thirty days off, so judging end dates by the device's clock instead of the
    // server's would change the result.
    _deviceClockError = TimeSpan::FromDays(30);
    Recipient player;
    // Set before the fetch, because filtering asks the delegate about the player.
    PlayFabGiftManager::Instance()->SetDelegate(&player);
    std::vector<std::string> ids;
    PlayFabGiftManager::Instance()->FetchClaimableGifts([&](DateTime, const std::vector<PlayFabGift>& gifts) {
        for (const PlayFabGift& gift : gifts) ids.push_back(gift.giftID);
    });
    Settle();
    EXPECT_THAT(ids, ElementsAre("ends-now", "two-of-three"));
}

TEST(PromoTest, CyclesFollowTheirSchedule) {
    using enum PromoRepeatMode;
    // The date and hour decide every row. A daily cycle of 0.25 days ended at six, so nothing is
    // active at nine. Monday the 10th plus three days still covers the 12th, but Thursday the 6th
    // plus three does not.
    const DateTime wednesday(2031, 3, 12, 9);
    // Mode, schedule, length in days and expected start, or nullopt when no cycle is active. Of
    // several scheduled days the latest one that has begun wins, so "1,10,15" gives the 10th.
    // Yearly schedules use the day of the year: 32 is 1 February. Every third day from 1 January
    // reaches 11 March after 69 days, and an interval of 0 yields no cycle.
    const std::tuple<PromoRepeatMode, const char*, double, std::optional<DateTime>> cases[]{
        {Daily, "", 0.25, std::nullopt},
        {Daily, "", 2, DateTime(2031, 3, 12)},
        {Weekly, "Mo,th", 3, DateTime(2031, 3, 10)},
        {Weekly, "th", 3, std::nullopt},
        {Monthly, "1,10,15", 30, DateTime(2031, 3, 10)},
        {Monthly, "15", 30, DateTime(2031, 2, 15)},
        {Monthly, "x", 30, std::nullopt},
        {Yearly, "32,200", 300, DateTime(2031, 2, 1)},
        {Yearly, "200", 300, std::nullopt},  // That cycle began before the set did.
        {DayInterval, "3", 2, DateTime(2031, 3, 11)},
        {DayInterval, "0", 2, std::nullopt},
    };
    for (const auto& [mode, schedule, days, start] : cases) {
        // The duration is in seconds, hence the factor of 86400.
        PlayFabPromoItemSet set{.startDate{2031, 1, 1},
                                .endDate{2032, 1, 1},
                                .repeatMode = mode,
                                .repeatSchedule = schedule,
                                .showDuration = days * 86400};
        const bool isActive = set.RefreshCycle(wednesday, nullptr);
        // The start is compared only for an active set; otherwise the row has to expect nullopt.
        EXPECT_EQ(isActive ? std::optional(set.currentCycleStart) : std::nullopt, start) << schedule;
    }
}

// A player who has bought everything once, last saw the item at index 1, and has "once" already on
// show in the set "begun".
struct Shopper : Object, IPlayFabPromoDelegate {
    int TimesPurchasedLifetime(const std::string&) const override { return 1; }
    DateTime FirstShown(const std::string&) const override { return {}; }
    int TimesPurchasedWithinTimePeriod(const std::string&, DateTime, DateTime) const override { return 0; }
    int GetLastActiveItemIndex(const std::string&) const override { return 1; }
    std::vector<std::string> GetActivePromoItems(const std::string& setID, DateTime, DateTime) const override {
        return setID == "begun" ? std::vector<std::string>{"once"} : std::vector<std::string>{};
    }
    int TimesPurchased(const std::string&) const override { return 1; }
};

TEST_F(FeedTest, PromotionsRotateAndASoldOutItemKeepsItsSlot) {
    // Shared by all sets: each cycle lasts a day and shows two items.
    const std::string open =
        R"("end_date": "2032-01-01", "show_duration": 86400, "show_count": 2, "min_version": "1.2.0")";
    Desktop().backend.Content().titleData["Promos"] = fmt::format(R"({{
        "items": [{{"product_id": "a"}}, {{"product_id": "b"}}, {{"product_id": "c"}}, {{"product_id": "once", "purchase_limit": 1}}],
        "sets": [{{"set_id": "fresh", "items": ["a", "b", "c"], {0}}}, {{"set_id": "begun", "items": ["a", "once", "c"], {0}}},
                 {{"set_id": "empty", {0}}}, {{"set_id": "spent", "purchase_limit_lifetime": 1, {0}}}]}})",
                                                                  open);
    Shopper player;
    PlayFabPromoManager::Instance()->SetDelegate(&player);
    std::vector<std::vector<std::string>> shown;
    PlayFabPromoManager::Instance()->FetchPromoItems([&](DateTime, const std::vector<PlayFabPromoItemSet>& sets) {
        for (const auto& set : sets) shown.push_back(set.activeItems);
    });
    Settle();
    // "fresh" goes on after index 1, taking "c" and wrapping round to "a". In "begun" the sold-out
    // "once" still fills one of two places, so only "c" is shown and "a" does not move up. "empty"
    // is reported without items, and "spent" is missing because its lifetime limit of 1 is
    // reached.
    EXPECT_THAT(shown, ElementsAre(ElementsAre("c", "a"), ElementsAre("c"), IsEmpty()));
}

// Compared as text, "1.10" would sort before "1.9". A part that is not a number does not decide:
// 1.x.3 against 1.2.1 goes on to 3 against 1 and fails there.
TEST(MinimumVersionTest, ComparesPartsAsNumbers) {
    for (const auto& [minimum, version, met] :
         {std::tuple{"1.9", "1.10.2", true}, {"1.10", "1.9", false}, {"1.x.3", "1.2.1", false}, {"1.x", "1.0", true}}) {
        EXPECT_EQ(MeetsMinimumVersionRequirement(minimum, version, MissingVersionPart::Fails), met) << minimum;
    }
}

TEST_F(FeedTest, ACrossTitleRewardIsRedeemedOnce) {
    PlayFabRewardManager& manager = *PlayFabRewardManager::Instance();
    // A nonsensical answer has to reach the error callback and leave the manager able to fetch
    // again once the fault is lifted.
    Faults().Always("ExecuteCloudScript", Fault::Nonsense);
    manager.FetchRedeemableRewards({}, Errors());
    Settle();
    EXPECT_THAT(_errors, ElementsAre(StartsWith("Failed to fetch redeemable rewards: [")));

    Faults() = {};
    PlayFabRewardManager::Rewards rewards;
    manager.FetchRedeemableRewards([&](const auto& list) { rewards = list; });
    Settle();
    // Stops the test here if the list is empty, since rewards[0] is used from now on.
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_THAT(rewards[0].contents, Contains(Field(&PlayFabGameContent::quantity, Gt(0))));

    std::vector<std::size_t> counts;
    const auto count = [&](const PlayFabRewardManager::Rewards& list) { counts.push_back(list.size()); };
    // The same reward twice and an invented id under a real title: only one is granted, so
    // duplicates are merged and unknown ids dropped.
    manager.RedeemRewards({rewards[0], rewards[0], {.rewardID = "made-up", .titleID = rewards[0].titleID}}, count);
    // Started without waiting for the call before it, as is the fetch that follows. The answers
    // still arrive in order, and both are empty because the reward is already spent.
    manager.RedeemRewards(rewards, count);
    manager.FetchRedeemableRewards(count);
    Settle();
    EXPECT_THAT(counts, ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace Quillbyte
