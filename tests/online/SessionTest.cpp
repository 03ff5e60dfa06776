/*
 * Drives login, social login, leaderboards and trusted time against a backend and clocks that the
 * tests control. A test moves _now or _deviceClockError, names operations to spoil through
 * Faults(), makes its calls and then lets Settle() deliver what is still on its way. Results land
 * in locals, _calls or _errors, so an expectation placed before Settle() looks at the state from
 * before the answer. Boot() begins another run, where stored tokens and unsent scores must turn up
 * again.
 */
#include "engine/render/Texture.h"
#include "online/OnlineSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "platform/ServiceSettings.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;
using Platform::TextMap;

class SessionTest : public Testing::ServicesTest {
protected:
    /// Notes every request from now on, and spoils those that are named.
    void Watch(std::map<std::string, Fault> faults = {}) {
        // The lambda outlives this call, so it owns a copy of the map. Looking up an operation
        // that was not named inserts a value-initialised Fault, which is why the lambda is
        // mutable. emplace_back returns the string just recorded, which serves as the key.
        Faults().decide = [this, faults](std::string_view operation) mutable {
            return faults[_calls.emplace_back(operation)];
        };
        Session().FailedToLogIn.Add(&_listener, Errors());
    }

    std::vector<std::string> _calls;
};

// Days are counted whole: the first check-in reports (true, 0), and the login 3.5 days later
// reports (false, 3). A check-in whose answer is unreadable ends in FailedToCheckIn instead.
TEST_F(SessionTest, ChecksInAfterEveryLogin) {
    std::vector<std::pair<bool, int>> checkIns;
    Session().CheckedIn.Add(&_listener, [&](bool first, int days) { checkIns.emplace_back(first, days); });
    Session().FailedToCheckIn.Add(&_listener, Errors());
    StartSync();
    _now = _now.AddDays(3.5);
    Session().LogIn();
    Settle();
    EXPECT_THAT(checkIns, ElementsAre(Pair(true, 0), Pair(false, 3)));

    Faults().Always("ExecuteCloudScript", Fault::Nonsense);
    Session().CheckIn();
    Settle();
    EXPECT_THAT(_errors, ElementsAre(StartsWith("Failed to check in: [")));
}

TEST_F(SessionTest, AnExpiredTokenIsRefreshed) {
    StartSync();
    ConnectSocial();
    const std::string account = Session().PlayFabId();
    _now = _now.AddDays(100);
    Boot();
    StartSync();
    EXPECT_EQ(Session().PlayFabId(), account);
}

// The expired token is refused, its refresh is spoiled, and the second attempt is refused too. No
// second refresh follows: the session logs in by device and tries to link, and the whole chain
// gives one error.
TEST_F(SessionTest, ATokenThatStaysInvalidIsRefreshedOnce) {
    StartSync();
    ConnectSocial();
    _now = _now.AddDays(100);
    _deviceClockError = TimeSpan::FromDays(-100);  // To the device the token still looks good.
    Watch({{"RefreshToken", Fault::Fail}});
    Session().LogIn();
    Settle();
    EXPECT_THAT(_calls, ElementsAre("LogInWithFacebook", "RefreshToken", "LogInWithFacebook", "LogInWithDevice",
                                    "LinkFacebookAccount"));
    EXPECT_THAT(_errors, SizeIs(1));
}

// The default device links the social account first, so the tablet, with an account of its own, is
// refused the link. Entering the other account is spoiled, and the last call goes back to the
// tablet's device login.
TEST_F(SessionTest, AnAccountThatCanNeitherBeLinkedNorEnteredFailsTheLogin) {
    StartSync();
    ConnectSocial();
    Boot("tablet");
    StartSync();
    Watch({{"LogInWithFacebook", Fault::Fail}});
    ConnectSocial();
    EXPECT_THAT(_calls, ElementsAre("SocialLogIn", "LinkFacebookAccount", "LogInWithFacebook", "LogInWithDevice"));
    EXPECT_THAT(_errors, SizeIs(1));
}

TEST_F(SessionTest, OnlyTheNewestQueuedUpdateIsSent) {
    StartSync();
    std::vector<std::string> answered;
    // The first update goes out and the second waits, until the third replaces it; the second's
    // callback never runs. Each update also writes a key of its own name, which would give the
    // second away in the cloud.
    for (const std::string name : {"first", "second", "third"}) {
        Session().UpdateUserData(TextMap{{name, ""}, {"Metadata", name}},
                                 [&, name](auto) { answered.push_back(name); });
    }
    Settle();
    TextMap cloud;
    Session().FetchUserData([&](const auto& data) { cloud = data.entries; });
    Settle();
    EXPECT_THAT(answered, ElementsAre("first", "third"));
    EXPECT_THAT(cloud, AllOf(Contains(Pair("Metadata", "third")), Not(Contains(Key("second")))));
}

TEST_F(SessionTest, SecretsStayOutOfTheLog) {
    std::string log;
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    Session().verbose = Sync().verbose = Social().verbose = true;
    StartSync();
    ConnectSocial();
    // Proves that the verbose lines were captured, since an empty log would pass the checks below.
    ASSERT_THAT(log, HasSubstr("Linked with Facebook account"));
    for (const std::string& secret : {Session().SessionTicket(), Desktop().social.CurrentToken()->text,
                                      Platform::ServiceSettings::Get().secretKey}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

using SocialTest = SessionTest;

TEST_F(SocialTest, ACancelledRefusedOrEmptyLoginFails) {
    StartSync();
    int failures = 0;
    MessageBroker::Receive<DidFailLogInFacebook>(&_listener, [&] { ++failures; });
    for (const Fault fault : {Fault::None, Fault::Fail, Fault::Nonsense}) {
        // The round without a fault is the one where the player cancels; in the other two the
        // fault alone makes the login fail.
        Desktop().social.playerCancelsLogin = fault == Fault::None;
        Faults().Always("SocialLogIn", fault);
        ConnectSocial();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(Social().IsLoggedIn());
}

TEST_F(SocialTest, TheTokenIsPrivateAndLastsUntilLogOut) {
    namespace fs = std::filesystem;
    StartSync();
    ConnectSocial();
    EXPECT_EQ(fs::status(Application::DataFolder() / "services/social-token.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    Boot();
    StartSync();
    // This run made no ConnectSocial() call, so the permission comes from the token that the last
    // run stored.
    EXPECT_TRUE(Social().HasReadPermissions());
    EXPECT_FALSE(Social().HasPublishPermissions());

    int callbacks = 0;
    for (int i = 0; i < 2; ++i) Social().LogOut([&] { ++callbacks; });
    Settle();
    EXPECT_EQ(callbacks, 1);
    Boot();
    StartSync();
    EXPECT_FALSE(Social().IsLoggedIn());
}

TEST_F(SocialTest, PicturesAreCachedForEightDaysUnderSafeNames) {
    StartSync();
    ConnectSocial();
    Watch();
    // The days add up, so the picture is 0, 7.9 and then 8.1 days old, and the counts are totals
    // since Watch(). If reading the cached file renewed its age, the last round would send no
    // request.
    for (const auto& [days, requests] : {std::pair{0.0, 1}, {7.9, 1}, {0.2, 2}}) {
        _now = _now.AddDays(days);
        int width = 0;
        Social().FetchPicture("42", 24, 24, [&](const Picture& picture) { width = picture->Width(); });
        Settle();
        EXPECT_EQ(width, 24);
        EXPECT_THAT(_calls, SizeIs(requests));
    }
    for (const char* id : {"", ".", "..", "../x", "a\\b"}) Social().FetchPicture(id, 24, 24, {}, Errors());
    EXPECT_THAT(_errors, SizeIs(5));
}

TEST_F(SocialTest, FriendsAreReadAndNonsenseIsAnError) {
    StartSync();
    ConnectSocial();
    Desktop().social.invitableFriends = {{"7", "Bart"}};
    std::vector<FacebookInvitableFriend> friends;
    Social().FetchInvitableFriends(FacebookManager::CurrentUser, [&](const auto& list) { friends = list; });
    bool failed = false;
    // Set between the two calls without a Settle(): the list asked for earlier arrives whole, and
    // the later one is spoiled.
    Faults().Always("Graph", Fault::Nonsense);
    Social().FetchFriends(FacebookManager::CurrentUser, {}, [&](const auto&) { failed = true; });
    Settle();
    EXPECT_THAT(friends, ElementsAre(FieldsAre("7", "Bart", StartsWith("https://"))));
    EXPECT_TRUE(failed);
}

TEST_F(SocialTest, AnEventsValueGoesOutOnlyWithParameters) {
    Social().LogEvent("bare", 2, std::nullopt);
    Social().LogEvent("full", 2, FacebookManager::Parameters{{"venue", "1"}});
    EXPECT_THAT(AnalyticsLines(), ElementsAre(Not(HasSubstr("value")), HasSubstr(R"("value":2.0)")));
}

class LeaderboardTest : public SessionTest {
protected:
    void Play(const std::string& name, int score) {
        Boot(name);
        StartSync();
        Desktop().social.account = {"social-" + name, name};
        // Logs in with the account set just above, so the two lines cannot change places.
        ConnectSocial();
        Session().Leaderboards().SubmitLeaderboardScore("tips", EncryptedInt(score));
        Settle();
    }
    std::vector<int> FeaturedPositions() {
        std::vector<int> positions;
        Session().Leaderboards().FetchLeaderboardFeaturedScores("tips", false, [&](const auto& rows) {
            for (const auto& row : rows) positions.push_back(row.position);
        });
        Settle();
        return positions;
    }
};

// The rivals hold 100, 90 and so on down to 30. A score of 0 leaves the plain top six. With 35 the
// player follows 40 at position 7, so the top three are shown and then 6, 7 and 8. With 85 the
// player is at position 2, already inside the top six.
TEST_F(LeaderboardTest, TheFeaturedViewAlwaysShowsAPlayerWhoHasAScore) {
    for (int rank = 0; rank < 8; ++rank) Play(fmt::format("rival{}", rank), 100 - 10 * rank);
    Play("me", 0);
    EXPECT_THAT(FeaturedPositions(), ElementsAre(0, 1, 2, 3, 4, 5));
    Play("me", 35);
    EXPECT_THAT(FeaturedPositions(), ElementsAre(0, 1, 2, 6, 7, 8));
    Play("me", 85);
    EXPECT_THAT(FeaturedPositions(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(LeaderboardTest, FriendsRowsGetNamesWhichAreThenCached) {
    Play("Tessa", 90);
    Play("Bart", 50);
    std::vector<PlayFabFacebookScore> scores;
    Session().Leaderboards().FetchLeaderboardFeaturedFacebookScores("tips", [&](const auto& list) { scores = list; });
    Settle();
    ASSERT_THAT(scores,
                ElementsAre(FieldsAre(_, 90, 0, "social-Tessa", "Tessa", _), FieldsAre(_, 50, 1, _, "Bart", _)));

    Picture picture;
    Session().Profiles().FetchProfilePicture(scores[0].playFabId, 8, 8, [&](const Picture& got) { picture = got; });
    Settle();
    EXPECT_TRUE(picture);

    std::vector<std::string> names;
    // The cached name is 30 days old in the first round and 31 in the second, where the lookup
    // ends in an error. No Settle() follows, so the outcomes come within the calls.
    for (const auto& [days, id] : {std::pair{30, scores[0].playFabId}, {1, scores[0].playFabId}, {0, "../escape"}}) {
        _now = _now.AddDays(days);
        Session().Profiles().FetchProfileName(
            id, [&](const auto& name) { names.push_back(name); }, Errors(), true);
    }
    EXPECT_THAT(names, ElementsAre("Tessa"));
    EXPECT_THAT(_errors, ElementsAre("Could not find friend account info", UnsafeNameMessage));
}

// The scores come before a login and have to wait; 700 is kept over the later 300. The failed
// upload leaves it waiting, and the next run sends it.
TEST_F(LeaderboardTest, TheBestUnsentScoreIsKeptUntilALoginTakesIt) {
    for (const int score : {500, 700, 300})
        Session().Leaderboards().SubmitLeaderboardScore("tips", EncryptedInt(score));
    Faults().Always("UpdateStatistic", Fault::Fail);
    StartSync();
    EXPECT_THAT(Session().Leaderboards().PendingScores(), ElementsAre(FieldsAre("tips", EncryptedInt(700))));

    Boot();
    StartSync();
    EXPECT_THAT(Session().Leaderboards().PendingScores(), IsEmpty());
    EXPECT_THAT(FeaturedPositions(), ElementsAre(0));
}

class TrustedClockTest : public SessionTest {
protected:
    static DateTime Trusted() { return TimeCheatPreventionController::Get().GetAdjustedTime(); }
};

TEST_F(TrustedClockTest, FollowsTheServerAndStandsStillWithoutIt) {
    _deviceClockError = TimeSpan::FromDays(3);
    StartServices();
    EXPECT_EQ(Trusted(), _now);

    const DateTime left = _now;
    _runtime->SetInBackground(true);
    _now = _now.AddHours(2);
    _deviceClockError = TimeSpan::FromDays(9);
    SetOnline(false);
    _runtime->SetInBackground(false);
    Settle();
    EXPECT_EQ(Trusted(), left);

    SetOnline(true);
    // The return to the foreground asks for the time anew; until Settle() delivers it, the old
    // time stands.
    _runtime->SetInBackground(true);
    _runtime->SetInBackground(false);
    EXPECT_EQ(Trusted(), left);
    Settle();
    EXPECT_EQ(Trusted(), _now);
}

TEST_F(TrustedClockTest, AMeasurementThatArrivesInTheBackgroundIsNotUsed) {
    StartServices();
    // The short return to the foreground starts a measurement, and the game is in the background
    // again when Settle() brings the answer. The device clock's later jump of a day must not show.
    for (const bool inBackground : {true, false, true}) _runtime->SetInBackground(inBackground);
    Settle();
    _deviceClockError = TimeSpan::FromDays(1);
    EXPECT_EQ(Trusted(), _now);
}

TEST_F(TrustedClockTest, StartsWithTheFirstLoginAfterAnOfflineStart) {
    SetOnline(false);
    StartServices();
    EXPECT_FALSE(TimeCheatPreventionController::Get().IsTimeFetched());
    SetOnline(true);
    Sync().SaveAndSync();
    Settle();
    EXPECT_TRUE(TimeCheatPreventionController::Get().IsTimeFetched());
}

}  // namespace
}  // namespace Fizzwick2
