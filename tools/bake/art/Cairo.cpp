/*
 * Lets Cairo draw straight into the memory of Engine bitmaps, although it keeps red and blue the
 * other way round. The two channels are swapped after drawing and before painting, while colours
 * stay multiplied by alpha, as Cairo has them.
 */
#include "bake/art/Cairo.h"

#include <bit>
#include <memory>
#include <utility>

namespace Bake {
namespace {

static_assert(std::endian::native == std::endian::little, "Cairo's pixels are taken to be blue, green, red, alpha");

void SwapRedAndBlue(Engine::Bitmap& bitmap) {
    for (Engine::Pixel& pixel : bitmap.Pixels()) std::swap(pixel.r, pixel.b);
}

// Borrows the bitmap's pixels, so the bitmap must outlive the surface.
auto SurfaceOver(Engine::Bitmap& bitmap) {
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4),
        cairo_surface_destroy);
}

}  // namespace

Engine::Bitmap DrawWithCairo(int width, int height, const std::function<void(cairo_t*)>& draw) {
    Engine::Bitmap bitmap(width, height);
    {
        const auto surface = SurfaceOver(bitmap);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
        draw(cairo.get());
    }
    // The context and the surface are gone by now, so no drawing is still pending.
    SwapRedAndBlue(bitmap);
    return bitmap;
}

void PaintBitmap(cairo_t* cairo, Engine::Bitmap bitmap, double x, double y, double width, double height) {
    // The bitmap is a parameter by value, so the swap stays in here.
    SwapRedAndBlue(bitmap);
    const auto surface = SurfaceOver(bitmap);
    cairo_save(cairo);
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, width / bitmap.Width(), height / bitmap.Height());
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    cairo_paint(cairo);
    // Drops the context's hold on the surface before its pixels go.
    cairo_restore(cairo);
}

}  // namespace Bake
