#include "guidance/tutorial/display/TutorialFade.h"

#include "engine/render/Painter.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Fizzwick2 {

namespace {

constexpr float FadeSeconds = 0.2f;

/// Joins rectangles until none overlaps another.
void JoinOverlapping(std::vector<Rect>& rects) {
    for (auto first = rects.begin(); first != rects.end(); ++first) {
        const auto other = std::find_if(first + 1, rects.end(),
                                        [&](const Rect& rect) { return !rect.Intersection(*first).IsEmpty(); });
        if (other == rects.end()) continue;
        *first = first->Union(*other);
        rects.erase(other);
        return JoinOverlapping(rects);
    }
}

/// Paints `area` around the windows, in the four strips that each of them leaves.
void PaintAround(Painter& painter, const Brush& brush, const Rect& area, std::span<const Rect> windows) {
    if (area.IsEmpty()) return;
    if (windows.empty()) return painter.DrawSolid(area, brush);
    const Rect hole = windows.front().Intersection(area);
    if (hole.IsEmpty()) return PaintAround(painter, brush, area, windows.subspan(1));
    for (const Rect& strip : {Rect{area.min, {area.max.x, hole.min.y}}, Rect{{area.min.x, hole.max.y}, area.max},
                              Rect{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                              Rect{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}}) {
        PaintAround(painter, brush, strip, windows.subspan(1));
    }
}

}  // namespace

REGISTER_COMPONENT(TutorialFadeItem);
REGISTER_COMPONENT(TutorialFade);

void TutorialFade::SetFade(const TutorialFadeData& data) {
    const auto isListed = [&](std::string_view category) {
        return std::ranges::count(data.shownFadeItems, category) > 0;
    };
    // The screen dims only around something that stays lit.
    _visible = isListed(FocusCategory);
    for (const Ref<TutorialFadeItem>& item : _fadeItemList) {
        const bool listed = isListed(item->Category());
        item->SetActive(listed);
        _visible |= listed;
    }
}

void TutorialFade::SetExtraFade(std::string_view category) {
    if (const Ref<TutorialFadeItem> item = FindItem(category)) item->SetActive(true);
}

Ref<TutorialFadeItem> TutorialFade::FindItem(std::string_view category) const {
    const auto found =
        std::ranges::find_if(_fadeItemList, [category](const auto& item) { return item->Category() == category; });
    return found == _fadeItemList.end() ? nullptr : *found;
}

void TutorialFade::Update() {
    const float step = _strength * Time::UnscaledDelta() / FadeSeconds;
    SetAlpha(std::clamp(Alpha() + (_visible ? step : -step), 0.0f, _strength));
}

std::vector<Rect> TutorialFade::LitAreas() const {
    std::vector<Rect> areas = TutorialMaterialSwitcher::LitAreas();
    for (const Ref<TutorialFadeItem>& item : _fadeItemList) {
        if (item->IsLit()) areas.push_back(item->Owner()->WorldRect());
    }
    return areas;
}

std::vector<Rect> TutorialFade::Windows(const Affine& toWorld) const {
    std::vector<Rect> windows = LitAreas();
    for (Rect& window : windows) {
        window = toWorld.Inverse().Bounds(window);
        window = {window.min - _margin, window.max + _margin};
    }
    JoinOverlapping(windows);
    return windows;
}

void TutorialFade::Draw(Painter& painter, const Affine& toWorld, const Brush& brush) {
    if (Alpha() <= 0) return;
    const std::vector<Rect> windows = Windows(toWorld);
    PaintAround(painter, brush, Owner()->LocalRect(), windows);
    for (const Rect& window : windows) painter.DrawSliced(*_window, window, brush);
}

}  // namespace Fizzwick2
