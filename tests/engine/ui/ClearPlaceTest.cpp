/*
 * Checks NearestClearPlace, which moves a group of rectangles as one to the spot nearest a wanted
 * point where none of them overlaps a kept rectangle. A table of hand-worked cases pins down exact
 * answers, then random layouts are compared with a brute-force search. The room bounds the place
 * itself, not the rectangles drawn about it, and an empty result means that no place is clear.
 */
#include "engine/ui/ClearPlace.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A bubble 100 x 40 with a portrait 40 x 80 to its left, both about her place, as the guide is drawn.
const std::vector<Rect> Guide{{{0, 0}, {100, 40}}, {{-40, -20}, {0, 60}}};

// Tries each part by itself instead of their common bounds, so a word in the notch between
// portrait and bubble does not count.
bool Overlaps(std::span<const Rect> parts, Vec2 place, std::span<const Rect> kept) {
    return std::ranges::any_of(parts, [&](const Rect& part) {
        const Rect moved{part.min + place, part.max + place};
        return std::ranges::any_of(kept, [&](const Rect& rect) { return !moved.Intersection(rect).IsEmpty(); });
    });
}

struct Case {
    const char* what;
    std::vector<Rect> kept;
    Vec2 wanted;
    std::optional<Vec2> found;
};

TEST(ClearPlace, FindsTheNearestPlaceThatOverlapsNothing) {
    const Rect room{{40, 20}, {400, 300}};
    // Flush edges count as clear: with the word's top at 60 and a bubble 40 high, y 20 is enough.
    // Wanted at {-500, 900} with nothing kept, the place is clamped to the room's corner {40,
    // 300}.
    const std::vector<Case> cases{
        {"where it is wanted, which is clear", {{{300, 200}, {320, 210}}}, {100, 100}, Vec2(100, 100)},
        {"a gap 41 high between two rows of words, narrower than any grid's step",
         {{{0, 0}, {500, 100}}, {{0, 141}, {500, 400}}},
         {100, 50},
         std::nullopt},
        {"flush above a word that lies under the bubble", {{{120, 60}, {160, 90}}}, {100, 40}, Vec2(100, 20)},
        {"a word in the notch beside the portrait and below the bubble, which neither covers",
         {{{110, 144}, {150, 158}}},
         {100, 100},
         Vec2(100, 100)},
        {"within the room, however far out it is wanted", {}, {-500, 900}, Vec2(40, 300)},
        {"nowhere, when words fill the room", {{{-100, -100}, {600, 500}}}, {100, 100}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(NearestClearPlace(Guide, each.kept, room, each.wanted), each.found) << each.what;
    }
    // The portrait is 80 high: a gap of 41 takes the bubble alone.
    const std::vector<Rect> bubble{Guide.front()};
    // The bubble is 40 high, so it fits the gap from 100 to 141 at any y from 100 to 101, and 100
    // is nearest to 50.
    EXPECT_EQ(NearestClearPlace(bubble, cases[1].kept, {{0, 0}, {400, 400}}, {100, 50}), Vec2(100, 100));
    EXPECT_EQ(NearestClearPlace(Guide, {}, {{10, 10}, {0, 0}}, {5, 5}), std::nullopt) << "a room with no place in it";
}

TEST(ClearPlace, NoNearerPlaceIsClearAmongScatteredWords) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-10, 140), y(-10, 100), width(4, 40), height(4, 24);
    const Rect room{{0, 0}, {120, 90}};
    const std::vector<Rect> parts{{{0, 0}, {30, 12}}, {{-10, -6}, {0, 18}}};
    int none = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<Rect> kept;
        for (int word = 0, words = 3 + round % 60; word < words; ++word) {
            const Vec2 at(x(random), y(random));
            kept.push_back({at, at + Vec2(width(random), height(random))});
        }
        const Vec2 wanted(x(random) - 20, y(random) - 15);
        const std::optional<Vec2> found = NearestClearPlace(parts, kept, room, wanted);
        // The edges are whole numbers, and so is every place where a nearest one may lie.
        std::optional<float> nearest;
        // Each coordinate of a nearest place is the wanted one, a room edge, or a kept edge less a
        // part's edge, so a scan of whole numbers misses none.
        for (int px = 0; px <= 120; ++px) {
            for (int py = 0; py <= 90; ++py) {
                const Vec2 place(px, py);
                if (!Overlaps(parts, place, kept))
                    nearest = std::min(nearest.value_or(INFINITY), glm::distance(place, wanted));
            }
        }
        none += !found;
        ASSERT_EQ(found.has_value(), nearest.has_value()) << "round " << round;
        if (!found) continue;
        EXPECT_TRUE(room.Contains(*found)) << "round " << round;
        EXPECT_FALSE(Overlaps(parts, *found, kept)) << "round " << round;
        // Distances are compared, not places, because two places may be equally near.
        EXPECT_NEAR(glm::distance(*found, wanted), *nearest, 1e-3f) << "round " << round;
    }
    // Both outcomes must occur often enough, or the comparison above would prove little.
    EXPECT_GT(none, 0) << "some rounds leave no clear place";
    EXPECT_LT(none, 150) << "most rounds leave one";
}

}  // namespace
}  // namespace Engine
