/*
 * Declares the feed of other games and its entry type; entries are handed out as shared pointers,
 * so an icon fetched for one of them shows up for all its holders.
 */
#pragma once

#include "online/feeds/ContentFeed.h"

namespace Engine {
struct Sprite;
}

namespace Quillbyte {

struct PlayFabMoreGamesEntry {
    std::string name;
    std::string id;
    std::string description;
    std::string storeURL;
    std::string iconPath;

    /// Filled by `FetchIcon`.
    Picture icon;
    Asset<Sprite> iconSprite;
};

/// The maker's other games in this build's store.
class PlayFabMoreGamesManager : public FeedManager<PlayFabMoreGamesManager> {
public:
    using Entry = std::shared_ptr<PlayFabMoreGamesEntry>;

    PlayFabMoreGamesManager();

    void FetchGamesList(ResultCallback<std::vector<Entry>> result, ErrorCallback error = {});
    void FetchIcon(const Entry& gameEntry, ResultCallback<Picture> result, ErrorCallback error = {});

private:
    void Ingest(const JsonValue& content) override;
    bool HasContent() const override { return !_games.empty(); }

    // Replaced as a whole by Ingest; pointers that were handed out earlier keep the older entries
    // alive.
    std::vector<Entry> _games;

    REFLECT(PlayFabMoreGamesManager, FeedManager<PlayFabMoreGamesManager>);
};

}  // namespace Quillbyte
