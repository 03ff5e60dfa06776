/*
 * Finds the one button of a window that stands for the back key and presses it. Buttons with no
 * role and those of nested windows are passed over.
 */
#include "ui/frames/BackButton.h"

#include <algorithm>

#include "framework/scenes/ISequenceWindow.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {
namespace {

/// Whether an object between the button and the window is a window of its own, which answers for its buttons.
bool IsInAnInnerWindow(const GameObject& button, const GameObject& window) {
    // The walk starts above the button and stops short of the window, whose own ISequenceWindow
    // must not count as an inner one.
    for (Ref<GameObject> at = button.Parent(); at && at.Get() != &window; at = at->Parent()) {
        const auto components = at->GetComponents<Component>();
        if (std::ranges::any_of(components,
                                [](const auto& each) { return dynamic_cast<ISequenceWindow*>(each.Get()); }))
            return true;
    }
    return false;
}

}  // namespace

bool PressBackButton(const Component& window) {
    const GameObject& owner = *window.Owner();
    Ref<QuillButton> chosen;
    for (const Ref<QuillButton>& button : owner.GetComponentsInChildren<QuillButton>()) {
        const BackKey role = button->ForBackKey();
        if (role == BackKey::None || IsInAnInnerWindow(*button->Owner(), owner)) continue;
        // An Answer wins at once, even over a button found earlier; of the other roles, the first
        // found is kept.
        if (role == BackKey::Answer) {
            chosen = button;
            break;
        }
        if (!chosen) chosen = button;
    }
    if (chosen) chosen->Press();
    return static_cast<bool>(chosen);
}

}  // namespace Fizzwick2
