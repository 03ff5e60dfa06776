/*
 * Asks the backend for an announced version and shows a window only if that version is newer than
 * the running one. Every other outcome of the request ends in DidPressClose, which unloads the
 * scene. The picture is fetched in a routine of its own, from the cache if possible and otherwise
 * from the content host, so the window does not wait for it. Until DidLoadImage runs, the
 * placeholder stays.
 */
#include "screens/sync/VersionUpdateUIRoot.h"

#include <charconv>

#include "commerce/AppConstants.h"
#include "engine/core/Application.h"
#include "framework/NetworkManager.h"
#include "framework/QuillManager.h"
#include "online/CacheFile.h"
#include "online/JsonValue.h"
#include "online/PlayFabManager.h"
#include "online/PlayFabSyncManager.h"
#include "platform/ServiceSettings.h"

namespace Fizzwick2 {
namespace {

constexpr const char* PLAYFAB_TITLE_DATA_KEY = "MiscTest";
constexpr const char* UPDATE_CACHE_FOLDER = "Update";
constexpr const char* ServerFolder = "/cdn/fizzwick2/update/";
// Eight days, given as 192 hours.
constexpr TimeSpan ImageCacheDuration(8 * 24, 0, 0);

/// Empty for anything but numbers with dots between them.
std::vector<unsigned> NumbersOf(std::string_view version) {
    std::vector<unsigned> numbers;
    const char* const end = version.data() + version.size();
    for (const char* next = version.data();; ++next) {
        // The new element starts at zero and is parsed in place. "1.10" gives {1, 10}, while "",
        // "1..2", "1." and "1.2b" give an empty list, as does a number too large for unsigned.
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc() || (stop != end && *stop != '.')) return {};
        if (stop == end) return numbers;
        // Leaves next on the dot, which the loop's increment then skips.
        next = stop;
    }
}

}  // namespace

REGISTER_COMPONENT(VersionUpdateUIRoot);

bool VersionUpdateUIRoot::CompareVersions(std::string_view announced, std::string_view installed) {
    const auto theirs = NumbersOf(announced);
    auto ours = NumbersOf(installed);
    // The installed version is cut or padded with zeros to the announced length. Announced "1.2"
    // is thus not newer than "1.2.5", but "1.2.1" is newer than "1.2". An unreadable announcement
    // leaves two empty lists, which compare as equal.
    ours.resize(theirs.size());
    return theirs > ours;
}

Routine VersionUpdateUIRoot::InitializeRoutine() {
    PlayFabManager::Instance()->FetchTitleData({PLAYFAB_TITLE_DATA_KEY}, Bind(this, &VersionUpdateUIRoot::FetchSuccess),
                                               Bind(this, &VersionUpdateUIRoot::DidPressClose));
    co_return;
}

void VersionUpdateUIRoot::FetchSuccess(const Platform::TextMap& titleData) {
    const auto entry = titleData.find(PLAYFAB_TITLE_DATA_KEY);
    if (entry == titleData.end()) return DidPressClose();
    const JsonValue announcement = JsonValue::Parse(entry->second)["game_version_android"];
    if (!CompareVersions(announcement["version"].Text(), Application::Version())) return DidPressClose();

    if (std::string link = announcement["image"].ForAssetTier(); !link.empty())
        StartRoutine(FetchImage(std::move(link)));
    _versionHandlerFrame->Show();
    QuillManager::RegisterSequenceWindow(this);
}

Routine VersionUpdateUIRoot::FetchImage(std::string link) {
    // Without a slash, rfind gives npos and adding one wraps to 0, so the whole link becomes the
    // name. Links that end in the same file name share a cache entry.
    const auto file = CacheFile::Named(UPDATE_CACHE_FOLDER, link.substr(link.rfind('/') + 1));
    if (!file) co_return;
    if (const Picture cached = file->ReadPicture(ImageCacheDuration)) co_return DidLoadImage(cached);
    if (!PlayFabSyncManager::Instance()->IsOnline()) co_return;

    _rotator->SetActive(true);
    const std::string address = Platform::ServiceSettings::Get().contentHost + ServerFolder + link;
    // The captures by reference hold because the routine, and with it the file, waits here for the
    // fetch.
    co_await NetworkManager::FetchTextureFromWeb(address, [&](const Picture& picture) {
        if (!picture) return;
        file->WritePicture(picture);
        DidLoadImage(picture);
    });
    // Reached with or without a picture, so a failed download does not leave the rotator on.
    _rotator->SetActive(false);
}

void VersionUpdateUIRoot::DidLoadImage(const Picture& picture) {
    _image->SetSprite(Sprite::FromTexture(picture));
    _image->Owner()->SetActive(true);
    _placeholder->SetActive(false);
}

void VersionUpdateUIRoot::DidPressUpdate() {
    AppConstants::OpenRateGame();
}

void VersionUpdateUIRoot::DidPressClose() {
    // Several paths lead here, and the flag lets only the first one schedule the unloading.
    if (std::exchange(_isClosing, true)) return;
    // Only this scene: by now the player may have opened another over it.
    EndFramePromise().Then(this, [] { UnloadScenePromise(SceneType::VersionUpdateUI); });
}

bool VersionUpdateUIRoot::TryCloseWindow() {
    DidPressClose();
    return true;
}

}  // namespace Fizzwick2
