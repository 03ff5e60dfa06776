#pragma once

#include <functional>
#include <map>

#include "framework/scenes/ButtonSignals.h"
#include "framework/scenes/SceneBehaviour.h"

namespace Quillbyte {

/// The sorting order of a root's canvases.
enum class SceneDepthLayer {
    Background = 0,
    Playground = 10,
    HUD = 20,
    Foreground = 30,
    Popups = 40,
    Preloader = 50,
    System = 60
};
REFLECT_ENUM(SceneDepthLayer, Background, Playground, HUD, Foreground, Popups, Preloader, System);

/// The component on a top object that stands for its scene on the scene stack. A subclass overrides
/// InitializeRoutine; one that overrides OnEnable calls this class's too.
class SceneRoot : public SceneBehaviour {
public:
    /// The root of the scene that a component is in, if that scene has one.
    static Ref<SceneRoot> Of(const Component& component);
    static Ref<SceneRoot> Of(std::string_view sceneName);

    SceneType GetSceneType() const { return _sceneType; }
    /// Whether the root begins a group on the stack. Mark what is loaded alone and screens that close themselves.
    bool MarkedInStack() const { return _markedInStack; }
    /// False while a marked root lies above this one.
    bool IsOnTop() const { return _isOnTop; }
    /// On top, and with no scene on its way to cover it.
    bool IsUncovered() const;
    virtual int GetDepthValue() const { return static_cast<int>(_canvasDepth); }

    /// What the scene was loaded with, or null if that was nothing or something else.
    template <std::derived_from<ISceneData> Data>
    const Data* SceneData() const {
        return dynamic_cast<const Data*>(_sceneData.get());
    }

    /// Sets or replaces the handler, a method or lambda that may take the ButtonClickedSignal.
    void AddButtonHandler(ButtonType type, auto handler) { _buttonMap[type] = Bind(this, std::move(handler)); }

    /// Unloads this scene's group. The root is destroyed before the promise resolves, and with it its routines and
    /// continuations: hand what must come afterwards to `then`, which must not use the root.
    Promise UnloadToLastMarked(std::function<void()> then = {});

protected:
    /// Called once, after the scene's objects have started and before the root is on the stack.
    virtual void Initialize() {}
    /// Builds the screen. Whoever loaded the scene goes on when this ends.
    virtual Routine InitializeRoutine();
    /// Gives the active canvases below the root its depth and its camera.
    virtual void InitializeCanvas();
    /// A scene was unloaded, and this root is in the group that is now topmost.
    virtual void PoppedToTop() {}

    void OnEnable() override;

private:
    friend class SceneStack;

    void OnClickedButton(const ButtonClickedSignal& signal);

    SceneDepthLayer _canvasDepth = SceneDepthLayer::Background;
    bool _markedInStack = false;
    /// Draws above all ordinary screens, and sorts by its depth among the loading screens.
    bool _withLoadingScreens = false;

    SceneType _sceneType = SceneType::Invalid;
    bool _isOnTop = false;
    std::shared_ptr<const ISceneData> _sceneData;
    std::map<ButtonType, std::function<void(const ButtonClickedSignal&)>> _buttonMap;

    REFLECT(SceneRoot, SceneBehaviour, _canvasDepth, _markedInStack, _withLoadingScreens);
};

}  // namespace Quillbyte
