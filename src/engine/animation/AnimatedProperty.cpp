/*
 * Resolves names such as `Path.member` to a live value and writes keyframed values to it. Bind
 * finds the object, BindProperty chooses how to read and write the member, and the resulting
 * Property holds the tracks. Begin must come before Apply, which blends from the value read there,
 * and Restore puts the earlier value back. BindEvent uses the same paths for method calls.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/animation/Keyframes.h"

namespace Engine {
namespace {

/// A value of a type that is only known at run time.
using Boxed = std::shared_ptr<void>;

template <class T>
class Property final : public AnimatedProperty {
public:
    struct Access {
        // The accessors hold plain references, so this must be checked before each use of get or
        // set; it shows whether the object still exists.
        Ref<Object> target;
        std::function<T()> get;
        std::function<void(const T&)> set;
        std::function<T(const Node&)> read;
        T neutral{};
    };

    explicit Property(Access access) : _access(std::move(access)) {}

    int AddTrack(const Node& track, float length) override {
        _tracks.emplace_back(track, length, _access.neutral, _access.read);
        // The index is what Apply expects. Tracks are only appended, so it stays valid.
        return static_cast<int>(_tracks.size()) - 1;
    }

    void Begin() override {
        if (!_access.target) return;
        _from = _access.get();
        // The rest value survives repeated starts unless something else has written in between.
        // With rest 1 and a last written 5, reading 5 keeps 1, while reading 8 makes 8 the new
        // rest.
        if (!_rest || WasSetByOthers()) _rest = _from;
    }

    void Apply(int track, float time, float weight) override {
        if (!_access.target) return;
        _written = _tracks[track].Evaluate(time);
        if constexpr (Blendable<T>) {
            // Blending starts at the value read in Begin: from 2 towards 10 with weight 0.25 gives
            // 4. Types that cannot be blended take the track's value whatever the weight.
            if (weight < 1) _written = LerpUnclamped(_from, _written, weight);
        }
        _access.set(_written);
    }

    void Restore() override {
        // Taking the rest value out makes a second Restore do nothing and lets the next Begin
        // record a new one. A value that something else has written since is left alone.
        const std::optional<T> rest = std::exchange(_rest, std::nullopt);
        if (rest && _access.target && !WasSetByOthers()) _access.set(*rest);
    }

private:
    bool WasSetByOthers() const {
        // Reading a boxed field makes a new box each time, so comparing pointers would always
        // report a change. Boxed values therefore count as untouched and are put back.
        if constexpr (std::is_same_v<T, Boxed>) return false;
        return _access.get() != _written;
    }

    Access _access;
    std::vector<Keyframes<T>> _tracks;
    std::optional<T> _rest;
    T _from{};
    T _written{};
};

using Bound = std::unique_ptr<AnimatedProperty>;

template <class T, class Get, class Set>
Bound MakeProperty(Object& target, Get get, Set set, T neutral = {}) {
    return std::make_unique<Property<T>>(typename Property<T>::Access{&target, get, set, &Read<T>, neutral});
}

/// `select` picks a member of a Placement.
template <class Select, class T = std::remove_reference_t<std::invoke_result_t<Select, Placement&>>>
Bound BindPlacement(GameObject& object, Select select) {
    const auto get = [&object, select] {
        Placement placement = object.GetPlacement();
        return std::invoke(select, placement);
    };
    const auto set = [&object, select](const T& value) {
        // The placement is read afresh for each write, so tracks for x and y of one object keep
        // each other's results.
        Placement placement = object.GetPlacement();
        std::invoke(select, placement) = value;
        object.SetPlacement(placement);
    };
    // A default Placement supplies the neutral value of the chosen member.
    Placement untouched;
    return MakeProperty<T>(object, get, set, std::invoke(select, untouched));
}

/// An offset counts from wherever something other than the animator last put the object.
Bound BindOffset(GameObject& object) {
    struct Place {
        Vec2 home{0, 0}, offset{0, 0};
    };
    // Both accessors are copied into separate functions, so they share the home position through
    // this pointer.
    const auto place = std::make_shared<Place>();
    const auto get = [&object, place] {
        // With home 100 and offset 10 the object stands at 110. If the game moves it to 200, that
        // becomes the home with offset 0, and writing offset 10 puts it at 210.
        if (object.AnchoredPosition() != place->home + place->offset) *place = {.home = object.AnchoredPosition()};
        return place->offset;
    };
    // The setter calls get only for its side effect, to notice a move by others before the new
    // offset is applied.
    return MakeProperty<Vec2>(object, get, [&object, place, get](Vec2 offset) {
        get();
        place->offset = offset;
        object.SetAnchoredPosition(place->home + offset);
    });
}

template <class T>
Bound BindValue(Component& component, T& field) {
    const auto set = [&component, &field](const T& value) {
        // The component is told only when the value differs from the old one, so holding a
        // keyframe does not trigger its change handling every frame.
        if (std::exchange(field, value) != value) component.OnFieldsChanged();
    };
    return MakeProperty<T>(
        component, [&field] { return field; }, set);
}

Bound BindBoxed(Component& component, AnyValue field) {
    const auto get = [field] {
        // The value goes into its own box, so the rest value does not change along with the field.
        const Boxed copy = field.type->make();
        field.type->assign(copy.get(), field.address);
        return copy;
    };
    // The field is assigned each time, but the component is notified only when a different box
    // comes than the last one shown. The lambda is mutable because it keeps that box between
    // calls.
    const auto set = [&component, field, shown = Boxed{}](const Boxed& value) mutable {
        field.type->assign(field.address, value.get());
        if (std::exchange(shown, value) != value) component.OnFieldsChanged();
    };
    const auto read = [field](const Node& node) {
        // Each value read gets a box of the field's own type, which is what assign needs later.
        const Boxed value = field.type->make();
        ReadValue(node, {value.get(), field.type});
        return value;
    };
    return std::make_unique<Property<Boxed>>(Property<Boxed>::Access{&component, get, set, read});
}

Bound BindField(Component& component, AnyValue field) {
    // These three types are accessed directly and can be compared by value; the others go through
    // boxes.
    if (auto* number = field.As<float>()) return BindValue(component, *number);
    if (auto* pair = field.As<Vec2>()) return BindValue(component, *pair);
    if (auto* color = field.As<Color>()) return BindValue(component, *color);
    return BindBoxed(component, field);
}

/// The first of the object's components that has a field of this name.
std::pair<Component*, AnyValue> FindField(GameObject& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        const AnyValue self = component->Reflect();
        // A component without reflection yields an empty value here, and the search moves on to
        // the next one.
        if (const AnyValue field = self ? self.type->FindField(self.address, name) : self)
            return {component.get(), field};
    }
    return {};
}

Bound BindProperty(GameObject& object, std::string_view name) {
    // The built-in names come first, so a component field called "position" or "scale" cannot be
    // reached by a track.
    if (name == "position") return BindPlacement(object, &Placement::position);
    if (name == "x") return BindPlacement(object, [](Placement& p) -> float& { return p.position.x; });
    if (name == "y") return BindPlacement(object, [](Placement& p) -> float& { return p.position.y; });
    if (name == "offset") return BindOffset(object);
    if (name == "scale") return BindPlacement(object, &Placement::scale);
    if (name == "rotation") return BindPlacement(object, &Placement::rotation);
    if (name == "size") return BindPlacement(object, &Placement::sizeDelta);
    if (name == "active") {
        return MakeProperty<bool>(
            object, [&] { return object.IsActiveSelf(); }, [&](bool on) { object.SetActive(on); });
    }
    // Writing `enabled` directly would run no hook.
    if (const auto [component, field] = FindField(object, name); field && name != "enabled")
        return BindField(*component, field);
    // This is reached when no component has a field "alpha" of its own. It drives just that
    // channel of the first "color" field, and leaves the others as they are.
    if (const auto [component, field] = FindField(object, "color"); name == "alpha" && field.As<Color>()) {
        return BindValue(*component, field.As<Color>()->a);
    }
    return nullptr;
}

Ref<GameObject> FindTarget(GameObject& root, std::string_view path) {
    // "self" and "parent" are reserved words, so a child with such a name is not found by it. The
    // result may be empty, which callers must check.
    return path == "self" ? &root : path == "parent" ? root.Parent() : root.Find(path);
}

/// Splits `Path.member`; a member alone is one of "self".
std::pair<std::string, std::string> SplitTarget(const std::string& text) {
    // Only dots before the parenthesis count, so arguments may contain some: "Door.SetSpeed(0.5)"
    // splits into "Door" and "SetSpeed(0.5)". Without a parenthesis the last dot of the whole text
    // is used.
    const std::size_t dot = text.rfind('.', text.find('('));
    if (dot == std::string::npos) return {"self", text};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

class TargetResolver final : private ReferenceResolver {
public:
    explicit TargetResolver(GameObject& root) : _root(root) {}

private:
    std::vector<Object*> Candidates(std::string_view path) const override {
        const Ref<GameObject> target = FindTarget(_root, path);
        if (!target) return {};
        // A call may be meant for the object or for one of its components, so all of them are
        // offered.
        std::vector<Object*> candidates{target.Get()};
        for (const auto& component : target->Components()) candidates.push_back(component.get());
        return candidates;
    }

    GameObject& _root;
};

}  // namespace

std::unique_ptr<AnimatedProperty> AnimatedProperty::Bind(GameObject& root, const Node& track) {
    const auto [path, name] = SplitTarget(track.Key());
    const Ref<GameObject> target = FindTarget(root, path);
    // A wrong path or name is reported with the track while binding, not during playback. The code
    // after each Fail relies on it not returning.
    if (!target) track.Fail(fmt::format("there is no '{}' below {}", path, root.Path()));
    // This covers the animator's own object and those above it. Switching one of them off would
    // stop the animator, and no later keyframe could switch it on again.
    if (name == "active" && root.IsWithin(*target)) {
        track.Fail("an animator cannot switch itself off with a track; use 'end: SetActive(false)'");
    }
    Bound property = BindProperty(*target, name);
    if (!property) {
        track.Fail(fmt::format("{} has no '{}' to animate{}", target->Path(), name,
                               name == "alpha" ? "; give it a CanvasGroup" : ""));
    }
    return property;
}

Call BindEvent(GameObject& root, const Node& event) {
    const auto [path, method] = SplitTarget(event.AsText());
    // The resolver is not passed to FromNode, so it must be constructed before that call and stay
    // alive until it returns.
    const TargetResolver resolver(root);
    // The text is rebuilt with an explicit target, so "SetActive(false)" becomes
    // "$self.SetActive(false)". The event's own position goes along for error messages.
    return Call::FromNode(Node(fmt::format("${}.{}", path, method), event.Where()));
}

}  // namespace Engine
