#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fizzwick2 {

/// The gate in front of world touches and of the buttons that carry a category. A tutorial narrows it to the one
/// thing the player should touch. Whatever was last set holds until someone changes it, across levels too.
namespace TouchManager {

bool AllowsCategory(std::string_view category);

bool AllowTouches();
/// Shutting the gate also drops whatever is being dragged.
void SetTouchEnabled(bool enabled);
/// Whether the listed categories are the only ones that pass, or the only ones that do not.
void SetAllowOnlyListed(bool allow);

const std::vector<std::string>& Categories();
void AddCategory(std::string category);
/// Removes the first equal entry.
void RemoveCategory(std::string_view category);
void ClearCategories();

// The fingers that are dragging an item.
bool IsActiveTouch(int touchID);
void AddActiveTouch(int touchID);
void RemoveActiveTouch(int touchID);
void ClearActiveTouches();

}  // namespace TouchManager

}  // namespace Fizzwick2
