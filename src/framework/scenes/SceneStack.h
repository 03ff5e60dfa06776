#pragma once

#include <memory>
#include <set>
#include <vector>

#include "framework/scenes/SceneRoot.h"

namespace Quillbyte {

/// Loads and unloads the scenes that have a root, and keeps those roots in the order in which they came.
///
/// A marked root begins a group, which reaches up to the next marked root; only the topmost group is on top.
/// Loads and unloads run to their end whatever becomes of the object that asked for them.
class SceneStack {
public:
    static SceneStack& Get();

    Promise Load(SceneType scene, LoadSceneMode mode, std::shared_ptr<const ISceneData> data);
    Promise Unload(SceneType scene);
    /// Unloads the group that a root is in, top first, wherever on the stack it lies. Nothing if the root is gone.
    Promise UnloadGroup(Ref<SceneRoot> member);

    void PushScene(SceneRoot& root);
    /// Takes a root off the stack, and tells the group that is then topmost.
    void PopScene(SceneRoot& root);

    int StackCount() const { return static_cast<int>(Roots().size()); }
    /// Whether some scene is on its way in: asked for and loaded on the next frame, loading, or a window that is
    /// still being built or opening.
    bool IsLoading() const { return !_loadingScenes.empty() || _announcement.use_count() > 1; }
    /// Counts as loading while the returned handle is held, for a screen that is asked for in one frame and whose load
    /// begins on the next.
    [[nodiscard]] std::shared_ptr<const void> Announce() const { return _announcement; }
    /// Bottom first.
    std::vector<Ref<SceneRoot>> Roots() const;
    Ref<SceneRoot> PeekScene() const;
    Ref<SceneRoot> PeekSceneUntilMarked() const;
    /// The topmost group, top first.
    std::vector<Ref<SceneRoot>> ScenesSinceLastMarked() const { return GroupOf(PeekScene()); }

private:
    std::vector<Ref<SceneRoot>> GroupOf(const Ref<SceneRoot>& member) const;
    Routine LoadRoutine(SceneType scene, LoadSceneMode mode, std::shared_ptr<const ISceneData> data);
    Routine UnloadRoutine(std::vector<Ref<SceneRoot>> roots);

    std::vector<Ref<SceneRoot>> _stack;  // A scene loaded alone leaves dead entries behind.
    std::set<SceneType> _loadingScenes;
    std::shared_ptr<const void> _announcement = std::make_shared<int>();  // Its copies are the tokens held.
};

}  // namespace Quillbyte
