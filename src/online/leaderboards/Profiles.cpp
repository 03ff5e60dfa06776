/*
 * Finds the names and pictures of players, first in cache files and then through their Facebook
 * identity. Both kinds of request build a file name from the backend id, answer from a recent file
 * if there is one, and otherwise go through FetchIdentity, which a picture request skips when it
 * already has the Facebook id. Whatever is fetched is written to its file before the caller is
 * told, so a request made from within the callback can already use it.
 */
#include "online/leaderboards/Profiles.h"

#include <algorithm>

#include "online/CacheFile.h"
#include "online/PlayFabManager.h"
#include "online/social/FacebookManager.h"

namespace Quillbyte {
namespace {

using Platform::AccountInfo;
using Platform::FacebookInfo;

// 31 * 24 = 744 hours, that is 31 days.
constexpr TimeSpan NameLife(31 * 24, 0, 0);
constexpr const char* NoFriendAccountMessage = "Could not find friend account info";

// Empty when the id cannot serve as a file name, so callers have to test the result before using
// it.
std::optional<CacheFile> NameFile(const std::string& playFabId) {
    return CacheFile::Named("ProfileNames", playFabId, ".txt");
}

}  // namespace

void Profiles::CacheName(const std::string& playFabId, const std::string& fullName) {
    if (const auto file = NameFile(playFabId)) file->WriteBytes(fullName);
}

void Profiles::FetchProfileName(const std::string& playFabId, ResultCallback<std::string> result, ErrorCallback error,
                                bool useCacheOnly) {
    const auto file = NameFile(playFabId);
    if (!file) return Notify(error, UnsafeNameMessage);
    if (const auto name = file->ReadBytes(NameLife)) {
        _session.Print("Found recently cached name: {}", file->Name());
        return Notify(result, *name);
    }
    _session.Print("Fetching new name for: {}", playFabId);
    // A cache-only request for a friend ends here with an error instead of going to the friends
    // list.
    if (useCacheOnly && playFabId != _session.PlayFabId()) return Notify(error, NoFriendAccountMessage);

    const auto fetched = [=, this](const FacebookInfo& who) {
        file->WriteBytes(who.fullName);
        _session.Print("Fetched and saved name to cache: {}", file->Name());
        Notify(result, who.fullName);
    };
    FetchIdentity(playFabId, NoFriendAccountMessage, fetched, error);
}

// The player's own identity comes from their account info, anyone else's from the friends list. An
// id that is not on that list is reported with the caller's own message.
void Profiles::FetchIdentity(const std::string& playFabId, const char* unknownMessage,
                             ResultCallback<FacebookInfo> result, ErrorCallback error) {
    const auto fetchedAccount = [=, this](const AccountInfo& account) {
        if (!account.facebook) return _session.Print("{} does not have Facebook Info", playFabId);
        _session.Print("Retrieved account info for: {}", playFabId);
        // Called directly and not through Notify, so callers must pass a callback that is set.
        // Both do, each with a lambda.
        result(*account.facebook);
    };
    if (playFabId == _session.PlayFabId()) return _session.FetchAccountInfo(playFabId, fetchedAccount, error);

    const auto fetchedFriends = [=](const std::vector<AccountInfo>& friends) {
        const auto found = std::ranges::find(friends, playFabId, &AccountInfo::playerId);
        found == friends.end() ? Notify(error, unknownMessage) : fetchedAccount(*found);
    };
    _session.FetchFriendsList(fetchedFriends, error);
}

void Profiles::FetchProfilePicture(const std::string& playFabId, int width, int height, ResultCallback<Picture> result,
                                   ErrorCallback error) {
    FetchPicture(playFabId, "", width, height, result, error);
}

void Profiles::FetchProfilePicture(const std::shared_ptr<PlayFabFacebookScore>& socialScore, int width, int height,
                                   ResultCallback<Picture> result, ErrorCallback error) {
    // The captured shared pointer keeps the score alive until the picture arrives. The assignment
    // stores the picture and also passes it on; after an error the score's picture is unchanged.
    const auto keep = [=](const Picture& picture) { Notify(result, socialScore->picture = picture); };
    FetchPicture(socialScore->playFabId, socialScore->facebookId, width, height, keep, error);
}

void Profiles::FetchPicture(const std::string& playFabId, const std::string& facebookId, int width, int height,
                            ResultCallback<Picture> result, ErrorCallback error) {
    // The size is part of the name, so 128x128 and 64x64 pictures of one player are separate
    // files.
    const auto file = CacheFile::Named(ProfilePicturesFolder, playFabId, fmt::format("_{}x{}.png", width, height));
    if (!file) return Notify(error, UnsafeNameMessage);
    if (const Picture cached = file->ReadPicture(ProfilePictureLife)) {
        _session.Print("Found recently cached photo: {}", file->Name());
        return Notify(result, cached);
    }

    const auto downloaded = [=](const Picture& picture) {
        file->WritePicture(picture);
        Notify(result, picture);
    };
    const auto download = [=](const FacebookInfo& who) {
        // Passing a picture type selects the overload without a cache of its own, so the picture
        // is stored just once, under the backend id.
        FacebookManager::Instance()->FetchPicture(who.id, width, height, FacebookPictureType::Normal, downloaded,
                                                  error);
    };
    _session.Print("Fetching new photo for: {}", playFabId);
    // A known Facebook id saves the account or friends request. The name is left empty then, which
    // does no harm as download reads only the id.
    facebookId.empty() ? FetchIdentity(playFabId, "Could not find friend info", download, error)
                       : download({facebookId});
}

}  // namespace Quillbyte
