/*
 * Splits markup into spans of plain text with one style each. ParseRichText walks the characters
 * and hands what lies between brackets to OpenTags, which keeps stacks for colours and sizes and
 * flags for the rest; a tag that it accepts starts a new span. LiteralText swaps "<" for a
 * private-use character, which the parser turns back once the tags are read.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <boost/algorithm/string/replace.hpp>

namespace Engine {
namespace {

/// A private-use character that stands for a "<" which opens no tag.
constexpr std::string_view LiteralBracket = "\uF03C";
constexpr float SuperscriptScale = 0.6f;
constexpr float SuperscriptRise = 0.32f;
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 10;

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> ColorNames{{
    {"black", "#000000"},
    {"white", "#ffffff"},
    {"red", "#f0485e"},
    {"green", "#2e9150"},
    {"blue", "#2a72d9"},
    {"yellow", "#ffd23f"},
    {"orange", "#ff8a2b"},
    {"purple", "#9b59e8"},
}};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : ColorNames) {
        if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    // The digits must be read to the end: "#12345g" stops early and is refused.
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return std::nullopt;
    // Six digits get full opacity: "#2e9150" becomes 0x2e9150ff, whose top byte 0x2e gives red 46
    // / 255.
    if (value.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// At font size 20, "30" gives 1.5, "+4" gives 1.2, "-5" gives 0.75 and "80%" gives 0.8, before
// clamping.
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    // from_chars reads a minus sign but refuses a plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    // from_chars also accepts "inf" and "nan", hence the test for a finite number.
    if (error != std::errc() || end != value.end() || !std::isfinite(number)) return std::nullopt;
    return std::clamp(number / (percent ? 100 : fontSize) + (relative ? 1.f : 0.f), SmallestScale, LargestScale);
}

/// The tags that are open at one place in the text.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

    /// False if `tag`, given without its brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // For a tag without "=" the min keeps the start within the tag, as substr throws beyond
        // the end.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }

        if (name == "color") return closing ? Close(_colors) : Open(_colors, ReadColor(value));
        if (name == "size") return closing ? Close(_scales) : Open(_scales, ReadScale(value, _fontSize));
        // Compares the whole tag, so "b=1" is ordinary text. Flags do not nest: one closing tag
        // ends bold however often it was opened.
        bool* flag = tag == "b" ? &_bold : tag == "i" ? &_italic : tag == "sup" ? &_superscript : nullptr;
        if (flag) *flag = !closing;
        return flag != nullptr;
    }

    SpanStyle Style() const {
        SpanStyle style{.scale = _scales.empty() ? 1 : _scales.back(), .bold = _bold, .italic = _italic};
        if (!_colors.empty()) style.color = _colors.back();
        if (_superscript) {
            // Taken from the full scale before it shrinks: scale 2 gives a rise of 0.64 and then
            // becomes 1.2.
            style.rise = style.scale * SuperscriptRise;
            style.scale *= SuperscriptScale;
        }
        return style;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is still accepted, and so vanishes from the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _fontSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    bool _bold = false;
    bool _italic = false;
    bool _superscript = false;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, float fontSize) {
    OpenTags tags(fontSize);
    std::vector<TextSpan> spans(1);
    for (size_t at = 0; at < markup.size(); ++at) {
        const size_t end = markup[at] == '<' ? markup.find('>', at) : markup.npos;
        const std::string_view tag = end == markup.npos ? "" : markup.substr(at + 1, end - at - 1);
        if (tag == "br") {
            spans.back().text += '\n';
            at = end;
        } else if (!tag.empty() && tags.Apply(tag)) {
            spans.push_back({.style = tags.Style()});
            at = end;
        } else {
            // Copies only this character, so a tag further on is still found: in "<3 <b>" the
            // first bracket stays as text and the second opens bold.
            spans.back().text += markup[at];
        }
    }
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    // Done last, so that a restored "<" cannot open a tag.
    for (TextSpan& span : spans) boost::replace_all(span.text, LiteralBracket, "<");
    return spans;
}

std::string StripTags(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(markup, 1)) plain += span.text;
    return plain;
}

std::string LiteralText(std::string_view text) {
    return boost::replace_all_copy(std::string(text), "<", LiteralBracket);
}

}  // namespace Engine
