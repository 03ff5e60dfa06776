#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace Bake {

/// Rectangles, apart from one another, outside which every pixel of the picture is clear, and far enough from its
/// pixels that filtering, even from the half-size copy, carries none of them out of the rectangle. Empty unless the
/// picture is a few islands in a clear field, whose rectangles together take up much less than the picture. A picture
/// that `wraps` round, as a tile does, has none that reach its edges, as they would reach the far side too.
std::vector<Engine::PixelRect> InkIslands(const Engine::Bitmap& pixels, bool wraps);

}  // namespace Bake
