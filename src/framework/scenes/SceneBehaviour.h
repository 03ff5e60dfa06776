#pragma once

#include <memory>

#include "engine/scene/Scenes.h"
#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"
#include "framework/scenes/SceneType.h"

namespace Quillbyte {

/// The base of what stands for a whole scene or system. Its loads and unloads can be called from anywhere.
class SceneBehaviour : public Component {
public:
    /// Resolves when the scene's root has initialised. A scene that is there already, or on its way, is refused with
    /// a warning and an empty promise.
    static Promise LoadScenePromise(SceneType scene, LoadSceneMode mode = LoadSceneMode::Additive,
                                    std::shared_ptr<const ISceneData> data = nullptr);

    /// Adds a screen with its data: `LoadScenePromise(SceneType::MarketUI, MarketSceneData(tab))`.
    template <std::derived_from<ISceneData> Data>
    static Promise LoadScenePromise(SceneType scene, Data data) {
        return LoadScenePromise(scene, LoadSceneMode::Additive, std::make_shared<const Data>(std::move(data)));
    }

    static Promise UnloadScenePromise(SceneType scene);

    /// Resolves on the next frame, for a screen that is asked for in this frame and loaded in that one. Meanwhile a
    /// screen counts as on its way, so that no back key is taken as meant for what is under it.
    static Promise FrameBeforeAScreen();
    /// Adds a screen on the next frame, and resolves as LoadScenePromise does.
    static Promise LoadSceneNextFrame(SceneType scene, std::shared_ptr<const ISceneData> data = nullptr);
    template <std::derived_from<ISceneData> Data>
    static Promise LoadSceneNextFrame(SceneType scene, Data data) {
        return LoadSceneNextFrame(scene, std::make_shared<const Data>(std::move(data)));
    }

    /// Resolves on the next frame.
    Promise EndFramePromise();
    /// Resolves after a frame and so many scaled seconds.
    Promise WaitPromise(float seconds);

    REFLECT(SceneBehaviour, Component);
};

}  // namespace Quillbyte
