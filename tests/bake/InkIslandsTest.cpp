/*
 * Checks how a picture is cut into rectangles around its ink, and when it is not cut at all.
 * Pictures are painted by a helper and handed over with a flag that says whether they wrap; an
 * empty result means the picture stays whole.
 */
#include "bake/art/InkIslands.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using Engine::Bitmap;
using Engine::PixelRect;

/// A clear picture with squares of ink, each given by its top left and side.
Bitmap Specks(int width, int height, std::initializer_list<PixelRect> specks) {
    Bitmap pixels(width, height);
    for (const PixelRect& speck : specks) {
        for (int y = speck.y; y < speck.y + speck.height; ++y) {
            for (int x = speck.x; x < speck.x + speck.width; ++x) pixels.At(x, y) = {9, 9, 9, 9};
        }
    }
    return pixels;
}

TEST(InkIslandsTest, FindsSpecksApartWithARimThatFilteringCannotCross) {
    // The rim is 4 pixels: the square at 10 to 16 gives 6 to 20. The speck at x 1 would start at
    // -3, so it is cut to 0 and is 7 wide.
    const Bitmap pixels = Specks(100, 80, {{10, 10, 6, 6}, {70, 60, 20, 2}, {71, 66, 3, 3}, {1, 40, 2, 2}});
    EXPECT_THAT(InkIslands(pixels, false),
                testing::ElementsAre(PixelRect{6, 6, 14, 14}, PixelRect{0, 36, 7, 10}, PixelRect{66, 56, 28, 17}))
        << "the two specks whose rims meet are one island, and one at the edge is cut off there";
}

TEST(InkIslandsTest, LeavesPicturesThatAreNotFewIslandsWhole) {
    struct Case {
        const char* what;
        Bitmap pixels;
        bool wraps;
    };
    std::vector<Case> cases;
    cases.push_back({"one blob", Specks(100, 100, {{20, 20, 30, 30}}), false});
    cases.push_back({"islands that take up most of it", Specks(40, 40, {{4, 4, 10, 30}, {24, 4, 10, 30}}), false});
    // The ink ends at row 99, so its rim would cross the edge where the tile repeats. Below, ink
    // ending at row 91 keeps its rim inside.
    cases.push_back({"a tile with ink near an edge", Specks(100, 100, {{10, 10, 6, 6}, {60, 97, 6, 2}}), true});
    Bitmap dust(200, 200);
    for (int i = 0; i < 20; ++i) dust.At(10 * i, 7 * i) = {9, 9, 9, 9};
    cases.push_back({"dust", std::move(dust), false});
    for (const Case& test : cases) EXPECT_THAT(InkIslands(test.pixels, test.wraps), testing::IsEmpty()) << test.what;

    EXPECT_THAT(InkIslands(Specks(100, 100, {{10, 10, 6, 6}, {60, 90, 6, 2}}), true), testing::SizeIs(2))
        << "a tile whose ink keeps its rim inside";
}

}  // namespace
}  // namespace Bake
