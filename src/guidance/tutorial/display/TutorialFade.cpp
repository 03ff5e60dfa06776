#include "guidance/tutorial/display/TutorialFade.h"

#include "engine/render/Painter.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Fizzwick2 {

namespace {

constexpr float FadeSeconds = 0.2f;

/// Calls `paint` with pieces that together make up `area` less the `holes`: the four strips about the first hole that
/// it overlaps, each less the holes after it.
template <class Paint>
void ForEachPieceAround(const Rect& area, std::span<const Rect> holes, const Paint& paint) {
    if (area.IsEmpty()) return;
    if (holes.empty()) return paint(area);
    const Rect hole = holes.front().Intersection(area);
    if (hole.IsEmpty()) return ForEachPieceAround(area, holes.subspan(1), paint);
    for (const Rect& strip : {Rect{area.min, {area.max.x, hole.min.y}}, Rect{{area.min.x, hole.max.y}, area.max},
                              Rect{{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                              Rect{{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}}) {
        ForEachPieceAround(strip, holes.subspan(1), paint);
    }
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// Joins two windows into one wherever that lights hardly more than the two do, such as a thief and his coins, so that
/// their rims do not cut each other off.
void JoinAlmostAlike(std::vector<Rect>& windows) {
    constexpr float MostExtraLight = 0.1f;
    for (auto first = windows.begin(); first != windows.end(); ++first) {
        const auto alike = std::find_if(first + 1, windows.end(), [&](const Rect& other) {
            const float lit = AreaOf(*first) + AreaOf(other) - AreaOf(first->Intersection(other));
            return AreaOf(first->Union(other)) <= lit * (1 + MostExtraLight);
        });
        if (alike == windows.end()) continue;
        *first = first->Union(*alike);
        windows.erase(alike);
        return JoinAlmostAlike(windows);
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
    JoinAlmostAlike(windows);
    return windows;
}

void TutorialFade::Draw(Painter& painter, const Affine& toWorld, const Brush& brush) {
    if (Alpha() <= 0) return;
    const std::vector<Rect> windows = Windows(toWorld);
    ForEachPieceAround(Owner()->LocalRect(), windows, [&](const Rect& piece) { painter.DrawSolid(piece, brush); });
    // Each window apart, so that two lit pieces light no more than themselves. Where windows overlap, neither rim
    // dims the other's inside.
    for (const Rect& window : windows) {
        std::vector<Rect> others;
        std::ranges::copy_if(windows, std::back_inserter(others), [&](const Rect& other) { return &other != &window; });
        ForEachPieceAround(window, others, [&](const Rect& piece) {
            painter.PushClip(piece);
            painter.DrawSliced(*_window, window, brush);
            painter.PopClip();
        });
    }
}

}  // namespace Fizzwick2
