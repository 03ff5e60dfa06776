#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetKey.h"

namespace Fizzwick2 {

/// A furnishing as the map shows it.
class MapFurnishingItem : public Component {
public:
    /// A level without a sprite shows nothing.
    void SetLevel(int level);
    /// The same, springing into place.
    void Build(int level);
    /// Of its picture, in the world.
    Vec2 Middle() const;

private:
    Ref<Image> _image;
    Ref<Animator> _animator;
    std::vector<AtlasAssetKey> _levelSprites;  ///< From level 0. Their pivots line them up.

    REFLECT(MapFurnishingItem, Component, _image, _animator, _levelSprites);
};

}  // namespace Fizzwick2
