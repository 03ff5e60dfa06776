#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Engine {
struct Sprite;
}

namespace Quillbyte {

/// Names an asset without loading it, so that a table can list far more art than is ever in memory.
/// Content writes just the name of an atlas, a rig or a template; the bundle is looked up, and the bake checks it.
struct AssetKey {
    std::string bundleName;
    std::string assetName;

    static AssetKey FromNode(const Node& node);

    bool IsEmpty() const { return bundleName.empty() || assetName.empty(); }
    std::string ToString() const { return bundleName + "," + assetName; }
    /// A sprite of the atlas that this key names, loading its bundle first if need be. Null for an empty key.
    Asset<Sprite> GetSprite(std::string_view spriteName) const;
    /// The rig or template that this key names, loaded now if need be. Null for an empty key.
    template <class T>
    Asset<T> Get() const {
        return IsEmpty() ? nullptr : Assets::Load<T>(assetName);
    }

    bool operator==(const AssetKey&) const = default;

    REFLECT_RECORD(AssetKey, bundleName, assetName);
};

/// One sprite of an atlas, written `sheet/sprite`.
struct AtlasAssetKey : AssetKey {
    std::string spriteKey;

    static AtlasAssetKey FromNode(const Node& node);

    bool IsEmpty() const { return spriteKey.empty() || AssetKey::IsEmpty(); }
    using AssetKey::GetSprite;
    /// `image->SetSprite(key.GetSprite())`.
    Asset<Sprite> GetSprite() const { return IsEmpty() ? nullptr : GetSprite(spriteKey); }

    bool operator==(const AtlasAssetKey&) const = default;

    REFLECT(AtlasAssetKey, AssetKey, spriteKey);
};

/// A skeleton's rig, written by its name.
struct SpineAssetKey : AssetKey {
    static SpineAssetKey FromNode(const Node& node);

    REFLECT(SpineAssetKey, AssetKey);
};

}  // namespace Quillbyte
