#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace Engine {

/// Turns styled text into glyphs, falling back across the game's fonts, with each run of right-to-left letters
/// shaped in its own direction. A font is opened when it is first needed.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    ShapedText Shape(std::span<const TextSpan> spans, Font font, std::string_view languageCode);

private:
    struct Breaks;

    /// Null if the font is missing or damaged, which is logged once.
    FontFace* Face(std::string_view file, int index = 0);
    /// `asPicture` prefers the colour emoji to any plain form of the character.
    FontFace* FaceFor(char32_t character, bool asPicture, Font font, std::string_view languageCode);
    Breaks& BreaksFor(std::string_view languageCode);

    std::map<std::pair<std::string_view, int>, std::unique_ptr<FontFace>> _faces;
    std::unique_ptr<Breaks> _breaks;
};

}  // namespace Engine
