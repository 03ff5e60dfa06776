#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/Callbacks.h"
#include "online/leaderboards/Profiles.h"
#include "persistence/EncryptedInt.h"
#include "platform/Backend.h"

namespace Quillbyte {

class CacheFile;
class PlayFabManager;

/// A score that waits to be submitted.
struct PlayFabLeaderboardEntry {
    std::string leaderboardName;
    EncryptedInt score{0};

    bool operator==(const PlayFabLeaderboardEntry&) const = default;

    REFLECT_RECORD(PlayFabLeaderboardEntry, leaderboardName, score);
};

/// The session's leaderboards. A score that cannot be submitted is kept in a file and sent after the next login.
class Leaderboards {
public:
    using Rows = std::vector<Platform::LeaderboardRow>;

    explicit Leaderboards(PlayFabManager& session) : _session(session) {}

    void FetchLeaderboardScores(const std::string& name, bool friendsOnly, int startPosition, int maxResults,
                                ResultCallback<Rows> result, ErrorCallback error = {});
    void FetchLeaderboardScoresAroundPlayer(const std::string& name, bool friendsOnly, int maxResults,
                                            ResultCallback<Rows> result, ErrorCallback error = {});
    /// The top six, or, for a player further down, the top three and the three around the player.
    void FetchLeaderboardFeaturedScores(const std::string& name, bool friendsOnly, ResultCallback<Rows> result,
                                        ErrorCallback error = {});
    /// The top hundred, followed by the five around a player who is further down.
    void FetchLeaderboardFeaturedScores100(const std::string& name, bool friendsOnly, ResultCallback<Rows> result,
                                           ErrorCallback error = {});
    /// The featured scores among friends, with their names. A player without a social account gets no answer.
    void FetchLeaderboardFeaturedFacebookScores(const std::string& name,
                                                ResultCallback<std::vector<PlayFabFacebookScore>> result,
                                                ErrorCallback error = {});

    void SubmitLeaderboardScore(const std::string& name, const EncryptedInt& score, ResultCallback<> result = {},
                                ErrorCallback error = {});
    /// Of two scores for one leaderboard the higher is kept.
    void CacheLeaderboardScore(const std::string& name, const EncryptedInt& score);
    void ResubmitFailedScores();
    std::vector<PlayFabLeaderboardEntry> PendingScores() const;

private:
    struct FeaturedView {
        int top;
        int around;
        int head;
    };

    void FetchFeatured(const std::string& name, bool friendsOnly, FeaturedView view, ResultCallback<Rows> result,
                       ErrorCallback error);
    const Platform::LeaderboardRow* OwnRow(const Rows& rows) const;
    std::vector<PlayFabFacebookScore> Join(const Rows& rows, const std::string& ownName,
                                           const std::vector<Platform::AccountInfo>& friends) const;
    CacheFile PendingFile() const;

    PlayFabManager& _session;
};

}  // namespace Quillbyte
