#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Canvas;
}

namespace Testing {

/// The labels of what is open that the bubble of this name, which shows over it, hides where it could have hidden
/// none: "path \"text\"" each. Only the bubble's canvas and what lies under a screen over the label are left out.
std::vector<std::string> LabelsHiddenBy(std::string_view name);

/// Something that the player needs in sight, in the engine's pixels.
struct Needed {
    std::string what;
    Engine::Rect rect;
};

/// Everything of what is open that the player reads, touches or is shown, as the driver sees it: every word and
/// figure and the icon beside a figure, every touchable (a button, a field, a close, a station, a patron), the order
/// bubbles, and the parts of a lesson's guide, its hand and what that lights. What `over` draws, what lies under a
/// screen and what covers much of the screen, such as a backdrop that closes a window, are left out.
std::vector<Needed> NeededInSight(const Engine::Canvas& over);

/// Of `needed`, what `cover` hides more than a rim of: "what (w x h px)" each.
std::vector<std::string> HiddenBy(const Engine::Rect& cover, const std::vector<Needed>& needed);

}  // namespace Testing
