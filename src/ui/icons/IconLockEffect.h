#pragma once

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class IconFilterMode { None, Unbought, Locked };

/// Shows an item's portrait as it is, in sepia while it is not bought, or as a silhouette while it is locked.
class IconLockEffect : public Component {
public:
    /// At the sprite's own size.
    void SetSprite(Asset<Sprite> sprite);
    void SetFilter(IconFilterMode mode);

private:
    Ref<Image> _image;

    REFLECT(IconLockEffect, Component, _image);
};

}  // namespace Fizzwick2
