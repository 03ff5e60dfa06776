#pragma once

#include <span>
#include <vector>

#include "bake/art/SvgSheet.h"

namespace Bake {

/// A sheet's sprites laid onto as few pages as will hold them.
struct PackedAtlas {
    struct Place {
        int page = 0;
        Engine::PixelRect area;
    };

    std::vector<Engine::Bitmap> pages;
    std::vector<Place> places;  ///< One for each sprite, in their order.
};

PackedAtlas PackAtlas(std::span<const SpritePicture> sprites);

}  // namespace Bake
