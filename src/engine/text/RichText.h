#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// How the tags around a stretch of text make it look.
struct SpanStyle {
    std::optional<Color> color;
    float scale = 1;  ///< Of the label's font size.
    float rise = 0;   ///< Above the baseline, in font sizes.
    bool bold = false;
    bool italic = false;
};

struct TextSpan {
    std::string text;
    SpanStyle style;
};

/// Reads `<color=#rrggbb[aa]>`, `<size=30|+4|80%>`, `<b>`, `<i>`, `<sup>` and `<br>`. A tag that is never closed lasts
/// to the end; anything else between angle brackets is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view markup, float fontSize);

/// What a reader sees of `markup`.
std::string StripTags(std::string_view markup);

/// Makes outside text, such as a player's name, safe to put into markup: it shows as typed and opens no tag. The result
/// has as many letters as `text` and no "<", so it also survives code that cuts markup up or scans it for tags.
std::string LiteralText(std::string_view text);

}  // namespace Engine
