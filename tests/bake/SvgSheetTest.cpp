/*
 * Checks the way from SVG text to sprites and on to atlas pages: how groups are measured and
 * trimmed, what surrounds a sprite on a page, and how mistakes are reported. Sheets go through one
 * helper, whose scale and line layout the expected numbers depend on.
 */
#include "bake/art/SvgSheet.h"

#include <gmock/gmock.h>

#include "bake/art/AtlasPacker.h"

namespace Bake {
namespace {

using Engine::Pixel;

std::vector<SpritePicture> Rasterize(const std::string& body) {
    return RasterizeSheet("<svg xmlns='http://www.w3.org/2000/svg' data-scale='2'>\n" + body + "</svg>");
}

auto Is(float x, float y, float width, float height) {
    return testing::FieldsAre(x, y, width, height);
}

TEST(SvgSheetTest, MeasuresAroundThePivotAndTrims) {
    const auto sprites = Rasterize(R"svg(
        <defs><linearGradient id='red'><stop stop-color='red'/></linearGradient>
              <rect id='bar' x='-4' y='-10' width='8' height='10' fill='url(#red)'/></defs>
        <g id='solid' transform='translate(300 200)'><use href='#bar'/></g>
        <g id='boxed' transform='translate(50,60)' data-box='-20 -20 40 40'>
            <rect width='4' height='2' fill='white' opacity='0.5'/></g>)svg");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_THAT(sprites[0].box, Is(-4, -10, 8, 10));
    EXPECT_TRUE(sprites[0].pixels.IsOpaque());
    EXPECT_EQ(sprites[0].pixels.At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_THAT(sprites[1].box, Is(-20, -20, 40, 40));
    // The box stays as authored while the ink is trimmed to the drawing plus one clear pixel, half
    // a unit, on each side: 4 by 2 becomes 5 by 3. So pixel (1, 1) is the first with colour, and
    // half-opaque white is stored premultiplied as 128.
    EXPECT_THAT(sprites[1].ink, Is(-0.5f, -0.5f, 5, 3));
    EXPECT_EQ(sprites[1].pixels.At(1, 1), (Pixel{128, 128, 128, 128}));
}

TEST(SvgSheetTest, PagesCarryEdgesOnAndWrapTiles) {
    const std::string halves = "<rect width='4' height='8' fill='red'/><rect x='4' width='4' height='8' fill='blue'/>";
    const PackedAtlas atlas =
        PackAtlas(Rasterize("<g id='plain'>" + halves + "</g><g id='tile' data-tile='true'>" + halves + "</g>"));
    // Reads the pixel just outside the sprite's left side. A plain sprite repeats its own red edge
    // there, while a tile continues with the blue of its right side.
    const auto leftOf = [&](int i) { return atlas.pages[0].At(atlas.places[i].area.x - 1, atlas.places[i].area.y); };
    EXPECT_EQ(leftOf(0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(leftOf(1), (Pixel{0, 0, 255, 255}));
}

TEST(SvgSheetTest, NamesTheLineOfAMistake) {
    // An empty complaint matches whatever message comes, so the first case checks the line alone.
    // The size in the seventh is in pixels: 9000 by 9 units at scale 2.
    const std::pair<std::string, std::string> cases[] = {
        {"<g id='b'><g></svg>", ""},
        {"<g id='a'><circle r='2'/></g>", "already used on line 2"},
        {"<g id='b'/>", "draws nothing"},
        {"<g id='b'><circle r='2' fill='url(#gone)'/></g>", "'gone'"},
        {"<g id='b' data-box='0 0 4'/>", "data-box takes 4"},
        {"<g id='b' data-box='0 0 9 9' data-slice='5 0 5 0'/>", "does not fit"},
        {"<g id='b' data-box='0 0 9000 9'/>", "18000 x 18"},
        {"<g id='b' transform='scale(2)'><circle r='2'/></g>", "translate"},
    };
    for (const auto& [mistake, complaint] : cases) {
        try {
            Rasterize("<g id='a'><circle r='4'/></g>\n" + mistake);
            ADD_FAILURE() << mistake;
        } catch (const SheetError& error) {
            EXPECT_EQ(error.line, 3) << mistake;
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint));
        }
    }
}

}  // namespace
}  // namespace Bake
