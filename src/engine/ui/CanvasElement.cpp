/*
 * Works out, by walking up the object's parents, what a canvas works out on its way down: the
 * state an element inherits and the masks that cut it. IsVisible joins the two, asking for enough
 * opacity and for some area left on the screen. The rectangle follows the object's transform and
 * ignores the state's warp, so a squashed control reports its resting place.
 */
#include "engine/ui/CanvasElement.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr float FaintestVisible = 0.02f;

template <class Action>
void ForEachEnabledElement(const GameObject& object, Action action) {
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const CanvasElement*>(component.get());
        if (element && element->IsEnabled()) action(*element);
    }
}

}  // namespace

Ref<Canvas> CanvasElement::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

Rect CanvasElement::ScreenRect() const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return {};
    Rect world = Owner()->LocalToWorld().Bounds(Bounds());
    // A canvas with a sorting of its own escapes the masks around it.
    for (Ref<GameObject> object = Owner(); object->Parent();) {
        // The test comes before the step up, so masks on the canvas's own object still count while
        // those above it do not.
        const Ref<Canvas> own = object->GetComponent<Canvas>();
        if (own && own->PaintsItself()) break;
        object = object->Parent();
        ForEachEnabledElement(*object, [&](const CanvasElement& element) {
            if (element.Clips()) world = world.Intersection(object->LocalToWorld().Bounds(element.Bounds()));
        });
    }
    const Rect pixels =
        Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)}.Intersection({{0, 0}, Screen::Size()});
    return pixels.IsEmpty() ? Rect{} : pixels;
}

bool CanvasElement::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Ref<Canvas> canvas = GetCanvas();
    // Opacities multiply: a graphic at 0.15 in a group at 0.1 comes to 0.015 and counts as
    // invisible.
    return canvas && canvas->IsShown() && StateAt(*Owner()).tint.a * Opacity() >= FaintestVisible &&
           !ScreenRect().IsEmpty();
}

CanvasState CanvasElement::StateAt(const GameObject& object) {
    // The parent's state comes first, so outer elements act before inner ones.
    CanvasState state = object.Parent() ? StateAt(*object.Parent()) : CanvasState{};
    ForEachEnabledElement(object, [&](const CanvasElement& element) { element.Modify(state); });
    return state;
}

bool CanvasElement::Covers(Vec2 world, float margin) const {
    // A transform that flattens the object has no inverse to bring the point into its coordinates.
    if (Owner()->LocalToWorld().Determinant() == 0) return false;
    const Rect bounds = Bounds();
    return !bounds.IsEmpty() &&
           Rect{bounds.min - margin, bounds.max + margin}.Contains(Owner()->InverseTransformPoint(world));
}

}  // namespace Engine
