#include "support/HiddenLabels.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/Sight.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Testing {

using namespace Engine;
using namespace Fizzwick2;

namespace {

constexpr float Slack = 2;  // A rim's shadow touching a word hides nothing of it.

bool Hides(const Rect& cover, const Rect& word) {
    const Rect overlap = cover.Intersection(word);
    return overlap.Width() > Slack && overlap.Height() > Slack;
}

/// Whether something of `size` could stand somewhere within the screen's margin, with room to spare, hiding none of
/// `kept`.
bool HasClearPlace(Vec2 size, const std::vector<Rect>& kept) {
    constexpr int Steps = 24;
    constexpr float Margin = 14, Spare = 30;  // Whatever the notice's search steps over, a place this roomy it finds.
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
    if (!bubble) return {"no notice"};
    const Canvas& notice = *bubble->object->GetComponentInParent<Canvas>();
    std::vector<std::string> hidden;
    std::vector<Rect> kept = TutorialKeepClear::ScreenWords(notice);  // With the icons beside figures.
    for (const Drive::Sighting& sighting : Drive::LookAround()) {
        const Ref<Label> label = sighting.object ? sighting.object->GetComponent<Label>() : nullptr;
        if (!label || sighting.text.empty() || sighting.object->IsWithin(*notice.Owner()) ||
            TutorialKeepClear::IsUnderAScreen(*label, notice))
            continue;
        kept.push_back(sighting.rect);
        if (Hides(bubble->rect, sighting.rect))
            hidden.push_back(fmt::format("{} \"{}\"", sighting.object->Path(), sighting.text));
    }
    if (!HasClearPlace(bubble->rect.Size(), kept)) return {};
    return hidden;
}

}  // namespace Testing
