/*
 * Finds what shows on the screen and where a press on it would land. SightOwnComponents reduces
 * one object to a single rectangle with its text; LookAround gathers these over the active scene
 * tree, and Sight falls back on an object's descendants. FindTarget turns a script's target into a
 * sighting, and Aim throws if there is none. Nothing is kept between calls, so a sighting
 * describes the moment it was taken.
 */
#include "drive/Sight.h"

#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"

namespace Drive {

using namespace Engine;

namespace {

std::optional<Rect> OnScreen(const Rect& world) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Rect rect = camera->WorldToScreen().Bounds(world);
    // The middle decides, as that is where a press goes. A rectangle that is partly outside is
    // returned uncut.
    return Rect{{0, 0}, Screen::Size()}.Contains(rect.Center()) ? std::optional(rect) : std::nullopt;
}

std::optional<Sighting> SightOwnComponents(GameObject& object) {
    std::optional<Sighting> best;
    const auto note = [&](std::optional<Rect> rect, bool touchable) {
        // The first rectangle stays unless it takes no press and a later one does; among touchable
        // ones the first wins.
        if (rect && (!best || (touchable && !best->touchable))) best = {&object, *rect, {}, touchable};
    };
    std::string text;
    for (const auto& owned : object.Components()) {
        const Ref<Component> component = owned.get();
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto collider = component.As<Collider>()) {
            note(OnScreen(collider->Bounds()), true);
        } else if (component.As<Graphic>() || component.As<PointerHandler>()) {
            const auto element = component.As<CanvasElement>();
            if (!element->IsVisible()) continue;
            note(element->ScreenRect(), static_cast<bool>(component.As<PointerHandler>()));
            // The text is kept apart from the rectangle, so a label's words survive when another
            // component supplies the place.
            if (const auto label = component.As<Label>()) text = label->PlainText();
        } else if (component.As<Renderer>() && !component.As<Canvas>()) {
            // Only the position is tested, as a rectangle without size.
            note(OnScreen({object.Position(), object.Position()}), false);
        }
    }
    if (best) best->text = std::move(text);
    return best;
}

template <class Visit>
void VisitActive(const std::vector<Ref<GameObject>>& objects, const Visit& visit) {
    for (const Ref<GameObject>& object : objects) {
        // Skipping an inactive object skips all below it too.
        if (!object->IsActiveInHierarchy()) continue;
        visit(*object);
        VisitActive(object->Children(), visit);
    }
}

bool HasPath(Ref<GameObject> object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash npos + 1 is 0, so the whole path is compared with the name.
    if (object->Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // Each ancestor is tried for the rest of the path, which is how levels may be skipped:
    // Menu/Play finds Menu/Panel/Play.
    while ((object = object->Parent())) {
        if (HasPath(object, path.substr(0, slash))) return true;
    }
    return false;
}

std::optional<Sighting> Match(GameObject& object, std::string_view target) {
    if (!target.starts_with('"')) return HasPath(&object, target) ? Sight(&object) : std::nullopt;
    const Ref<Label> label = object.GetComponent<Label>();
    // The two quotes are cut off and the rest must equal the label's text exactly.
    const bool reads = label && label->PlainText() == target.substr(1, target.size() - 2);
    return reads ? SightOwnComponents(object) : std::nullopt;
}

}  // namespace

bool Sighting::IsCovered() const {
    // A bare point has no object and is never covered. Neither a part of the object nor something
    // that contains it counts as a cover.
    const Ref<GameObject> top = object ? PointerRouter::TopAt(rect.Center()) : nullptr;
    return top && !top->IsWithin(*object) && !object->IsWithin(*top);
}

std::vector<Sighting> LookAround() {
    std::vector<Sighting> sightings;
    VisitActive(Scenes::AllRoots(), [&](GameObject& object) {
        const std::optional<Sighting> sighting = SightOwnComponents(object);
        if (sighting && (sighting->touchable || !sighting->text.empty())) sightings.push_back(*sighting);
    });
    return sightings;
}

std::optional<Sighting> Sight(Ref<GameObject> object) {
    std::optional<Sighting> whole = SightOwnComponents(*object);
    if (whole && whole->touchable) return whole;

    std::optional<Sighting> touchable;
    VisitActive(object->Children(), [&](GameObject& inner) {
        const std::optional<Sighting> part = SightOwnComponents(inner);
        if (part && part->touchable && !touchable) touchable = part;
        if (part && !whole) whole = part;
    });
    // A touchable descendant comes before the object's own untouchable rectangle; other
    // descendants serve only if the object shows nothing itself.
    if (touchable) whole = touchable;
    // The sighting names the object asked for, so that IsCovered accepts any part of it on top.
    if (whole) whole->object = object;
    return whole;
}

std::optional<Sighting> FindTarget(std::string_view target) {
    Vec2 point;
    char excess = 0;
    // The third conversion catches trailing text: 12,34 converts two and is a point, while 12,34x
    // converts three and is looked up as a name.
    if (std::sscanf(std::string(target).c_str(), "%f,%f%c", &point.x, &point.y, &excess) == 2) {
        point.y = Screen::Size().y - point.y;
        return Sighting{.rect = {point, point}};
    }
    std::optional<Sighting> best;
    VisitActive(Scenes::AllRoots(), [&](GameObject& object) {
        const std::optional<Sighting> match = Match(object, target);
        // A later match replaces only a covered one, and only if it is itself uncovered. If all
        // are covered, the first stays.
        if (match && (!best || (best->IsCovered() && !match->IsCovered()))) best = match;
    });
    return best;
}

Sighting Aim(std::string_view target) {
    if (const std::optional<Sighting> sighting = FindTarget(target)) return *sighting;
    throw std::runtime_error(fmt::format("{} is not on the screen.", target));
}

}  // namespace Drive
