#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetKey.h"

// The ways in which a placeholder is filled with art from a bundle. Each is a record with the key of that art, and a
// Replace that is called once the bundle is loaded and says whether the placeholder counts as replaced.

namespace Quillbyte {

/// How far a copy takes over the layer of the object that it is put under.
enum class LayerCopyMode { None, CopyLayer, CopyLayerRecursive };
REFLECT_ENUM(LayerCopyMode, None, CopyLayer, CopyLayerRecursive);

/// Puts a copy of a template under an object.
struct PrefabReplacement {
    Ref<GameObject> component;
    AssetKey assetKey;
    LayerCopyMode copyMode = LayerCopyMode::None;

    bool Replace() const;

    REFLECT_RECORD(PrefabReplacement, component, assetKey, copyMode);
};

/// Gives a skeleton, in the world or on a canvas, its rig, and if they are named a skin and an animation.
struct SkeletonReplacement {
    Ref<Skeleton> component;
    SpineAssetKey assetKey;
    std::string initialSkin;
    std::string initialAnimation;
    bool loop = false;

    bool Replace() const;

    REFLECT_RECORD(SkeletonReplacement, component, assetKey, initialSkin, initialAnimation, loop);
};

/// Gives a sprite renderer, a sprite mask or an image its sprite.
template <class Target>
struct SpriteReplacement {
    Ref<Target> component;
    AtlasAssetKey assetKey;

    bool Replace() const {
        component->SetSprite(assetKey.GetSprite());
        return true;
    }

    REFLECT_RECORD(SpriteReplacement, component, assetKey);
};

/// Gives several of those their sprites from one atlas.
template <class Target>
struct AtlasReplacement {
    struct GroupReplacerListItem {
        Ref<Target> component;
        std::string key;

        REFLECT_RECORD(GroupReplacerListItem, component, key);
    };

    std::vector<GroupReplacerListItem> replaceItems;
    AssetKey assetKey;

    bool Replace() const {
        for (const auto& [component, key] : replaceItems) component->SetSprite(assetKey.GetSprite(key));
        return true;
    }

    REFLECT_RECORD(AtlasReplacement, replaceItems, assetKey);
};

}  // namespace Quillbyte
