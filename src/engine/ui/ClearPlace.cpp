#include "engine/ui/ClearPlace.h"

#include <vector>

namespace Engine {
namespace {

/// The places, open at their edges, where a part would overlap something kept.
std::vector<Rect> Blocked(std::span<const Rect> parts, std::span<const Rect> kept, const Rect& room) {
    std::vector<Rect> blocked;
    for (const Rect& part : parts) {
        for (const Rect& rect : kept) {
            const Rect places{rect.min - part.max, rect.max - part.min};
            if (!places.IsEmpty() && !room.Intersection(places).IsEmpty()) blocked.push_back(places);
        }
    }
    return blocked;
}

/// Of the points of `span` outside every open one of `blocked`, sorted by where they begin, the nearest `wanted`.
std::optional<float> NearestFree(std::vector<std::pair<float, float>>& blocked, float wanted, float from, float to) {
    std::ranges::sort(blocked);
    std::optional<float> nearest;
    const auto consider = [&](float free) {
        if (!nearest || std::abs(free - wanted) < std::abs(*nearest - wanted)) nearest = free;
    };
    float freeFrom = from;  // Where the stretch that is free now begins.
    for (const auto& [begin, end] : blocked) {
        if (begin >= freeFrom) consider(std::clamp(wanted, freeFrom, std::min(begin, to)));
        freeFrom = std::max(freeFrom, end);
        if (freeFrom > to) return nearest;
    }
    consider(std::clamp(wanted, freeFrom, to));
    return nearest;
}

}  // namespace

std::optional<Vec2> NearestClearPlace(std::span<const Rect> parts, std::span<const Rect> kept, const Rect& room,
                                      Vec2 wanted) {
    if (room.max.x < room.min.x || room.max.y < room.min.y) return {};
    const std::vector<Rect> blocked = Blocked(parts, kept, room);
    // The nearest clear place lies at the height wanted or where one of the blocked places begins or ends, and within
    // that height, likewise.
    std::vector<float> heights{std::clamp(wanted.y, room.min.y, room.max.y), room.min.y, room.max.y};
    for (const Rect& places : blocked) {
        for (const float height : {places.min.y, places.max.y}) {
            if (height >= room.min.y && height <= room.max.y) heights.push_back(height);
        }
    }
    std::ranges::sort(heights, {}, [&](float height) { return std::abs(height - wanted.y); });
    std::optional<Vec2> nearest;
    std::vector<std::pair<float, float>> across;
    for (const float height : heights) {
        if (nearest && std::abs(height - wanted.y) >= glm::distance(*nearest, wanted)) break;
        across.clear();
        for (const Rect& places : blocked) {
            if (places.min.y < height && height < places.max.y) across.emplace_back(places.min.x, places.max.x);
        }
        const std::optional<float> x = NearestFree(across, wanted.x, room.min.x, room.max.x);
        if (x && (!nearest || glm::distance(Vec2(*x, height), wanted) < glm::distance(*nearest, wanted)))
            nearest = Vec2(*x, height);
    }
    return nearest;
}

}  // namespace Engine
