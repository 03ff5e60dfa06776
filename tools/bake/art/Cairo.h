#pragma once

#include <functional>

#include <cairo.h>

#include "engine/render/Bitmap.h"

namespace Bake {

/// Lets `draw` paint a clear picture, and returns it.
Engine::Bitmap DrawWithCairo(int width, int height, const std::function<void(cairo_t*)>& draw);

/// Paints a bitmap stretched over a rectangle of the context's user space.
void PaintBitmap(cairo_t* cairo, Engine::Bitmap bitmap, double x, double y, double width, double height);

}  // namespace Bake
