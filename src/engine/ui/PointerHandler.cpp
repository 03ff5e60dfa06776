/*
 * Works out where a handler can be touched and maps screen pixels into an object's coordinates.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Rect PointerHandler::Bounds() const {
    Rect bounds = Owner()->LocalRect();
    if (!bounds.IsEmpty()) return bounds;
    // An object without size takes the union of its enabled graphics, each brought into its
    // coordinates; with none, the result stays empty.
    const Affine toLocal = Owner()->LocalToWorld().Inverse();
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        const Rect part = (toLocal * graphic->Owner()->LocalToWorld()).Bounds(graphic->Bounds());
        if (graphic->IsEnabled() && !part.IsEmpty()) bounds = bounds.IsEmpty() ? part : bounds.Union(part);
    }
    return bounds;
}

Vec2 PointerHandler::ToLocal(const GameObject& object, Vec2 pixel) const {
    return object.InverseTransformPoint(GetCanvas()->ScreenToWorld(pixel));
}

}  // namespace Engine
