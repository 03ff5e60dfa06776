#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace Engine {

class Component;

/// What cameras and point queries tell apart.
enum class Layer { Default, UI, Touch, Background, Loader, Overlay };
REFLECT_ENUM(Layer, Default, UI, Touch, Background, Loader, Overlay);

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

/// Where an object sits in its parent. With the default anchors and no size, that is an ordinary transform.
struct Placement {
    Vec2 position{0, 0};   ///< Of the pivot, from the anchors.
    Vec2 sizeDelta{0, 0};  ///< Added to the space between the anchors.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees, counter-clockwise.
    float depth = 0;     ///< Smaller is nearer.

    bool operator==(const Placement&) const = default;
};

/// A named node of a scene: a transform and an anchored rectangle in one, owning its components and children.
class GameObject final : public Object {
public:
    /// An empty, active object, under `parent` or at the top of the scene that was last loaded alone.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer, bool includeChildren = false);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    Ref<GameObject> Parent() const { return _parent && _parent->_isScene ? nullptr : _parent; }
    /// A null parent is the top of the object's scene.
    void SetParent(Ref<GameObject> parent, bool keepWorldPlacement = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<GameObject> Child(int index) const { return _children.at(index).get(); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    /// The descendant at a path of names such as "Header/Title".
    Ref<GameObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }

    // Components. T may be any class or interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Search::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Search::Self);
    }
    /// These three look at the object itself first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Search::Descendants : Search::ActiveDescendants);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Search::Descendants : Search::ActiveDescendants);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Search::Ancestors);
    }

    // Placement in the parent.
    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement) { Change(_placement, placement); }
    /// From the parent's pivot, whatever the anchors are.
    Vec2 LocalPosition() const { return AnchorPoint() + _placement.position; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 AnchoredPosition() const { return _placement.position; }
    void SetAnchoredPosition(Vec2 position) { Change(_placement.position, position); }
    Vec2 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec2 scale) { Change(_placement.scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    float LocalRotation() const { return _placement.rotation; }
    void SetLocalRotation(float degrees) { Change(_placement.rotation, degrees); }
    float LocalDepth() const { return _placement.depth; }
    void SetLocalDepth(float depth) { Change(_placement.depth, depth); }
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_placement.sizeDelta, delta); }
    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The rectangle in the object's own coordinates, whose origin is the pivot.
    Rect LocalRect() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }

    // Placement in the world.
    const Affine& LocalToWorld() const { return Resolved().toWorld; }
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    Vec2 WorldScale() const;
    float Depth() const { return Resolved().depth; }
    void SetDepth(float depth) { SetLocalDepth(depth - (_parent ? _parent->Depth() : 0)); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld() * local; }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse() * world; }

    /// Changes whenever any object is activated, deactivated, reparented or reordered, or any component is added,
    /// removed, enabled or disabled. Lists derived from the hierarchy stay good while it stays the same.
    static std::uint64_t StructureRevision() { return _structureRevision; }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    enum class Search { Self, ActiveDescendants, Descendants, Ancestors };

    struct WorldPlacement {
        Affine toWorld;
        Vec2 size{0, 0};
        float depth = 0;
    };

    static void NoteStructureChange() { ++_structureRevision; }

    /// Offers components until `take` returns true, and says whether it did.
    bool Visit(Search search, const std::function<bool(Component*)>& take) const;
    template <class T>
    Ref<T> First(Search search) const {
        Ref<T> found;
        Visit(search, [&](auto* component) { return static_cast<bool>(found = Ref(component).template As<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Search search) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](auto* component) {
            if (const auto match = Ref(component).template As<T>()) found.push_back(match);
            return false;
        });
        return found;
    }

    void Attach(std::unique_ptr<Component> component);
    /// Takes a child without running any hook; RefreshActivity does that.
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& parent);
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        Invalidate();
    }
    void Invalidate();
    const WorldPlacement& Resolved() const {
        if (_stale) Resolve();
        return _world;
    }
    void Resolve() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    static inline std::uint64_t _structureRevision = 0;

    Placement _placement;
    mutable WorldPlacement _world;
    mutable bool _stale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isScene = false;  ///< The unseen object that holds a scene's top objects.
    bool _dying = false;
    Layer _layer = Layer::Default;
    GameObject* _parent = nullptr;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace Engine
