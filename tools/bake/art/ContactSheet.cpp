/*
 * Arranges sprites in rows, like words of a text, and draws them on a sheet of fixed width. LayOut
 * settles the cells before anything is drawn, since a row's floor is known only once its tallest
 * sprite has been met, and the last cell's floor gives the picture's height. The cells point at
 * the caller's sprites, which must outlive the drawing.
 */
#include "bake/art/ContactSheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/Cairo.h"

namespace Bake {
namespace {

constexpr int SheetWidth = 1600;
constexpr double Gap = 14;
constexpr double FontSize = 13;
constexpr double LetterWidth = 0.61 * FontSize;
// Room for two lines of caption, the lower with its baseline at 2.4 times the font size.
constexpr double CaptionHeight = 2.6 * FontSize;
constexpr double PivotRadius = 2.5;

struct Cell {
    const SpritePicture* sprite;
    double x, top, width, zoom;
    double floor = 0;  // The sprites of a row stand on one line.
};

std::vector<Cell> LayOut(std::span<const SpritePicture> sprites) {
    std::vector<Cell> cells;
    double x = Gap, top = Gap, floor = 0;
    for (const SpritePicture& sprite : sprites) {
        // Only shrinks: a sprite 3144 units wide fits the free 1572 at a zoom of 0.5.
        const double zoom = std::min(1.0, (SheetWidth - 2 * Gap) / sprite.box.width);
        // A name can be wider than its sprite; seven letters, about 55 units, leave room for a
        // size such as `240x180`.
        const double width = std::max(sprite.box.width * zoom, std::max<size_t>(sprite.name.size(), 7) * LetterWidth);
        if (x + width > SheetWidth) {
            x = Gap;
            top = floor + CaptionHeight + Gap;
        }
        cells.push_back({&sprite, x, top, width, zoom});
        x += width + Gap;
        floor = std::max(floor, top + sprite.box.height * zoom);
        // A taller sprite lowers the floor, so the cells already placed in this row are lowered
        // with it.
        for (auto cell = cells.rbegin(); cell != cells.rend() && cell->top == top; ++cell) cell->floor = floor;
    }
    return cells;
}

void DrawPicture(cairo_t* cairo, const Cell& cell) {
    const SheetRect box = cell.sprite->box, ink = cell.sprite->ink;
    cairo_save(cairo);
    cairo_translate(cairo, cell.x + (cell.width - box.width * cell.zoom) / 2, cell.floor - box.height * cell.zoom);
    cairo_scale(cairo, cell.zoom, cell.zoom);
    // From here on the pivot is the origin, which lets the box, the ink and the pivot's mark be
    // drawn in the sprite's own units.
    cairo_translate(cairo, -box.x, -box.y);
    cairo_set_source_rgba(cairo, 1, 1, 1, 0.08);
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_fill(cairo);
    PaintBitmap(cairo, cell.sprite->pixels, ink.x, ink.y, ink.width, ink.height);
    cairo_set_source_rgba(cairo, 0, 1, 1, 0.8);
    cairo_rectangle(cairo, -PivotRadius, -PivotRadius, 2 * PivotRadius, 2 * PivotRadius);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void DrawCaption(cairo_t* cairo, const Cell& cell, int line, const std::string& text) {
    cairo_set_source_rgba(cairo, 1, 1, 1, line == 1 ? 1 : 0.55);
    cairo_move_to(cairo, cell.x + (cell.width - text.size() * LetterWidth) / 2, cell.floor + line * 1.2 * FontSize);
    cairo_show_text(cairo, text.c_str());
}

}  // namespace

Engine::Bitmap DrawContactSheet(std::span<const SpritePicture> sprites) {
    const std::vector<Cell> cells = LayOut(sprites);
    const int height = static_cast<int>((cells.empty() ? 0 : cells.back().floor) + CaptionHeight + Gap);
    return DrawWithCairo(SheetWidth, height, [&](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 0.38, 0.34, 0.45);
        cairo_paint(cairo);
        cairo_select_font_face(cairo, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cairo, FontSize);
        for (const Cell& cell : cells) {
            DrawPicture(cairo, cell);
            DrawCaption(cairo, cell, 1, cell.sprite->name);
            DrawCaption(cairo, cell, 2, fmt::format("{:.0f}x{:.0f}", cell.sprite->box.width, cell.sprite->box.height));
        }
    });
}

}  // namespace Bake
