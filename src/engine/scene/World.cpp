/*
 * Holds scenes as trees of GameObjects and advances their loading, hooks and destruction in
 * separate steps of a frame. Requests wait in _changes; AdvanceSceneChanges carries one out and
 * leaves it in _justChanged, from which AnnounceSceneChange settles its promise. Components enter
 * _unstarted and _updating through Enlist, as Refs that turn null when their target dies. What is
 * destroyed is retired first, then moved to _remains, which DestroyDoomed frees.
 */
#include "engine/scene/World.h"

#include "engine/scene/Prefab.h"

namespace Engine {

World::World() : _kept(MakeScene("")) {}

std::unique_ptr<GameObject> World::MakeScene(std::string name) {
    auto scene = std::make_unique<GameObject>(std::move(name));
    scene->_isScene = true;
    scene->_activeInHierarchy = true;
    return scene;
}

Promise World::Request(std::string scene, std::optional<LoadSceneMode> mode) {
    _changes.push_back({std::move(scene), mode});
    return _changes.back().done;
}

GameObject* World::FindScene(std::string_view name) const {
    // Loading a scene additively twice gives two of the same name; the older is found, and so
    // unloaded, first.
    const auto found = std::ranges::find(_scenes, name, &GameObject::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

void World::Keep(GameObject& object) {
    if (object.Parent()) return Log::Warning("{} cannot be kept: it is not at the top of its scene", object.Path());
    _toKeep.emplace_back(&object);
}

void World::AdvanceSceneChanges() {
    if (_changes.empty()) return;
    SceneChange& change = _justChanged.emplace(_changes.front());
    _changes.pop_front();
    if (change.mode) {
        change.failed = !Load(change.scene, *change.mode);
    } else if (GameObject* scene = FindScene(change.scene)) {
        Unload(*scene);
    }
}

void World::AnnounceSceneChange() {
    const std::optional<SceneChange> change = std::exchange(_justChanged, std::nullopt);
    if (!change) return;
    change->failed ? change->done.Reject("The scene " + change->scene + " could not be loaded")
                   : change->done.Resolve();
}

bool World::Load(const std::string& name, LoadSceneMode mode) {
    const Asset<SceneFile> file = Assets::Load<SceneFile>(name);
    if (!file) return false;

    // Built before the old scenes go, so that assets they share are not loaded twice.
    std::unique_ptr<GameObject> scene = MakeScene(name);
    // Held inactive so that nothing wakes in a half-built tree; RefreshActivity below comes once
    // the scene is in _scenes and can be found by name.
    scene->_activeInHierarchy = false;
    file->BuildUnder(*scene);
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) Unload(*_scenes.back());
        // With two scenes loaded, a Single load adds 1 here and 2 to _departures.
        ++_replacements;
    }
    _scenes.emplace_back(std::move(scene))->RefreshActivity();
    return true;
}

void World::Unload(GameObject& scene) {
    // The loop below follows each entry, so those whose object has died must go first.
    std::erase(_toKeep, nullptr);
    for (const Ref<GameObject>& object : _toKeep) {
        // Moved before Retire, which takes everything still under the scene. The entry may stay:
        // its _parent is then _kept, which matches no loaded scene.
        if (object->_parent == &scene) object->MoveUnder(*_kept);
    }
    Retire(scene);
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<GameObject>::get);
    _remains.push_back(std::move(*place));
    _scenes.erase(place);
    ++_departures;
}

void World::Enlist(Component& component) {
    // A component enlisted twice before its Start is listed twice here; StartNewComponents still
    // starts it once, as it sets _started before the hook.
    if (!component._started) _unstarted.emplace_back(&component);
    if (!std::exchange(component._listed, true)) _updating.emplace_back(&component);
}

void World::StartNewComponents() {
    // By index here and below, since hooks enable further components.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // One that is not running now loses its place with the clear below, and gets its Start
        // only after being enlisted again.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            component->RunHook(&Component::Start);
        }
    }
    _unstarted.clear();
}

void World::RunForEach(bool Component::*wanted, void (Component::*hook)()) {
    // The count is taken first, so components that a hook enlists wait for the next pass.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->*wanted && component->_running && component->_started) component->RunHook(hook);
    }
}

void World::UpdateComponents() {
    RunForEach(&Component::_updates, &Component::Update);
}

void World::LateUpdateComponents() {
    RunForEach(&Component::_lateUpdates, &Component::LateUpdate);
    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (!component) return true;
        // Recorded before the entry is dropped, so that Enlist can add the component again.
        component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->_awake) Log::Catching(component->Name(), [&] { notify(*component); });
    }
}

void World::NotifyBackground(bool inBackground) {
    const auto pause = [&](Component& component) { component.OnApplicationPause(inBackground); };
    const auto focus = [&](Component& component) { component.OnApplicationFocus(!inBackground); };
    if (inBackground) Broadcast(pause);
    Broadcast(focus);
    if (!inBackground) Broadcast(pause);
    if (inBackground) MessageBroker::Publish(ApplicationWentToBackground{});
}

void World::NotifyQuit() {
    Broadcast(&Component::OnApplicationQuit);
}

void World::Doom(Ref<Object> victim, float seconds) {
    _doomed.push_back({victim, Time::Now() + seconds});
}

// Goes by index over copies, since a hook may Doom more and make the vector move; an entry added
// with no delay is handled in the same pass. The final loop swaps _remains out before freeing it,
// and repeats in case destructors add to it.
void World::DestroyDoomed() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        const Doomed doomed = _doomed[i];
        if (doomed.time > Time::Now()) continue;
        if (const auto object = doomed.victim.As<GameObject>()) DestroyNow(*object);
        if (const auto component = doomed.victim.As<Component>()) DestroyNow(*component);
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.victim || doomed.time <= Time::Now(); });
    while (!_remains.empty()) std::exchange(_remains, {});
}

void World::DestroyNow(GameObject& object) {
    // A scene has no _parent and can't go this way; _dying stops a hook from destroying the same
    // object again.
    if (object._dying || !object._parent) return;
    Retire(object);
    _remains.push_back(object.Detach());
}

void World::DestroyNow(Component& component) {
    if (component._retired) return;
    component.Retire();
    component.EndLife();
    auto& siblings = component._owner->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _remains.push_back(std::move(*place));
    siblings.erase(place);
    GameObject::NoteStructureChange();
}

/// Everything below is disabled, then told of its destruction, and only then do Refs turn null: hooks can still reach
/// their neighbours.
void World::Retire(GameObject& object) {
    object._dying = true;
    object.RefreshActivity();
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(true)) {
        // The list was made before these hooks ran, and one of them may have destroyed a later
        // component or moved its object out of this tree.
        if (component && component->_owner->IsWithin(object)) component->Retire();
    }
    EndLives(object);
}

void World::EndLives(GameObject& object) {
    object.EndLife();
    for (const auto& component : object._components) component->EndLife();
    for (const auto& child : object._children) EndLives(*child);
}

void World::DestroyEverything() {
    // Drops the queued changes. Each Unload still moves kept objects to _kept, so those are
    // retired last.
    _changes.clear();
    while (!_scenes.empty()) Unload(*_scenes.back());
    Retire(*_kept);
    _kept->_children.clear();
    _remains.clear();
}

}  // namespace Engine
