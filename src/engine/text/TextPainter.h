#pragma once

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace Engine {

struct TextLook {
    Brush brush;
    float outline = 0;  ///< In font sizes, as is the shadow's drop.
    float shadow = 0;
    Color outlineColor;
    int visibleLetters = -1;  ///< Negative for all.
};

/// Draws shadow, outline and letters, from glyphs made for the size at which they land on the screen.
/// `toWorld` places the lower left corner of the text's box.
void PaintText(Painter& painter, const Affine& toWorld, const ShapedText& text, const TextLayout& layout,
               const TextLook& look);

}  // namespace Engine
