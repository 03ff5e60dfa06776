#pragma once

#include <string>
#include <vector>

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// Scenes come and go by name, one a frame, in the order asked for.
namespace Scenes {

/// Resolves when the scene's objects have woken, started and had their first update; fails if there is no such scene.
/// Loading alone destroys every other scene, except for the objects that are kept.
Promise Load(std::string name, LoadSceneMode mode);
/// Resolves also when the scene turns out to be gone already.
Promise Unload(std::string name);

bool IsLoaded(std::string_view name);
/// Oldest first.
std::vector<std::string> LoadedNames();
/// The scene's top objects in order; none if it is not loaded.
std::vector<Ref<GameObject>> Roots(std::string_view name);
/// The top objects of every scene, kept ones first.
std::vector<Ref<GameObject>> AllRoots();
/// The name of the scene that holds the object; empty for a kept one whose scene has gone.
std::string NameOf(const GameObject& object);

/// How many loads have replaced every other scene so far; what the old scenes alone used can go when it changes.
int Replacements();
/// How many scenes have gone so far, by either way.
int Departures();

/// Lets a top object outlive loads alone. It still counts among its scene's roots until that scene goes.
void KeepAcrossLoads(Ref<GameObject> object);

template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : AllRoots()) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> Find(bool includeInactive = false) {
    const std::vector<Ref<T>> all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
}  // namespace Engine
