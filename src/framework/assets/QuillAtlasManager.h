#pragma once

#include <map>

#include "framework/Singleton.h"
#include "framework/assets/AssetKey.h"

namespace Quillbyte {

/// Hands out the sprites of loaded bundles, the same one each time until its bundle is unloaded.
/// AssetKey::GetSprite is the short way here, and does not need the bundle loaded.
class QuillAtlasManager : public SingletonBehaviour<QuillAtlasManager> {
public:
    /// Null if the atlas lacks the sprite, and with an error if the atlas is not loaded.
    Asset<Sprite> GetSprite(const AssetKey& atlas, std::string_view spriteName);
    Asset<Sprite> GetSprite(const AtlasAssetKey& key) { return GetSprite(key, key.spriteKey); }

private:
    using SpriteAtlasItem = std::map<std::string, Asset<Sprite>, std::less<>>;
    using AssetBundleItem = std::map<std::string, SpriteAtlasItem>;

    void SingleAwake() override;
    void DidUnloadBundle(const std::string& bundleName) { _bundles.erase(bundleName); }

    std::map<std::string, AssetBundleItem> _bundles;

    REFLECT(QuillAtlasManager, SingletonBehaviourBase);
};

}  // namespace Quillbyte
