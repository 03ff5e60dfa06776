#pragma once

#include "engine/animation/Animator.h"
#include "framework/scenes/SceneRoot.h"

namespace Quillbyte {

/// Which pair of sounds a screen opens and closes with.
enum class UIRootSFXType { Window, FullScreen };
REFLECT_ENUM(UIRootSFXType, Window, FullScreen);

/// The root of a screen: buttons by key, and a show and a hide animation with their sounds. The animator has the
/// triggers "Show" and "Hide", and their clips end with the events DidFinishShow and DidFinishHide.
class UIRoot : public SceneRoot {
public:
    int GetDepthValue() const override { return _uiDepth; }

    using SceneRoot::AddButtonHandler;
    /// Sets or replaces the handler, a method or lambda, of a UISceneButton's key. It runs only while on top.
    void AddButtonHandler(std::string key, auto handler) {
        _buttonStringMap[std::move(key)] = Bind(this, std::move(handler));
    }
    void RemoveButtonHandler(const std::string& key) { _buttonStringMap.erase(key); }

    /// Ignored, callback and all, without an animator or while the same animation is running. A screen that takes the
    /// back key counts as on its way in until it has shown, so that a back key meanwhile is swallowed.
    virtual void ShowUI(std::function<void()> callback = {});
    virtual void HideUI(std::function<void()> callback = {});
    virtual void DidFinishShow();
    virtual void DidFinishHide();
    bool IsShowing() const { return _isShowing; }
    bool IsHiding() const { return _isHiding; }

    /// Hides the screen and then unloads it.
    void HideAndUnload();

protected:
    void Initialize() override { InitializeCanvas(); }
    void OnEnable() override;
    /// A screen that is switched off while it opens is on its way no longer: its opening never ends.
    void OnDisable() override { _onItsWay.reset(); }

    Ref<Animator> _rootAnimator;

private:
    void OnClickedButton(const ButtonClickedStringSignal& signal);

    int _uiDepth = 0;
    /// Take the animator on the root's own object if none is given.
    bool _useRootAnimator = true;
    bool _playSFXOnShow = true;
    bool _playSFXOnHide = true;
    UIRootSFXType _sfxType = UIRootSFXType::Window;

    std::map<std::string, std::function<void(const ButtonClickedStringSignal&)>> _buttonStringMap;
    std::function<void()> _onShowCompleteCallback;
    std::function<void()> _onHideCompleteCallback;
    bool _isShowing = false;
    bool _isHiding = false;
    std::shared_ptr<const void> _onItsWay;  ///< Held from the start of the showing to its end.

    REFLECT(UIRoot, SceneRoot, _uiDepth, _useRootAnimator, _playSFXOnShow, _playSFXOnHide, _sfxType, _rootAnimator,
            DidFinishShow, DidFinishHide, HideAndUnload);
};

}  // namespace Quillbyte
