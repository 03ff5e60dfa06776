#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A number that is drawn afresh for each particle. Content gives `3` or `[2, 5]`.
struct Span {
    float min = 0;
    float max = 0;

    static Span FromNode(const Node& node);
};

enum class EmitterShape { Disc, Ring, Box };
REFLECT_ENUM(EmitterShape, Disc, Ring, Box);

/// What one kind of particle looks like and does. Lengths are grid units, in the world as in a canvas; angles are
/// degrees counter-clockwise from the right. A list "over life" holds evenly spaced factors from birth to death.
struct ParticleEffect {
    std::vector<Asset<Sprite>> sprites;  ///< Each particle takes one.
    std::vector<Color> colors;           ///< Likewise.
    Material material;

    float delay = 0;  ///< After the system's own.
    int burst = 0;    ///< Born together at the start of each round.
    float rate = 0;   ///< Born each second.
    int limit = 200;  ///< The most alive at once.
    EmitterShape shape = EmitterShape::Disc;
    Vec2 at{};
    Vec2 area{};  ///< The width and height of the shape.

    Span life{1, 1};
    Span speed;
    float direction = 90;
    float spread = 360;    ///< The whole fan around `direction`.
    bool outward = false;  ///< Fly away from the middle of the shape instead.
    float gravity = 0;     ///< Downwards, whichever way the object is turned.
    float drag = 0;        ///< Speed falls by e to the power of this each second.
    float sway = 0;        ///< How far it wanders from side to side.

    Span size{32, 32};  ///< The sprite's width.
    Span angle;
    Span spin;
    float flutter = 0;   ///< Turns a second about its own level axis, as confetti does.
    bool align = false;  ///< The sprite's top points where it is going.

    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    REFLECT_RECORD(ParticleEffect, sprites, colors, material, delay, burst, rate, limit, shape, at, area, life, speed,
                   direction, spread, outward, gravity, drag, sway, size, angle, spin, flutter, align, sizeOverLife,
                   alphaOverLife, colorOverLife);
};

}  // namespace Engine
