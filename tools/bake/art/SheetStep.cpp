/*
 * Bakes SVG sheets into packed pages with a description, and offers a command that draws a sheet
 * for viewing. A job rasterizes its sheet, packs the pictures onto pages, then puts out the
 * description followed by the pages; pictures and places share their order, and a place's page
 * number is the index of its page, so none of these may be reordered alone. Sprites come with y
 * pointing down, and the description turns their rectangles to y up, except the areas, which stay
 * in page pixels.
 */
#include "bake/Step.h"
#include "bake/Yaml.h"
#include "bake/art/AtlasPacker.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/InkIslands.h"
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"

namespace Bake {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr int RecipeVersion = 3;
/// A solid core smaller than this share of its sprite is not worth drawing apart.
constexpr float SmallestSolidShare = 0.25f;

template <class T>
Node Scalar(const T& value) {
    return Node(fmt::to_string(value));
}

template <class... T>
Node List(const T&... values) {
    Node list(Node::Kind::List);
    (list.Append(Scalar(values)), ...);
    return list;
}

// The lower edge becomes the origin: y -10 with height 30 spans -10 to 20 downwards, which is -20
// to 10 upwards.
Node WithYUp(SheetRect rect) {
    return List(rect.x, -rect.y - rect.height, rect.width, rect.height);
}

std::vector<SpritePicture> ReadSheet(const fs::path& file) {
    try {
        return RasterizeSheet(ReadFile(file));
    } catch (const SheetError& error) {
        // A SheetError knows only its line; the file's name is added here.
        throw ContentError(error.what(), {std::make_shared<std::string>(DisplayName(file)), error.line});
    }
}

/// The largest upright rectangle of wholly opaque pixels, found row by row from the heights of the opaque columns.
PixelRect LargestOpaqueRect(const Bitmap& pixels) {
    const int width = pixels.Width();
    // The extra column stays at height 0 and so closes the rectangles still open at the right
    // edge.
    std::vector<int> heights(width + 1, 0);
    // Columns whose heights grow from left to right, each standing for a rectangle that may still
    // widen.
    std::vector<int> rising;
    PixelRect best;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < width; ++x) heights[x] = pixels.At(x, y).a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // With heights 2, 3, 1, the third column closes the 3 with an area of 3, then the 2,
            // which reaches over both columns, with an area of 4.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // The nearest column still listed is lower, so the rectangle begins just after it.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.width * best.height) best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// Pixels of the ink, in its units.
SheetRect InInk(const SpritePicture& picture, const PixelRect& rect) {
    // With 60 pixels over 40 units, a pixel is two thirds of a unit, and a part 30 pixels wide
    // becomes 20 units.
    const float across = picture.ink.width / static_cast<float>(picture.pixels.Width());
    const float down = picture.ink.height / static_cast<float>(picture.pixels.Height());
    return {picture.ink.x + static_cast<float>(rect.x) * across, picture.ink.y + static_cast<float>(rect.y) * down,
            static_cast<float>(rect.width) * across, static_cast<float>(rect.height) * down};
}

/// The part of the ink where every pixel is opaque, in the ink's units; empty if it is small.
SheetRect SolidPart(const SpritePicture& picture) {
    const Bitmap& pixels = picture.pixels;
    const PixelRect solid = LargestOpaqueRect(pixels);
    // A picture of 100 by 100 needs a solid core of at least 2500 pixels.
    if (pixels.Width() == 0 || static_cast<float>(solid.width * solid.height) <
                                   SmallestSolidShare * static_cast<float>(pixels.Width() * pixels.Height())) {
        return {};
    }
    return InInk(picture, solid);
}

Node Islands(const SpritePicture& picture) {
    Node islands(Node::Kind::List);
    for (const PixelRect& island : InkIslands(picture.pixels, picture.tile)) {
        islands.Append(WithYUp(InInk(picture, island)));
    }
    return islands;
}

/// What SpriteAtlas::Load reads.
Node Describe(const std::vector<SpritePicture>& pictures, const PackedAtlas& atlas) {
    Node pages(Node::Kind::List);
    for (const Bitmap& page : atlas.pages) pages.Append(List(page.Width(), page.Height()));

    Node sprites(Node::Kind::Map);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SpritePicture& picture = pictures[i];
        const auto [page, area] = atlas.places[i];
        // RasterizeSheet refuses a second sprite with the same id, so no entry overwrites another
        // here.
        Node& sprite = sprites.Set(picture.name, Node(Node::Kind::Map));
        sprite.Set("page", Scalar(page));
        sprite.Set("area", List(area.x, area.y, area.width, area.height));
        sprite.Set("box", WithYUp(picture.box));
        sprite.Set("ink", WithYUp(picture.ink));
        sprite.Set("border", List(picture.slice[0], picture.slice[1], picture.slice[2], picture.slice[3]));
        sprite.Set("tile", Scalar(picture.tile));
        sprite.Set("opaque", Scalar(picture.pixels.IsOpaque()));
        sprite.Set("solid", WithYUp(SolidPart(picture)));
        sprite.Set("islands", Islands(picture));
    }

    Node description(Node::Kind::Map);
    description.Set("pages", std::move(pages));
    description.Set("sprites", std::move(sprites));
    return description;
}

std::vector<Output> BakeSheet(const fs::path& file, const std::string& bundle) {
    // A name without a folder leaves the bundle empty, which is refused.
    Require(!bundle.empty(), "{} must lie in a folder that names its bundle", DisplayName(file));
    const std::vector<SpritePicture> pictures = ReadSheet(file);
    const PackedAtlas atlas = PackAtlas(pictures);
    const std::string entry = fmt::format("{}/{}", SpriteAtlas::Kind, file.stem().string());
    std::vector<Output> outputs{{bundle, entry, Describe(pictures, atlas).Encode()}};
    for (int page = 0; page < std::ssize(atlas.pages); ++page) {
        outputs.push_back({bundle, entry + SpriteAtlas::PageSuffix(page), atlas.pages[page].Pack()});
    }
    return outputs;
}

const Step Sheets([](const Content& content) {
    std::vector<Job> jobs;
    for (const fs::path& file : content.Files("art", ".svg")) {
        const std::string name = content.NameOf(file, "art");
        // The name is part of the recipe text, as the bundle comes from its folder.
        jobs.push_back({DisplayName(file), {file}, fmt::format("sheet {} {}", RecipeVersion, name), [=] {
                            return BakeSheet(file, fs::path(name).parent_path().generic_string());
                        }});
    }
    return jobs;
});

const Command::Registration SheetCommand({
    "sheet",
    {"FILE.svg", "OUT.png"},
    "Draws the sprites of a sheet, with their names, into one picture",
    [](const std::vector<std::string>& arguments) {
        WriteFileAtomically(fs::absolute(arguments[1]), DrawContactSheet(ReadSheet(arguments[0])).EncodePng());
    },
});

}  // namespace
}  // namespace Bake
