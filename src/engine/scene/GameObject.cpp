/*
 * Keeps the tree of objects that makes up a scene or a template: each object owns its children and
 * components, and children point back with a plain pointer. World placement is pulled: setters
 * mark a subtree stale and the next read resolves it from the parent. Activity is pushed:
 * RefreshActivity settles the flags downwards, then refreshes the affected components. Adopt and
 * Detach only link and unlink, so RefreshActivity has to follow a move.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject& holder = parent ? *parent : Runtime::Get<World>().ActiveScene();
    auto object = std::make_unique<GameObject>(std::move(name));
    object->_layer = holder._layer;
    GameObject& created = holder.Adopt(std::move(object));
    created.RefreshActivity();
    return &created;
}

GameObject::GameObject(std::string name) : _name(std::move(name)) {}
GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    return Parent() ? _parent->Path() + '/' + _name : _name;
}

void GameObject::SetLayer(Layer layer, bool includeChildren) {
    _layer = layer;
    if (!includeChildren) return;
    for (const auto& child : _children) child->SetLayer(layer, true);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void GameObject::RefreshActivity() {
    // All flags settle before the first hook runs, since hooks may change the hierarchy.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void GameObject::PropagateActivity(std::vector<Ref<Component>>& affected) {
    // The parent's flag has to be settled first, hence the walk from the top down. Without a
    // parent only a scene's holder can be active, so detached trees and templates stay inactive.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _isScene);
    // Children take only this flag from above, so an unchanged one ends the walk: switching off a
    // child of an inactive parent refreshes nothing.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    NoteStructureChange();
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void GameObject::SetParent(Ref<GameObject> parent, bool keepWorldPlacement) {
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    if (!_parent) throw std::logic_error("The template " + _name + " cannot be moved; make a copy of it");
    GameObject* holder = parent.Get();
    if (!holder) {
        for (holder = _parent; holder->_parent;) holder = holder->_parent;
    }
    if (holder == _parent || _dying) return;

    // A copy rather than a reference, since the move marks the cache stale and the setters below
    // may have it resolved again.
    const WorldPlacement world = Resolved();
    MoveUnder(*holder);
    // A holder scaled to zero has no inverse, so the object then keeps its local values.
    if (keepWorldPlacement && holder->LocalToWorld().Determinant() != 0) {
        const Affine local = holder->LocalToWorld().Inverse() * world.toWorld;
        // A mirrored object stays mirrored about the same axis, rather than turning upside down.
        const float mirrorY = _placement.scale.y < 0 ? -1 : 1;
        // The sign of the determinant tells whether just one axis is mirrored. With a local scale
        // of (-2, 3) it is negative and mirrorY is 1, so mirrorX is -1; with (2, -3) both are
        // negative, so mirrorX is 1.
        const float mirrorX = local.Determinant() * mirrorY < 0 ? -1 : 1;
        SetLocalScale({glm::length(local.x) * mirrorX, glm::length(local.y) * mirrorY});
        // local.x is the turned and scaled x axis. Undoing its mirroring first gives 30 degrees
        // for a scale of -2 turned by 30, not -150.
        SetLocalRotation(glm::degrees(std::atan2(local.x.y * mirrorX, local.x.x * mirrorX)));
        SetLocalPosition(local.origin);
        SetDepth(world.depth);
    }
    RefreshActivity();
}

void GameObject::MoveUnder(GameObject& parent) {
    parent.Adopt(Detach());
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    child->Invalidate();
    NoteStructureChange();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // The pointer is moved out before its slot is erased, or the erase would destroy the object.
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    NoteStructureChange();
    return self;
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

// Each name is matched among direct children only. Where siblings share a name and one lacks the
// rest of the path, the next is tried.
Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<GameObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts the siblings in between by one. Of A B C D, moving A to 2 gives B C A D, and moving D
    // to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    NoteStructureChange();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    NoteStructureChange();
    _components.emplace_back(std::move(component))->Refresh();
}

bool GameObject::Visit(Search search, const std::function<bool(Component*)>& take) const {
    for (const auto& component : _components) {
        if (take(component.get())) return true;
    }
    if (search == Search::Self) return false;
    if (search == Search::Ancestors) return _parent && _parent->Visit(search, take);
    return std::ranges::any_of(_children, [&](const auto& child) {
        // ActiveDescendants tests each child's own switch, not its state in the hierarchy, so it
        // also finds components in a template. The starting object's switch is not tested.
        return (child->_activeSelf || search == Search::Descendants) && child->Visit(search, take);
    });
}

void GameObject::SetAnchors(Vec2 min, Vec2 max) {
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float GameObject::Rotation() const {
    return LocalRotation() + (_parent ? _parent->Rotation() : 0);
}
Vec2 GameObject::WorldScale() const {
    return LocalScale() * (_parent ? _parent->WorldScale() : Vec2(1));
}

void GameObject::Invalidate() {
    // Resolving a child resolves its parent first, so everything below a stale object is stale already.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

// Asking the parent for its size, matrix and depth resolves it first. That keeps the rule
// Invalidate relies on: nothing below a stale object is fresh.
void GameObject::Resolve() const {
    const Affine local = Affine::From(LocalPosition(), _placement.rotation, _placement.scale);
    _world.toWorld = _parent ? _parent->LocalToWorld() * local : local;
    _world.size = AnchorSpan() + _placement.sizeDelta;
    _world.depth = _placement.depth + (_parent ? _parent->Depth() : 0);
    _stale = false;
}

Vec2 GameObject::AnchorPoint() const {
    if (!_parent) return {0, 0};
    // The pivot's share of the way between the anchors, then measured from the parent's pivot.
    // With both anchors at (1, 1) in a 10 by 4 parent whose pivot is its middle, (0.5, 0.5) * (10,
    // 4) gives (5, 2).
    const Vec2 anchor = _placement.anchorMin + (_placement.anchorMax - _placement.anchorMin) * _placement.pivot;
    return (anchor - _parent->Pivot()) * _parent->Size();
}

Vec2 GameObject::AnchorSpan() const {
    return _parent ? (_placement.anchorMax - _placement.anchorMin) * _parent->Size() : Vec2(0);
}

}  // namespace Engine
