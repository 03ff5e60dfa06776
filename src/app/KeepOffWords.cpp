#include "app/KeepOffWords.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/display/TutorialDisplay.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(KeepOffWords);

void KeepOffWords::Awake() {
    _laidOut = _bubble->AnchoredPosition();
}

void KeepOffWords::Reset() {
    _bubble->SetAnchoredPosition(_laidOut);
}

void KeepOffWords::LateUpdate() {
    if (!_bubble->IsActiveSelf()) return;
    constexpr float Margin = 14;  // From the screen's edge, as it is laid out.
    const Canvas& canvas = *GetComponent<Canvas>();
    const Affine screenToLocal = Owner()->LocalToWorld().Inverse() * canvas.WorldCamera()->WorldToScreen().Inverse();
    std::vector<Rect> words;
    for (const Rect& word : TutorialKeepClear::ScreenWords(canvas)) words.push_back(screenToLocal.Bounds(word));
    const Rect extent = _bubble->LocalRect();
    const Rect shown = Owner()->LocalRect().Intersection(screenToLocal.Bounds({{0, 0}, Screen::Size()}));
    const Rect room{shown.min - extent.min + Margin, shown.max - extent.max - Margin};
    const auto inRoom = [&](Vec2 place) { return glm::clamp(place, room.min, glm::max(room.min, room.max)); };
    const Vec2 now = _bubble->LocalPosition();
    const Vec2 laidOut = inRoom(now - _bubble->AnchoredPosition() + _laidOut);
    Vec2 place = PlaceHidingLeast(extent, room, laidOut, words);
    if (place != laidOut && PlaceHidingLeast(extent, room, inRoom(now), words) == inRoom(now)) place = inRoom(now);
    if (place != now) _bubble->SetLocalPosition(place);
}

}  // namespace Fizzwick2
