/*
 * Each frame turns the view's content height, viewport height and scroll position into the anchors
 * of a handle within its track.
 */
#include "ui/scroller/ScrollIndicator.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ScrollIndicator);

void ScrollIndicator::LateUpdate() {
    constexpr float ShortestHandle = 0.12f;
    const float whole = _view->Content() ? _view->Content()->Size().y : 0;
    const float seen = _view->Viewport()->Size().y;
    _track->SetActive(whole > seen);
    if (whole <= seen) return;

    const float length = std::max(seen / whole, ShortestHandle);
    // A handle of length 0.25 leaves 0.75 of the track to travel, so position 1 puts its bottom at
    // 0.75 and its top exactly at 1.
    const float bottom = Clamp01(_view->VerticalNormalizedPosition()) * (1 - length);
    _handle->SetAnchors({0, bottom}, {1, bottom + length});
}

}  // namespace Fizzwick2
