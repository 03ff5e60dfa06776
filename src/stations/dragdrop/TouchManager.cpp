/*
 * Keeps one shared gate that says which categories of touch may start, and the set of fingers now
 * dragging. The functions read or change that one Gate through TheGate, so a change counts from
 * the next query on.
 */
#include "stations/dragdrop/TouchManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Runtime.h"
#include "framework/Prelude.h"
#include "stations/StationSignals.h"

namespace Fizzwick2::TouchManager {
namespace {

struct Gate {
    std::set<int> activeTouches;
    std::vector<std::string> categories;
    bool allowTouch = true;
    bool allowOnlyListed = false;
};

Gate& TheGate() {
    return Runtime::Get<Gate>();
}

}  // namespace

bool AllowsCategory(std::string_view category) {
    const Gate& gate = TheGate();
    const bool isListed = std::ranges::find(gate.categories, category) != gate.categories.end();
    // The two flags must agree: with allowOnlyListed on, a listed category passes, and with it
    // off, an unlisted one does. An empty list therefore lets nothing through in the first mode
    // and everything in the second.
    return gate.allowTouch && isListed == gate.allowOnlyListed;
}

bool AllowTouches() {
    return TheGate().allowTouch;
}

void SetTouchEnabled(bool enabled) {
    TheGate().allowTouch = enabled;
    if (enabled) return;
    MessageBroker::Publish(DropAllDraggables{});
    ClearActiveTouches();
}

void SetAllowOnlyListed(bool allow) {
    TheGate().allowOnlyListed = allow;
}

const std::vector<std::string>& Categories() {
    return TheGate().categories;
}

void AddCategory(std::string category) {
    // Duplicates are kept, so a category added twice needs two removals.
    TheGate().categories.push_back(std::move(category));
}

void RemoveCategory(std::string_view category) {
    auto& categories = TheGate().categories;
    if (const auto found = std::ranges::find(categories, category); found != categories.end()) categories.erase(found);
}

void ClearCategories() {
    TheGate().categories.clear();
}

bool IsActiveTouch(int touchID) {
    return TheGate().activeTouches.contains(touchID);
}

void AddActiveTouch(int touchID) {
    TheGate().activeTouches.insert(touchID);
}

void RemoveActiveTouch(int touchID) {
    TheGate().activeTouches.erase(touchID);
}

void ClearActiveTouches() {
    TheGate().activeTouches.clear();
}

}  // namespace Fizzwick2::TouchManager
