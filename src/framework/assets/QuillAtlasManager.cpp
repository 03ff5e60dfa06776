/*
 * Looks sprites up in a cache nested by bundle, atlas and name, and asks AssetLoader for the atlas
 * only on a miss.
 */
#include "framework/assets/QuillAtlasManager.h"

#include "engine/render/Sprite.h"
#include "framework/assets/AssetLoader.h"

namespace Quillbyte {

REGISTER_COMPONENT(QuillAtlasManager);

void QuillAtlasManager::SingleAwake() {
    AssetLoader::Instance()->didUnloadBundle.Add(this, &QuillAtlasManager::DidUnloadBundle);
}

Asset<Sprite> QuillAtlasManager::GetSprite(const AssetKey& atlas, std::string_view spriteName) {
    SpriteAtlasItem& sprites = _bundles[atlas.bundleName][atlas.assetName];
    // A null sprite counts as known too, so a name the atlas lacks is not searched for again.
    if (const auto known = sprites.find(spriteName); known != sprites.end()) return known->second;

    const auto loaded = AssetLoader::Instance()->GetObjectForKey<SpriteAtlas>(atlas);
    if (!loaded) {
        // Nothing is cached here, so a later call tries the atlas again.
        Log::Error("Could not find atlas {} {}", atlas.bundleName, atlas.assetName);
        return nullptr;
    }
    return sprites.emplace(spriteName, loaded->GetSprite(spriteName)).first->second;
}

}  // namespace Quillbyte
