#pragma once

#include <optional>
#include <string>

namespace Drive {

class Driver;

/// In the first venue. Nothing while the game is loading.
std::optional<int> LevelsWon();

bool IsInLesson();

/// Does the one thing that an obliging new player would do next: what the tutorial's hand shows, else the button that
/// leads on, else a moment of the level. Returns what that was.
std::string FollowOnce(Driver& driver);

/// Goes on like that until so many of the first venue's levels are won. False if the time runs out first.
bool Follow(Driver& driver, int levels, float seconds);

}  // namespace Drive
