#pragma once

#include <span>

#include "bake/art/SvgSheet.h"

namespace Bake {

/// All the sprites in one picture, each over its name and size with its box and pivot marked, to be judged by eye.
Engine::Bitmap DrawContactSheet(std::span<const SpritePicture> sprites);

}  // namespace Bake
