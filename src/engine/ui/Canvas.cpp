/*
 * Flattens the elements at and under the canvas's object into one list in painting order, which
 * both painting and pointer lookup walk. Gather rebuilds the list when the object structure has
 * changed; an entry's `end` marks where its subtree stops, so a walk can enter the subtree or jump
 * over it. Both walks start from the state inherited from above and pass a modified copy down. Fit
 * works apart from this and sizes an outermost canvas to its view.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& outermost = Outermost();
    if (outermost._camera) return outermost._camera;
    const Layer layer = outermost.Owner()->GetLayer();
    const Ref<Camera> main = Camera::Main();
    // Without a main camera the result is null and no other is looked for; View then falls back on
    // the reference height.
    if (!main || main->Sees(layer)) return main;
    const auto cameras = Runtime::Get<RenderSystem>().Cameras();
    const auto other = std::ranges::find_if(cameras, [layer](const Camera* camera) { return camera->Sees(layer); });
    return other == cameras.end() ? main : Ref(*other);
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    if (resolution.x <= 0 || resolution.y <= 0) throw std::invalid_argument("A canvas's resolution must be above 0");
    _referenceResolution = resolution;
    Fit();
}

void Canvas::SetOverrideSorting(bool overrides) {
    _overrideSorting = overrides;
    // The lists of the canvases around it include or omit this subtree depending on the flag, so
    // they must be gathered anew.
    for (Ref<Canvas> outer = Outer(); outer; outer = outer->Outer()) outer->_gatheredAt.reset();
}

bool Canvas::IsShown() const {
    const Ref<Canvas> outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShown());
}

Vec2 Canvas::ScreenToWorld(Vec2 pixel) const {
    const Rect view = View();
    return view.min + pixel / Screen::Size() * view.Size();
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size() * Screen::Size();
}

void Canvas::Fit() {
    if (Outer()) return;
    GameObject& object = *Owner();
    if (_world) return object.SetLocalScale(1 / PixelsPerUnit);

    const Vec2 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec2(1);
    if (parentScale.x == 0 || parentScale.y == 0) return;
    const Rect view = View();
    const Vec2 pixelsPerUnit = Screen::Size() / _referenceResolution;
    // The smaller ratio keeps both axes at least at the reference: 1920x1080 pixels over 1334x852
    // give 1.44 and 1.27, so the size becomes about 1515x852.
    const Vec2 size = Screen::Size() / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    object.SetLocalScale(view.Height() / size.y / parentScale);
    object.SetSize(size);
    object.SetPosition(view.min + view.Size() * object.Pivot());
}

Ref<CanvasElement> Canvas::ElementAt(Vec2 pixel) {
    if (!PaintsItself() || !IsShown()) return nullptr;
    Gather();
    return ElementAt(ScreenToWorld(pixel), 0, _entries.size(), InheritedState());
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return WorldCamera() == &camera;
}

void Canvas::Paint(Painter& painter) {
    if (!PaintsItself() || !IsShown()) return;
    Gather();
    Paint(painter, 0, _entries.size(), InheritedState());
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Runtime::Get<PointerRouter>();
    Runtime::Get<LayoutSystem>().Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Runtime::Get<LayoutSystem>().Remove(*this);
}

Ref<Canvas> Canvas::Outer() const {
    const Ref<GameObject> parent = Owner()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::Outermost() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Outermost() : *this;
}

Rect Canvas::View() const {
    if (const Ref<Camera> camera = WorldCamera()) return camera->WorldBounds();
    const float height = _referenceResolution.y / PixelsPerUnit;
    return Rect::Around({0, 0}, {height * Screen::Aspect(), height});
}

CanvasState Canvas::InheritedState() const {
    const Ref<GameObject> parent = Owner()->Parent();
    // Starts at the parent, because elements on the canvas's own object are in the list and would
    // otherwise count twice.
    return parent ? CanvasElement::StateAt(*parent) : CanvasState{};
}

void Canvas::Gather() {
    // Stores the current revision and compares the former one with it, so an unchanged structure
    // keeps its list.
    if (std::exchange(_gatheredAt, GameObject::StructureRevision()) == GameObject::StructureRevision()) return;
    _entries.clear();
    Gather(*Owner());
}

void Canvas::Gather(const GameObject& object) {
    const size_t first = _entries.size();
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<CanvasElement*>(component.get())) {
            if (!element->IsActiveAndEnabled()) continue;
            const auto stageOf = [](const Entry& entry) { return entry.element->GetStage(); };
            const auto place =
                std::ranges::upper_bound(_entries.begin() + first, _entries.end(), element->GetStage(), {}, stageOf);
            // Goes after elements of the same stage, so component order settles ties; `end` is
            // filled in once the children are known.
            _entries.insert(place, {element, 0});
        } else if (const auto* inner = dynamic_cast<const Canvas*>(component.get())) {
            // Drops what this object had already added and skips its children: a canvas that sorts
            // itself paints them on its own, and a disabled one hides them.
            if (inner != this && (inner->_overrideSorting || !inner->IsEnabled())) return _entries.resize(first);
        }
    }
    const size_t last = _entries.size();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const GameObject& child = *object.Child(i); child.IsActiveSelf()) Gather(child);
    }
    // Elements of one object nest: with two at 0 and 1 and children at 2 to 4, both end at 5,
    // which puts entry 1 under entry 0.
    for (size_t i = first; i < last; ++i) _entries[i].end = _entries.size();
}

void Canvas::Paint(Painter& painter, size_t begin, size_t end, const CanvasState& outer) {
    for (size_t i = begin; i < end; i = _entries[i].end) {
        CanvasElement& element = *_entries[i].element;
        CanvasState state = outer;
        element.Modify(state);
        const Affine toWorld = state.warp * element.Owner()->LocalToWorld();
        // Skips the whole subtree too, since the loop moves on to `end`.
        if (state.tint.a <= 0 || toWorld.Determinant() == 0) continue;
        painter.SetTransform(toWorld);
        element.PaintBefore(painter, state);
        Paint(painter, i + 1, _entries[i].end, state);
        // Painting the children has left the painter with another transform.
        painter.SetTransform(toWorld);
        element.PaintAfter(painter, state);
    }
}

CanvasElement* Canvas::ElementAt(Vec2 world, size_t begin, size_t end, const CanvasState& outer) const {
    CanvasElement* top = nullptr;
    for (size_t i = begin; i < end; i = _entries[i].end) {
        CanvasElement& element = *_entries[i].element;
        CanvasState state = outer;
        element.Modify(state);
        // A mask that misses the point rules out everything under it, even children that reach
        // beyond its bounds.
        if (!state.catchesPointers || (element.Clips() && !element.Covers(world))) continue;
        if (element.Catches(world)) top = &element;
        // What is under an element is painted after it, so a hit there wins, as does a hit in a
        // later sibling.
        if (CanvasElement* inner = ElementAt(world, i + 1, _entries[i].end, state)) top = inner;
    }
    return top;
}

}  // namespace Engine
