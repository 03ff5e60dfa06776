/*
 * Finds which words and other needed things a notice covers, and names them so that a failed test
 * can print them. One path looks at labels alone and excuses the notice if it had no clear place
 * to go. The other first gathers all that should stay in sight, including the parts of a running
 * lesson, and then holds any rect against that list. Both compare in screen pixels with the same
 * slack, so world rects first go through the camera that shows them.
 */
#include "support/HiddenLabels.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/display/TutorialDisplay.h"
#include "guidance/tutorial/display/TutorialHand.h"
#include "level/orders/OrderBubble.h"

namespace Testing {

using namespace Engine;
using namespace Fizzwick2;

namespace {

constexpr float Slack = 2;  // A rim's shadow touching a word hides nothing of it.

bool Hides(const Rect& cover, const Rect& word) {
    const Rect overlap = cover.Intersection(word);
    // Both sides must exceed the slack: a cover that reaches 2 pixels into a word hides nothing,
    // however wide the overlap, and one that reaches 3 does.
    return overlap.Width() > Slack && overlap.Height() > Slack;
}

/// Whether something of `size` could stand somewhere within the screen's margin, with room to spare, hiding none of
/// `kept`.
bool HasClearPlace(Vec2 size, const std::vector<Rect>& kept) {
    constexpr int Steps = 24;
    constexpr float Margin = 14, Spare = 30;  // Whatever the notice's search steps over, a place this roomy it finds.
    // The spare room is added on both sides. On a screen 1000 wide, a notice of 200 becomes 260,
    // and its left edge is tried from 14 to 726 in 24 equal steps.
    const Vec2 roomy = size + 2 * Spare, first(Margin), last = Screen::Size() - Margin - roomy;
    for (int column = 0; column <= Steps; ++column) {
        for (int row = 0; row <= Steps; ++row) {
            const Vec2 corner = first + (last - first) * Vec2(float(column), float(row)) / float(Steps);
            const Rect place{corner, corner + roomy};
            if (std::ranges::none_of(kept, [&](const Rect& word) { return Hides(place, word); })) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> LabelsHiddenBy(std::string_view name) {
    const auto bubble = Drive::FindTarget(name);
    // A missing notice gives an entry of its own, so a test that expects an empty list does not
    // pass by mistake.
    if (!bubble) return {"no notice"};
    const Canvas& notice = *bubble->object->GetComponentInParent<Canvas>();
    std::vector<std::string> hidden;
    std::vector<Rect> kept = TutorialKeepClear::ScreenWords(notice);  // With the icons beside figures.
    for (const Drive::Sighting& sighting : Drive::LookAround()) {
        const Ref<Label> label = sighting.object ? sighting.object->GetComponent<Label>() : nullptr;
        // Left out are empty labels, the notice's own, and those that lie under a screen and so
        // cannot be read anyway.
        if (!label || sighting.text.empty() || sighting.object->IsWithin(*notice.Owner()) ||
            TutorialKeepClear::IsUnderAScreen(*label, notice))
            continue;
        // Each label is kept, hidden or not, because a clear place must avoid them all.
        kept.push_back(sighting.rect);
        if (Hides(bubble->rect, sighting.rect))
            hidden.push_back(fmt::format("{} \"{}\"", sighting.object->Path(), sighting.text));
    }
    // If no place would have been clear, the covering could not be helped and nothing is reported.
    if (!HasClearPlace(bubble->rect.Size(), kept)) return {};
    return hidden;
}

std::vector<Needed> NeededInSight(const Canvas& over) {
    const Ref<TutorialDisplay> lesson = Scenes::Find<TutorialDisplay>();
    // While a lesson is shown, what lies under a screen is judged from its canvas, otherwise from
    // the notice's.
    const Canvas& seenThrough = lesson ? *lesson->GetComponentInParent<Canvas>() : over;
    const auto isUnderAScreen = [&](const Drive::Sighting& sighting) {
        if (const auto element = sighting.object->GetComponent<CanvasElement>())
            return TutorialKeepClear::IsUnderAScreen(*element, seenThrough);
        // Other objects are judged by what is topmost at their centre: something that is not part
        // of them covers them, and finding nothing leaves them in sight.
        const Ref<GameObject> top = PointerRouter::TopAt(sighting.rect.Center(), &seenThrough);
        return top && !top->IsWithin(*sighting.object);
    };
    // A quarter of the screen's area, 200,000 square pixels at 1000 by 800. Anything larger is not
    // counted as needed.
    const float most = Screen::Size().x * Screen::Size().y / 4;
    std::vector<Needed> needed;
    for (const Drive::Sighting& sighting : Drive::LookAround()) {
        const GameObject& object = *sighting.object;
        if (object.IsWithin(*over.Owner()) || (lesson && object.IsWithin(*lesson->Owner())) ||
            sighting.rect.Width() * sighting.rect.Height() > most || isUnderAScreen(sighting))
            continue;
        needed.push_back({fmt::format("{} \"{}\"", object.Path(), sighting.text), sighting.rect});
    }
    // Beside the figures, their icons; what the notice says is no word that it hides.
    std::vector<Rect> own;
    for (const Drive::Sighting& sighting : Drive::LookAround()) {
        if (sighting.object->IsWithin(*over.Owner())) own.push_back(sighting.rect);
    }
    // These rects come without their objects, so the notice's own words are known only by being
    // equal to a rect sighted above.
    for (const Rect& rect : TutorialKeepClear::ScreenWords(seenThrough, &over)) {
        if (std::ranges::find(own, rect) == own.end()) needed.push_back({"a word or its icon", rect});
    }
    const Ref<Camera> world = Camera::Main();
    for (const Ref<OrderBubble>& bubble : Scenes::FindAll<OrderBubble>()) {
        const Ref<GameObject> frame = bubble->Owner()->Find("Pop/Body/Frame");
        // Order bubbles stand in the world, so their frames go through the main camera and not
        // through a canvas's.
        if (world && frame && !frame->WorldRect().IsEmpty())
            needed.push_back({"an order bubble", world->WorldToScreen().Bounds(frame->WorldRect())});
    }
    const Affine shown = over.WorldCamera()->WorldToScreen();
    // The notice's direct children join its own rects. They pass through the same transform as the
    // areas below, which lets the exact comparison find them.
    for (const Ref<GameObject>& form : over.Owner()->Children()) own.push_back(shown.Bounds(form->WorldRect()));
    for (const Rect& area : TutorialKeepClear::Areas(TutorialMaterialSwitcher::LitAreas())) {
        if (std::ranges::find(own, shown.Bounds(area)) == own.end())
            needed.push_back({"what the screen shows", shown.Bounds(area)});
    }
    // The rest reads the lesson, which may be null up to here.
    if (!lesson) return needed;
    const Affine toScreen = seenThrough.WorldCamera()->WorldToScreen();
    for (const char* part : {"Guide/Bubble", "Guide/Porthole"}) {
        // Inside this loop `shown` is the lesson's part and hides the transform of that name; the
        // lesson's rects need `toScreen`.
        const Ref<GameObject> shown = lesson->Owner()->Find(part);
        if (shown && shown->IsActiveInHierarchy()) needed.push_back({part, toScreen.Bounds(shown->WorldRect())});
    }
    if (lesson->Hand()->Owner()->IsActiveInHierarchy()) {
        for (const Rect& reach : lesson->Hand()->Reach()) needed.push_back({"the hand", toScreen.Bounds(reach)});
    }
    for (const Rect& lit : TutorialMaterialSwitcher::LitAreas())
        needed.push_back({"what is lit", toScreen.Bounds(lit)});
    return needed;
}

std::vector<std::string> HiddenBy(const Rect& cover, const std::vector<Needed>& needed) {
    std::vector<std::string> hidden;
    for (const Needed& each : needed) {
        // The overlap is worked out again for its size in the report. The size is rounded, so one
        // 2.4 pixels high is over the slack yet is written as 2.
        const Rect overlap = cover.Intersection(each.rect);
        if (Hides(cover, each.rect))
            hidden.push_back(fmt::format("{} ({:.0f}x{:.0f} px)", each.what, overlap.Width(), overlap.Height()));
    }
    return hidden;
}

}  // namespace Testing
