#include "engine/render/InkMask.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Pixel Clear{0, 0, 0, 0}, Ink{200, 150, 100, 255}, Light{40, 30, 10, 0};

bool Inside(const ConvexPolygon& polygon, Vec2 point) {
    const auto corners = polygon.Corners();
    for (size_t i = 0, before = corners.size() - 1; i < corners.size(); before = i++) {
        const Vec2 edge = corners[i] - corners[before], toPoint = point - corners[before];
        if (edge.x * toPoint.y - edge.y * toPoint.x < -1e-4f) return false;
    }
    return !corners.empty();
}

TEST(InkMask, TheOctagonHoldsAllThatFilteringReadsOfTheInk) {
    // A disc of ink in one corner of a clear picture, and a speck of light that adds without covering.
    Bitmap picture(64, 64, Clear);
    const auto inDisc = [](int x, int y) { return (x - 20) * (x - 20) + (y - 16) * (y - 16) <= 81; };
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) picture.At(x, y) = inDisc(x, y) ? Ink : Clear;
    }
    picture.At(50, 40) = Light;
    InkMask mask(100, 80);
    mask.Write(10, 5, picture);

    // Asked of the picture less a texel all round, as a pool's border of repeated edge texels is left out.
    const ConvexPolygon all = mask.Around({11, 6, 62, 62});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (x == 0 || y == 0 || x == 63 || y == 63 || (!inDisc(x, y) && !(x == 50 && y == 40))) continue;
            // Filtering reads a texel anywhere within one texel of its middle.
            for (const Vec2& reach : {Vec2(-0.5f, -0.5f), Vec2(1.5f, -0.5f), Vec2(1.5f, 1.5f), Vec2(-0.5f, 1.5f)}) {
                EXPECT_TRUE(Inside(all, Vec2(10 + x, 5 + y) + reach)) << x << ", " << y;
            }
        }
    }
    EXPECT_FALSE(Inside(all, {12, 7})) << "the clear corner by the disc";
    EXPECT_FALSE(Inside(all, {70, 66})) << "the clear corner by the speck";

    const ConvexPolygon disc = mask.Around({11, 6, 39, 29});
    EXPECT_LT(disc.Area(), 0.85f * 22 * 22) << "cut at the corners, not the disc's square";
    EXPECT_TRUE(mask.Around({10 + 35, 5 + 2, 10, 10}).Empty()) << "nothing inked within reach";
    EXPECT_FALSE(mask.Around({10 + 48, 5 + 38, 2, 2}).Empty()) << "the speck, just beyond a corner";

    // Where nothing has been written, nothing is known to be clear; and a second write is seen at once.
    EXPECT_TRUE(Inside(mask.Around({80, 70, 10, 10}), {85, 75}));
    mask.Write(10, 5, Bitmap(64, 64, Clear));
    EXPECT_TRUE(mask.Around({11, 6, 62, 62}).Empty());
}

}  // namespace
}  // namespace Engine
