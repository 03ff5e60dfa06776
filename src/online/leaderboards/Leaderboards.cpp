/*
 * Reads leaderboards from the backend and submits scores to it, keeping those that fail in a file.
 * A featured view begins with the top rows and asks for the rows around the player only if the
 * player is not among them. The Facebook variant then fetches the player's own name and the
 * friends list and joins both to the rows. Submitting writes a failed score to the pending file,
 * and resubmitting sends that file's entries through the same path. The callbacks capture this
 * object, so it has to outlive any request under way.
 */
#include "online/leaderboards/Leaderboards.h"

#include <algorithm>

#include "online/CacheFile.h"
#include "online/PlayFabManager.h"

namespace Quillbyte {

using namespace Platform;

void Leaderboards::FetchLeaderboardScores(const std::string& name, bool friendsOnly, int startPosition, int maxResults,
                                          ResultCallback<Rows> result, ErrorCallback error) {
    const std::string what = friendsOnly ? "friend leaderboard score" : "leaderboard score";
    // The message is joined by plain concatenation, so the placeholders {0} and {1} are still in
    // it when Relay receives it.
    Runtime::Use<IBackend>().GetLeaderboard(
        {name, friendsOnly, maxResults}, startPosition,
        _session.Relay("Fetched " + what, "Failed to get " + what + ": [{0}] {1}", result, error));
}

void Leaderboards::FetchLeaderboardScoresAroundPlayer(const std::string& name, bool friendsOnly, int maxResults,
                                                      ResultCallback<Rows> result, ErrorCallback error) {
    const std::string what = friendsOnly ? "friend leaderboard" : "leaderboard";
    Runtime::Use<IBackend>().GetLeaderboardAroundPlayer(
        {name, friendsOnly, maxResults},
        _session.Relay("Fetched " + what + " around player",
                       "Failed to get " + what + " score around player: [{0}] {1}", result, error));
}

void Leaderboards::FetchLeaderboardFeaturedScores(const std::string& name, bool friendsOnly,
                                                  ResultCallback<Rows> result, ErrorCallback error) {
    FetchFeatured(name, friendsOnly, {.top = 6, .around = 3, .head = 3}, result, error);
}

void Leaderboards::FetchLeaderboardFeaturedScores100(const std::string& name, bool friendsOnly,
                                                     ResultCallback<Rows> result, ErrorCallback error) {
    FetchFeatured(name, friendsOnly, {.top = 100, .around = 5, .head = 100}, result, error);
}

// Takes one request or two. With top 6, around 3 and head 3, a player further down gets the first
// 3 rows plus the 3 around them, 6 in all. With 100, 5 and 100 nothing is cut, and up to 105 rows
// go out.
void Leaderboards::FetchFeatured(const std::string& name, bool friendsOnly, FeaturedView view,
                                 ResultCallback<Rows> result, ErrorCallback error) {
    // The top rows come by value because they are shortened and extended here.
    const auto combine = [=, this](Rows top, const Rows& around) {
        const LeaderboardRow* own = OwnRow(around);
        // A row at position 0 or with value 0 counts as having no score. The top rows then go out
        // uncut and nothing is appended.
        if (own && own->position > 0 && own->value > 0) {
            _session.Print("Player score is not in the top 6");
            // The check keeps a short leaderboard as it is: resize on 2 rows with a head of 3
            // would add an empty row.
            if (std::ssize(top) > view.head) top.resize(view.head);
            top.insert(top.end(), around.begin(), around.end());
        } else {
            _session.Print("Player doesn't have a score.");
        }
        Notify(result, top);
    };
    const auto fetchedTop = [=, this](const Rows& top) {
        if (const LeaderboardRow* own = OwnRow(top); own && own->position >= 0) {
            _session.Print("Player score is in the top 6.");
            return Notify(result, top);
        }
        // The bound copy of the top rows becomes the first argument of combine, and the answer to
        // this request the second.
        FetchLeaderboardScoresAroundPlayer(name, friendsOnly, view.around, std::bind_front(combine, top), error);
    };
    _session.Print("Fetching featured leaderboard scores");
    FetchLeaderboardScores(name, friendsOnly, 0, view.top, fetchedTop, error);
}

// The pointer leads into the given rows, so it is valid only while they live and are not resized.
// It is null when the player has no row.
const LeaderboardRow* Leaderboards::OwnRow(const Rows& rows) const {
    const auto own = std::ranges::find(rows, _session.PlayFabId(), &LeaderboardRow::playerId);
    return own == rows.end() ? nullptr : &*own;
}

void Leaderboards::FetchLeaderboardFeaturedFacebookScores(const std::string& name,
                                                          ResultCallback<std::vector<PlayFabFacebookScore>> result,
                                                          ErrorCallback error) {
    // The steps run one after another because Join needs the rows, the player's name and the
    // friends together. A failure in any of the requests ends the chain at the error callback.
    const auto addFriends = [=, this](const Rows& rows, const std::string& ownName) {
        _session.FetchFriendsList([=, this](const auto& friends) { Notify(result, Join(rows, ownName, friends)); },
                                  error);
    };
    const auto addOwnName = [=, this](const Rows& rows) {
        _session.Profiles().FetchProfileName(_session.PlayFabId(), std::bind_front(addFriends, rows), error);
    };
    FetchLeaderboardFeaturedScores(name, true, addOwnName, error);
}

// Keeps the number and order of the rows. A friend who is not in the list, or has no Facebook
// identity, still gets an entry, with empty id and name.
std::vector<PlayFabFacebookScore> Leaderboards::Join(const Rows& rows, const std::string& ownName,
                                                     const std::vector<AccountInfo>& friends) const {
    std::vector<PlayFabFacebookScore> scores;
    for (const LeaderboardRow& row : rows) {
        FacebookInfo who;
        const auto known = std::ranges::find(friends, row.playerId, &AccountInfo::playerId);
        // The player's own row is tested first, so its identity comes from the session even if the
        // friends list holds the same id.
        if (row.playerId == _session.PlayFabId()) {
            who = {_session.FacebookId(), ownName};
        } else if (known != friends.end() && known->facebook) {
            who = *known->facebook;
            // Spares a later FetchProfileName for this friend a request.
            Profiles::CacheName(row.playerId, who.fullName);
        }
        scores.push_back({row.playerId, row.value, row.position, who.id, who.fullName});
    }
    return scores;
}

void Leaderboards::SubmitLeaderboardScore(const std::string& name, const EncryptedInt& score, ResultCallback<> result,
                                          ErrorCallback error) {
    // Both ways to fail end here. The score is cached before the caller hears of it, so an error
    // handler already finds it among the pending scores.
    const auto failed = [=, this](const std::string& message) {
        CacheLeaderboardScore(name, score);
        Notify(error, message);
    };
    if (!_session.IsLoggedIn()) return failed("Not Logged In");

    const std::string what = fmt::format("{} with value: {}", name, score.Value());
    _session.Print("Submitting leaderboard score: {}", what);
    Runtime::Use<IBackend>().UpdateStatistic(
        name, score.Value(),
        _session.Relay<Done>(
            "Updated player score: " + what, "Failed to update statistic: [{0}] {1}",
            [result](Done) { Notify(result); }, failed));
}

// Holds one entry per leaderboard. If 500 is pending, a new 400 leaves it alone and a new 650
// replaces it.
void Leaderboards::CacheLeaderboardScore(const std::string& name, const EncryptedInt& score) {
    auto pending = PendingScores();
    const auto entry = std::ranges::find(pending, name, &PlayFabLeaderboardEntry::leaderboardName);
    const bool isNew = entry == pending.end();
    _session.Print("{} cached entry for score name: {} value: {}", isNew ? "Adding" : "Updating", name, score.Value());
    if (isNew) {
        pending.push_back({name, score});
    } else if (score.Value() > entry->score.Value()) {
        entry->score = score;
    }
    PendingFile().WriteObject(pending);
}

void Leaderboards::ResubmitFailedScores() {
    const auto sent = PendingScores();
    // Shared, since the callbacks may run after this method has returned and all must count down
    // the same number. Only successes count: if one of three scores fails, the count stops at 1
    // and the file keeps every entry for the next call.
    const auto outstanding = std::make_shared<std::size_t>(sent.size());
    const auto accepted = [=, this] {
        if (--*outstanding > 0) return;
        // Scores that were cached in the meantime stay.
        auto pending = PendingScores();
        // Entries match on both name and score. If 500 was sent and 650 cached while it was under
        // way, the 650 differs and stays.
        std::erase_if(pending, [&](const auto& entry) { return std::ranges::count(sent, entry) > 0; });
        PendingFile().WriteObject(pending);
    };
    // Walks the copy, not the file, because a submission that fails at once rewrites the file
    // during this loop.
    for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry) {
        _session.Print("Resubmitting cached entry for score name: {} value: {}", entry->leaderboardName,
                       entry->score.Value());
        SubmitLeaderboardScore(entry->leaderboardName, entry->score, accepted);
    }
}

std::vector<PlayFabLeaderboardEntry> Leaderboards::PendingScores() const {
    using List = std::vector<PlayFabLeaderboardEntry>;
    // With nothing to read, the list is empty and a resubmission does nothing.
    return PendingFile().ReadObject<List>().value_or(List{});
}

CacheFile Leaderboards::PendingFile() const {
    return CacheFile::Named(_session.cacheDirectory, "PendingScores").value();
}

}  // namespace Quillbyte
