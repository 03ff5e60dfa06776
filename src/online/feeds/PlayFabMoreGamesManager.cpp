/*
 * Turns the list of games into shared entries and adds icons to them on request. Ingest builds the
 * entries, FetchGamesList hands out the same pointers, and FetchIcon writes the picture into the
 * entry it is given, so whoever holds that entry sees the icon.
 */
#include "online/feeds/PlayFabMoreGamesManager.h"

#include "engine/render/Sprite.h"
#include "online/PlainText.h"
#include "platform/ServiceSettings.h"

namespace Quillbyte {

using Platform::ServiceSettings;

REGISTER_COMPONENT(PlayFabMoreGamesManager);

PlayFabMoreGamesManager::PlayFabMoreGamesManager()
    : FeedManager({"Games", "MoreGames", "games_config.dat"},
                  {.busy = "More Games Manager has unfinished fetch operation",
                   .inMemory = "Using loaded more games data",
                   .cached = "Found cached more games data",
                   .fetching = "Fetching new more games data"}) {}

void PlayFabMoreGamesManager::FetchGamesList(ResultCallback<std::vector<Entry>> result, ErrorCallback error) {
    FetchList([=, this] { Notify(result, _games); }, error);
}

void PlayFabMoreGamesManager::FetchIcon(const Entry& gameEntry, ResultCallback<Picture> result, ErrorCallback error) {
    // The lambda holds its own copy of the shared pointer, so the entry outlives an Ingest that
    // clears the list while the picture is on its way. Picture and sprite are both set before the
    // caller is told.
    const auto keep = [=](const Picture& picture) {
        gameEntry->icon = picture;
        gameEntry->iconSprite = Sprite::FromTexture(picture);
        Notify(result, picture);
    };
    const std::string& path = gameEntry->iconPath;
    FetchPicture(PlainText::LastSegment(path), "", ServiceSettings::Get().contentHost, path, keep, error);
}

void PlayFabMoreGamesManager::Ingest(const JsonValue& content) {
    _games.clear();
    for (const JsonValue& entry : content[StoreKey()].Objects()) {
        const PlayFabMoreGamesEntry game{.name = entry["name"].Localized(),
                                         .id = entry["id"].Text(),
                                         .description = entry["description"].Localized(),
                                         .storeURL = entry["store_url"].Text(),
                                         .iconPath = entry["icon"].ForAssetTier()};
        // Leaves out the running game, recognised by its package id, so that it does not advertise
        // itself.
        if (game.id != ServiceSettings::Get().packageId)
            _games.push_back(std::make_shared<PlayFabMoreGamesEntry>(game));
    }
}

}  // namespace Quillbyte
