#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

/// A template from content/templates: a tree of objects that never wakes, to make copies of.
class Prefab {
public:
    static constexpr std::string_view Kind = "templates";
    static constexpr bool IsVitalInItsBundle = true;
    static Asset<Prefab> Load(const AssetEntry& entry) { return FromContent(entry.ReadNode()); }
    static Asset<Prefab> FromContent(const Node& object);

    Ref<GameObject> Root() const { return _root.get(); }

private:
    std::unique_ptr<GameObject> _root;
};

/// A scene from content/scenes, ready to be built.
class SceneFile {
public:
    static constexpr std::string_view Kind = "scenes";
    static constexpr bool IsVitalInItsBundle = true;
    static Asset<SceneFile> Load(const AssetEntry& entry);

    void BuildUnder(GameObject& holder) const;

private:
    Node _objects;
};

/// A deep copy of the listed fields, with references inside the original pointing inside the copy. It keeps the
/// original's local placement, and has woken by the time it is returned if it is active.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent = nullptr);
Ref<GameObject> Instantiate(const Asset<Prefab>& prefab, Ref<GameObject> parent = nullptr);

/// The copy's T.
template <class T>
Ref<T> Instantiate(const Asset<Prefab>& prefab, Ref<GameObject> parent = nullptr) {
    return Instantiate(prefab, parent)->GetComponent<T>();
}

/// Copies the object that `original` sits on, and returns the copy's T.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<GameObject> parent = nullptr) {
    return Instantiate(original->Owner(), parent)->template GetComponent<T>();
}

}  // namespace Engine
