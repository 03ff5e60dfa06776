#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBroker.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

/// In the class's source file, inside its namespace: lets scenes and templates name the component.
#define REGISTER_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool Class##IsRegistered = \
        ::Engine::ClassRegistry<::Engine::Component>::Register<Class>()

namespace Engine {

/// A piece of behaviour or look on a GameObject. Its constructor only sets defaults; work begins in Awake.
class Component : public Object {
public:
    ~Component() override;

    /// The object that this component sits on.
    Ref<GameObject> Owner() const { return _owner; }
    const std::string& Name() const { return _owner->Name(); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _owner->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _owner->GetComponentInParent<T>();
    }

    /// Runs the routine up to its first wait. It dies when the object is deactivated or destroyed, and does not start
    /// at all on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is a coroutine: keeps its captures alive, which calling it yourself would not.
    RoutineHandle StartRoutine(std::function<Routine()> body);
    /// Stops the routine that `slot` holds, if any, and starts this one in its place.
    void RestartRoutine(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();

    /// Calls `action` after scaled seconds, even if the object is inactive by then.
    RoutineHandle Invoke(std::function<void()> action, float seconds);
    void CancelInvoke();

    template <class Signal>
    static void Publish(Signal signal = {}) {
        MessageBroker::Publish(std::move(signal));
    }

    /// Subscribes until this component is destroyed. The handler is one of its methods or a lambda, and may leave out
    /// the signal: `Receive<DayEnded>(&Oven::CoolDown)`.
    template <class Signal, class Handler>
    Subscription Receive(Handler handler) {
        return MessageBroker::Receive<Signal>(this, std::move(handler));
    }
    /// Subscribes until this component is next disabled.
    template <class Signal, class Handler>
    void ReceiveWhileEnabled(Handler handler) {
        _onDisableDisposables.Add(Receive<Signal>(std::move(handler)));
    }
    Disposables& OnDisableDisposables() { return _onDisableDisposables; }

    /// This component as its registered class, or nothing if that was never registered.
    AnyValue Reflect();
    /// Calls a listed method, starting it if it is a routine. False when there is none of that name.
    bool CallMethod(std::string_view name, const Node& argument = {});

    /// Called after an animator wrote listed fields directly.
    virtual void OnFieldsChanged() {}
    /// The bake calls this on every component of a scene or template, with all fields set and no hook run.
    /// State the rules with `Require`.
    virtual void Check() const {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    // Private, so that only a class without an override gets here; it is then never asked again.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    void RunHook(void (Component::*hook)());
    /// Wakes, enables or disables, whichever the state of the object and the switch call for.
    void Refresh();
    void Retire();

    GameObject* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<RoutineHandle> _invokes;
    Disposables _onDisableDisposables;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;

    REFLECT_RECORD(Component, _enabled, SetEnabled);
};

/// Destroys at the end of the frame, or of the frame in which `seconds` of scaled time have passed.
void Destroy(Ref<GameObject> object, float seconds = 0);
void Destroy(Ref<Component> component);
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

}  // namespace Engine
