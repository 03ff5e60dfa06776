#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Scenes.h"

namespace Engine {

/// Owns the loaded scenes and runs their components' hooks. Game code reaches it through Scenes and Destroy.
class World {
public:
    World();

    // The frame's steps.
    void AdvanceSceneChanges();
    void StartNewComponents();
    void UpdateComponents();
    void AnnounceSceneChange();
    void LateUpdateComponents();
    void DestroyDoomed();

    void NotifyBackground(bool inBackground);
    void NotifyQuit();
    void DestroyEverything();

    /// Queues a load, or without a mode an unload.
    Promise Request(std::string scene, std::optional<LoadSceneMode> mode);
    const std::vector<std::unique_ptr<GameObject>>& LoadedScenes() const { return _scenes; }
    const GameObject& KeptObjects() const { return *_kept; }
    GameObject* FindScene(std::string_view name) const;
    int Replacements() const { return _replacements; }
    int Departures() const { return _departures; }
    GameObject& ActiveScene() { return _scenes.empty() ? *_kept : *_scenes.front(); }
    void Keep(GameObject& object);

    void Enlist(Component& component);
    void Doom(Ref<Object> victim, float seconds);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

private:
    struct SceneChange {
        std::string scene;
        std::optional<LoadSceneMode> mode;
        Deferred done;
        bool failed = false;
    };
    struct Doomed {
        Ref<Object> victim;
        double time;
    };

    static std::unique_ptr<GameObject> MakeScene(std::string name);
    bool Load(const std::string& name, LoadSceneMode mode);
    void Unload(GameObject& scene);
    void Retire(GameObject& object);
    static void EndLives(GameObject& object);
    void RunForEach(bool Component::*wanted, void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& notify);

    std::unique_ptr<GameObject> _kept;
    std::vector<std::unique_ptr<GameObject>> _scenes;
    std::vector<Ref<GameObject>> _toKeep;
    std::deque<SceneChange> _changes;
    std::optional<SceneChange> _justChanged;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _updating;
    std::vector<Doomed> _doomed;
    int _replacements = 0;
    int _departures = 0;
    /// What was destroyed keeps its memory until the frame ends, since its own code may still be on the stack.
    std::vector<std::unique_ptr<Object>> _remains;
};

}  // namespace Engine
