#include "app/SaveTroubleNotice.h"

#include <cerrno>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/display/TutorialDisplay.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SaveTroubleNotice);

std::string SaveTroubleNotice::TermFor(const std::error_code& cause) {
    if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
        cause == std::error_code(EDQUOT, std::generic_category()))
        return "saves.trouble.full";
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
        cause == std::errc::read_only_file_system)
        return "saves.trouble.denied";
    return "saves.trouble.failed";
}

void SaveTroubleNotice::Start() {
    _laidOut = _bubble->AnchoredPosition();
    _bubble->SetActive(false);
    if (const auto saves = DataManager::Instance()) saves->DataSaved.Add(this, &SaveTroubleNotice::OnDataSaved);
}

void SaveTroubleNotice::OnDataSaved(DataManager::Record&, const DataFile&, const FileResult& result) {
    // Only in the background or while quitting: the disk is still writing the save, which may yet succeed.
    if (result.cause == std::errc::timed_out) return;
    if (!result && !_bubble->IsActiveSelf()) _bubble->SetAnchoredPosition(_laidOut);
    _bubble->SetActive(!result);
    if (!result) _message->SetTerm(TermFor(result.cause));
}

/// At the top of the screen where it hides no word of what is open, which may change under it at any time; else where
/// it stands while it hides none there; else as near the top as it may, where it hides least.
void SaveTroubleNotice::LateUpdate() {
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
    const Vec2 top = inRoom(now - _bubble->AnchoredPosition() + _laidOut);
    Vec2 place = PlaceHidingLeast(extent, room, top, words);
    if (place != top && PlaceHidingLeast(extent, room, inRoom(now), words) == inRoom(now)) place = inRoom(now);
    if (place != now) _bubble->SetLocalPosition(place);
}

}  // namespace Fizzwick2
