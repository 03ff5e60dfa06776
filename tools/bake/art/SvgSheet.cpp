/*
 * Cuts an SVG drawing into sprites, one for each group with an id directly under the root, and
 * renders them with librsvg. Sheet parses the text with libxml2, rewrites costly opacities and
 * indexes the ids; only then can Rasterize build a small document for a group from its markup, the
 * definitions it refers to and the sheet's styles. SpriteDocument measures and draws that
 * document, and the result is cropped to what is worth keeping. The indexed ids are views into the
 * parsed tree, which must outlive them. A sheet that is refused ends in a SheetError with a line.
 */
#include "bake/art/SvgSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include "bake/art/Cairo.h"

namespace Bake {
namespace {

using Engine::Bitmap;
using Engine::PixelRect;

// Pixels for a unit: 40 units become 60 pixels.
constexpr float DefaultScale = 1.5f;
constexpr int LargestSide = 4088;   // Every OpenGL ES 3 phone worth the name takes 4096, and a border is added.
constexpr float BlurMargin = 0.2f;  // Of the bounds, which librsvg measures without the spread of filters.

std::string_view Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// An absent attribute and an empty one both come out as empty text.
std::string_view Value(const xmlAttr* attribute) {
    return attribute && attribute->children ? Text(attribute->children->content) : "";
}

std::string_view Attribute(const xmlNode* node, const char* name) {
    return Value(xmlHasProp(node, BAD_CAST name));
}

template <class... Args>
[[noreturn]] void Refuse(const xmlNode* node, fmt::format_string<Args...> format, Args&&... args) {
    throw SheetError(static_cast<int>(xmlGetLineNo(node)), fmt::format(format, std::forward<Args>(args)...));
}

template <class Visit>
void ForEachElement(xmlNode* node, const Visit& visit) {
    visit(node);
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        ForEachElement(child, visit);
    }
}

// Returns nothing if the attribute is absent or empty. Commas count as blanks, so `0,0 40 30` is
// four numbers.
template <size_t Count>
std::optional<std::array<float, Count>> Numbers(const xmlNode* node, const char* name) {
    std::string text(Attribute(node, name));
    if (text.empty()) return std::nullopt;
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    // Too few numbers put the stream in a failed state; too many leave something to read into
    // `rest`.
    if (std::string rest; !in || in >> rest) Refuse(node, "{} takes {} number(s), not '{}'", name, Count, text);
    return numbers;
}

/// The id that an attribute points at, if any.
std::string_view ReferencedId(const xmlAttr* attribute) {
    std::string_view value = Value(attribute);
    // A reference that leads out of the sheet, without a `#`, yields nothing to look up.
    if (Text(attribute->name) == "href") return value.starts_with('#') ? value.substr(1) : "";
    const size_t start = value.find("url(#");
    if (start == value.npos) return "";
    // `url(#sky)` is cut down to `sky)` here and to `sky` by the next line.
    value.remove_prefix(start + 5);
    return value.substr(0, value.find(')'));
}

// Errs towards yes: a style or a class may set a stroke, and a shape in `defs` may get one from
// whatever uses it.
bool MayInheritStroke(const xmlNode* node) {
    for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
        if (Text(node->name) == "defs") return true;
        for (const char* name : {"stroke", "style", "class"}) {
            if (!Attribute(node, name).empty()) return true;
        }
    }
    return false;
}

/// librsvg gives each element with an `opacity` a buffer as large as the whole picture. A shape with a single paint
/// looks the same with the opacity moved onto that paint, and a busy background draws many times faster.
void MoveOpacityOntoPaint(xmlNode* node) {
    static const std::set<std::string_view> Shapes = {"path", "rect", "circle", "ellipse", "polygon", "polyline"};
    // A copy, since removing the attribute frees the text that a view would point at.
    const std::string opacity(Attribute(node, "opacity"));
    if (opacity.empty() || !Shapes.contains(Text(node->name))) return;
    // With both a fill and a stroke, the one would show through the other where they overlap, so a
    // shape that may have both keeps its opacity.
    const char* paint = Attribute(node, "fill") == "none" ? "stroke-opacity"
                        : MayInheritStroke(node)          ? nullptr
                                                          : "fill-opacity";
    // A paint with an opacity of its own would need the two multiplied, so it is left alone too.
    if (!paint || !Attribute(node, paint).empty()) return;
    xmlUnsetProp(node, BAD_CAST "opacity");
    xmlSetProp(node, BAD_CAST paint, BAD_CAST opacity.c_str());
}

std::string Markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return std::string(Text(xmlBufferContent(buffer.get())));
}

/// One sprite with just the definitions it uses: a document of its own, so that it costs no more in a big sheet.
class SpriteDocument {
public:
    SpriteDocument(const xmlNode* group, std::string body) : _group(group), _body(std::move(body)) {}

    SheetRect Measure() const {
        // A viewport of 1 by 1 over a view of 1 by 1 makes the measured numbers plain units.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(Open({0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr, nullptr);
        const bool blurred = _body.find("<filter") != _body.npos;
        const double margin = 2 + (blurred ? BlurMargin * std::max(ink.width, ink.height) : 0);
        // Even units are whole pixels at the usual scales, which keeps straight edges sharp.
        const auto even = [](double value) { return static_cast<float>(2 * std::floor(value / 2)); };
        // Rounding down loses less than 2 from the start and less than 2 from the size, which the
        // extra 4 makes up. Ink from -10.3 with a width of 20.6 gives -14 and 28, so the area ends
        // at 14, beyond the ink's 10.3.
        return {even(ink.x - margin), even(ink.y - margin), even(ink.width + 2 * margin + 4),
                even(ink.height + 2 * margin + 4)};
    }

    Bitmap Draw(SheetRect area, float scale) const {
        // A tiny area still gets one pixel. 40.4 units at a scale of 1.5 are rounded from 60.6 to
        // 61 pixels, and the `preserveAspectRatio` in Open lets the drawing stretch to fill them.
        const int width = std::max(1, static_cast<int>(std::lround(area.width * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(area.height * scale)));
        if (std::max(width, height) > LargestSide) {
            Refuse(_group, "the sprite would be {} x {} pixels, and the most is {}: give it a data-box or a data-scale",
                   width, height, LargestSide);
        }
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        return DrawWithCairo(width, height, [&](cairo_t* cairo) {
            if (!rsvg_handle_render_document(Open(area).get(), cairo, &viewport, nullptr)) {
                Refuse(_group, "the sprite cannot be drawn");
            }
        });
    }

private:
    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

    Handle Open(SheetRect view) const {
        // The namespaces are declared here because markup cut out of the sheet does not repeat
        // those that its ancestors declare.
        const std::string svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                        view.x, view.y, view.width, view.height, _body);
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr),
                      g_object_unref);
        if (!handle) Refuse(_group, "the sprite is not valid SVG");
        return handle;
    }

    const xmlNode* _group;
    std::string _body;
};

SheetRect Within(SheetRect area, const Bitmap& pixels, PixelRect part) {
    // Divides by the real pixel counts and not by the scale, as Draw rounds them.
    const float unitX = area.width / pixels.Width(), unitY = area.height / pixels.Height();
    return {area.x + part.x * unitX, area.y + part.y * unitY, part.width * unitX, part.height * unitY};
}

/// A clear pixel all round gives a turned sprite a smooth edge.
PixelRect WithClearEdge(PixelRect ink, const Bitmap& pixels) {
    // Held within the picture, so ink that touches a side gets no clear pixel there.
    const int left = std::max(0, ink.x - 1), top = std::max(0, ink.y - 1);
    return {left, top, std::min(pixels.Width(), ink.x + ink.width + 1) - left,
            std::min(pixels.Height(), ink.y + ink.height + 1) - top};
}

class Sheet {
public:
    explicit Sheet(std::string_view svg) {
        xmlInitParser();
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                                  xmlFreeParserCtxt);
        // XML_PARSE_BIG_LINES keeps line numbers beyond 65535 usable in errors, and
        // XML_PARSE_NONET keeps the parser off the network.
        _document.reset(xmlCtxtReadMemory(parser.get(), svg.data(), static_cast<int>(svg.size()), nullptr, "UTF-8",
                                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_BIG_LINES));
        if (!_document) {
            const xmlError* error = xmlCtxtGetLastError(parser.get());
            const std::string message = error && error->message ? error->message : "the file is empty";
            throw SheetError(error ? error->line : 1, message.substr(0, message.find('\n')));
        }
        _root = xmlDocGetRootElement(_document.get());
        ForEachElement(_root, [&](xmlNode* node) { Index(node); });
    }

    std::vector<SpritePicture> Rasterize() const {
        std::vector<SpritePicture> sprites;
        for (xmlNode* node = xmlFirstElementChild(_root); node; node = xmlNextElementSibling(node)) {
            if (IsSprite(node)) sprites.push_back(Rasterize(node));
        }
        if (sprites.empty()) Refuse(_root, "the sheet has no sprite: no <g id=\"...\"> lies directly under the root");
        return sprites;
    }

private:
    bool IsSprite(const xmlNode* node) const {
        return node->parent == _root && Text(node->name) == "g" && !Attribute(node, "id").empty();
    }

    void Index(xmlNode* node) {
        MoveOpacityOntoPaint(node);
        if (Text(node->name) == "style") _styles += Markup(node);
        const std::string_view id = Attribute(node, "id");
        if (id.empty()) return;
        // A drawing that is repeated repeats its clip paths and gradients, which is harmless while they are alike.
        const auto [first, isNew] = _ids.emplace(id, node);
        // A sprite's id must not have been met before it; other ids may repeat with the same
        // markup, and lookups then find the first.
        if (!isNew && (IsSprite(node) || Markup(first->second) != Markup(node))) {
            Refuse(node, "the id '{}' is already used on line {}", id, xmlGetLineNo(first->second));
        }
    }

    void GatherDefinitions(xmlNode* user, std::set<const xmlNode*>& included, std::string& markup) const {
        // What lies inside the user is already in its markup, so the ids there count as included
        // before references are followed.
        ForEachElement(user, [&](xmlNode* node) {
            if (xmlHasProp(node, BAD_CAST "id")) included.insert(node);
        });
        ForEachElement(user, [&](xmlNode* node) {
            for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
                const std::string_view id = ReferencedId(attribute);
                if (id.empty()) continue;
                const auto found = _ids.find(id);
                if (found == _ids.end()) Refuse(node, "nothing in the sheet has the id '{}'", id);
                if (included.contains(found->second)) continue;
                markup += Markup(found->second);
                // The first pass of this call marks the definition itself as included, so a circle
                // of references ends, and a gradient shared by two shapes is copied once.
                GatherDefinitions(found->second, included, markup);
            }
        });
    }

    SpriteDocument DocumentOf(xmlNode* group) const {
        const std::string transform(Attribute(group, "transform"));
        float x = 0, y = 0;
        // One number is enough: `translate(100)` leaves y at 0. Whatever follows it, such as a
        // rotation, stays in force, as only the translation is undone below.
        if (!transform.empty() && std::sscanf(transform.c_str(), " translate(%f%*[ ,]%f", &x, &y) < 1) {
            Refuse(group, "a sprite's transform starts with translate(x y), which places its pivot");
        }
        std::set<const xmlNode*> included;
        // Every sprite gets all the styles, as these are not reached through ids.
        std::string definitions = _styles;
        GatherDefinitions(group, included, definitions);
        return {group, fmt::format(R"svg(<defs>{}</defs><g transform="translate({} {})">{}</g>)svg", definitions, -x,
                                   -y, Markup(group))};
    }

    SpritePicture Rasterize(xmlNode* group) const {
        const auto box = Numbers<4>(group, "data-box");
        const auto slice = Numbers<4>(group, "data-slice");
        const float scale = Numbers<1>(group, "data-scale")
                                .value_or(Numbers<1>(_root, "data-scale").value_or(std::array{DefaultScale}))[0];
        if (scale <= 0) Refuse(group, "data-scale must be above 0");
        if (box && ((*box)[2] <= 0 || (*box)[3] <= 0)) Refuse(group, "data-box needs a width and a height above 0");

        SpritePicture sprite{.name = std::string(Attribute(group, "id")),
                             .slice = slice.value_or(std::array<float, 4>{}),
                             .tile = Attribute(group, "data-tile") == "true"};
        const SpriteDocument document = DocumentOf(group);
        // Both areas are measured from the pivot, which DocumentOf has moved to the origin.
        const SheetRect area = box ? SheetRect{(*box)[0], (*box)[1], (*box)[2], (*box)[3]} : document.Measure();
        const Bitmap pixels = document.Draw(area, scale);
        const PixelRect ink = pixels.InkBounds();
        if (ink.Empty() && !box) Refuse(group, "'{}' draws nothing; a blank sprite needs a data-box", sprite.name);

        const PixelRect whole = box ? PixelRect{0, 0, pixels.Width(), pixels.Height()} : ink;
        // Sliced sprites, tiles and wholly opaque pictures keep their exact edges; a clear rim
        // would open gaps between tiles.
        const bool keepWhole = slice || sprite.tile || pixels.Cropped(whole).IsOpaque();
        const PixelRect kept = keepWhole ? whole : WithClearEdge(ink, pixels);
        sprite.box = box ? area : Within(area, pixels, whole);
        // `ink` is the rectangle that the kept pixels cover, and the two must match. It can be
        // smaller than a given data-box, or a pixel larger all round than a box taken from the
        // ink.
        sprite.ink = keepWhole ? sprite.box : Within(area, pixels, kept);
        sprite.pixels = pixels.Cropped(kept);

        const auto [left, top, right, bottom] = sprite.slice;
        // In units: with a box 40 wide, 25 on the left and 20 on the right are refused.
        if (std::ranges::min(sprite.slice) < 0 || left + right > sprite.box.width || top + bottom > sprite.box.height) {
            Refuse(group, "data-slice does not fit in '{}', which is {} x {}", sprite.name, sprite.box.width,
                   sprite.box.height);
        }
        return sprite;
    }

    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document{nullptr, xmlFreeDoc};
    xmlNode* _root = nullptr;
    std::map<std::string_view, xmlNode*> _ids;
    std::string _styles;
};

}  // namespace

std::vector<SpritePicture> RasterizeSheet(std::string_view svg) {
    return Sheet(svg).Rasterize();
}

}  // namespace Bake
