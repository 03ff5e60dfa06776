#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/Prelude.h"

namespace Drive {

class Driver;

/// A tap or a drag, in world units.
struct Gesture {
    Engine::Vec2 from;
    std::optional<Engine::Vec2> to;

    /// These aim at the middle of an object's collider, or at the object itself if it has none.
    static Gesture Tap(const Engine::Component& target);
    /// Brings the item, rather than the finger, to the target.
    static Gesture Drag(const Engine::Component& source, const Engine::Component& target);
};

/// Knows how the things of one venue are made. It only looks: it keeps no plan, and changes nothing.
struct Bartender {
    /// Whether its venue is the one being played.
    std::function<bool()> isAtHome;
    /// What to make for a patron who takes anything.
    int houseSpecial = 0;
    /// The next step towards the open orders, of which the most urgent comes first. Serving is seen to.
    std::function<std::optional<Gesture>(const std::vector<int>& orders)> prepare;

    /// A static one of these teaches autoplay a venue.
    struct Registration {
        explicit Registration(Bartender bartender);
    };
};

/// A press on the first refill control, anywhere below the object, that is waiting for one.
std::optional<Gesture> PressRefill(const Engine::Component& station);

struct Outcome {
    bool won = false;
    int stars = 0;
    int score = 0;  ///< What the goal counts.
    int coins = 0;
    int gestures = 0;
};

/// Whether the coins that patrons leave are tapped, or left to pile up on the counter.
enum class Coins { Collected, Left };

/// Plays the level by touches until its results begin, or for at most so many seconds, which gives no outcome.
std::optional<Outcome> Autoplay(Driver& driver, float gesturesPerSecond = 1, float seconds = 1800,
                                Coins coins = Coins::Collected);

}  // namespace Drive
