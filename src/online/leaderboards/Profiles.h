#pragma once

#include <memory>
#include <string>

#include "online/Callbacks.h"
#include "platform/Backend.h"

namespace Quillbyte {

class CacheFile;
class PlayFabManager;

/// A leaderboard row with the social identity behind it, where that is known.
struct PlayFabFacebookScore {
    std::string playFabId;
    int score = 0;
    int position = 0;
    std::string facebookId;
    std::string fullName;
    Picture picture;
};

/// The social names and pictures of the player and their friends, by backend id, through a file cache.
/// A request about an account that has no social identity is never answered.
class Profiles {
public:
    explicit Profiles(PlayFabManager& session) : _session(session) {}

    /// With `useCacheOnly` only the player's own name is asked for anew.
    void FetchProfileName(const std::string& playFabId, ResultCallback<std::string> result, ErrorCallback error = {},
                          bool useCacheOnly = false);
    void FetchProfilePicture(const std::string& playFabId, int width, int height, ResultCallback<Picture> result,
                             ErrorCallback error = {});
    /// Also keeps the picture in the score.
    void FetchProfilePicture(const std::shared_ptr<PlayFabFacebookScore>& socialScore, int width, int height,
                             ResultCallback<Picture> result, ErrorCallback error = {});

    static void CacheName(const std::string& playFabId, const std::string& fullName);

private:
    void FetchIdentity(const std::string& playFabId, const char* unknownMessage,
                       ResultCallback<Platform::FacebookInfo> result, ErrorCallback error);
    /// An empty `facebookId` is looked up if the cache has no picture.
    void FetchPicture(const std::string& playFabId, const std::string& facebookId, int width, int height,
                      ResultCallback<Picture> result, ErrorCallback error);

    PlayFabManager& _session;
};

}  // namespace Quillbyte
