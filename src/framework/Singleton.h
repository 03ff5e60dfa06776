#pragma once

#include <mutex>
#include <typeindex>

#include "engine/scene/Scenes.h"
#include "framework/SignalComponent.h"
#include "framework/util/Loggable.h"

namespace Quillbyte {

/// What the two kinds of single instance remember about a T during one run.
template <class T>
struct SingletonSlot {
    static SingletonSlot& Get() { return Runtime::Get<SingletonSlot>(); }

    Ref<T> instance;
    bool applicationIsQuitting = false;
};

/// The part of SingletonBehaviour that does not depend on its type.
class SingletonBehaviourBase : public BaseBehaviour {
public:
    /// Lets the instance go with its scene instead of being kept for the whole run.
    bool destroyOnLoad = false;

protected:
    /// The manager's own start-up. Override this instead of Awake: a duplicate never gets here.
    virtual void SingleAwake() {}
    virtual void RemoveDuplicate();

    void WakeAsInstance();
    static Ref<GameObject> CreateObjectFor(std::type_index type);

    REFLECT(SingletonBehaviourBase, BaseBehaviour, destroyOnLoad);
};

/// The base of a manager T of which there is exactly one, placed in a scene or else made on first use.
///
///     class Post : public SingletonBehaviour<Post> { ... REFLECT(Post, SingletonBehaviourBase, _fields); };
///     Post::Instance()->Deliver();
template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
public:
    /// Null once the application is quitting.
    static Ref<T> Instance() { return ApplicationIsQuitting() ? nullptr : GetInstance(); }
    /// Never finds or makes one.
    static bool HasInstance() { return !ApplicationIsQuitting() && Slot().instance; }
    static bool ApplicationIsQuitting() { return Slot().applicationIsQuitting; }

protected:
    void Awake() final {
        if (Slot().instance && Slot().instance.Get() != this) return RemoveDuplicate();
        Slot().instance = static_cast<T*>(this);
        WakeAsInstance();
    }
    /// An override calls this last.
    void OnApplicationQuit() override { Slot().applicationIsQuitting = true; }

private:
    static SingletonSlot<T>& Slot() { return SingletonSlot<T>::Get(); }

    static Ref<T> GetInstance() {
        if (!Slot().instance) Slot().instance = Scenes::Find<T>();
        if (!Slot().instance) CreateObjectFor(typeid(T))->template AddComponent<T>();
        return Slot().instance;
    }

    REFLECT(SingletonBehaviour, SingletonBehaviourBase);
};

/// The part of Singleton that does not depend on its type.
class SingletonBase : public Component {
protected:
    /// Runs once, right after the instance was found or made.
    virtual void OnInit();

    static void WarnOfQuitting(std::type_index type);
    static Ref<GameObject> CreateObjectFor(std::type_index type);
    void AdoptFromScene(std::size_t candidates);

    REFLECT(SingletonBase, Component);
};

/// The base of a helper T that is found among the scenes, or made on an object of its own, on first use.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Null once the application is quitting.
    static Ref<T> Instance() {
        auto& slot = SingletonSlot<T>::Get();
        if (slot.applicationIsQuitting) {
            WarnOfQuitting(typeid(T));
            return nullptr;
        }
        const std::scoped_lock guard(_lock);
        if (slot.instance) return slot.instance;

        if (const auto found = Scenes::FindAll<T>(); !found.empty()) {
            slot.instance = found.front();
            slot.instance->AdoptFromScene(found.size());
        } else {
            slot.instance = CreateObjectFor(typeid(T))->template AddComponent<T>();
            static_cast<Singleton&>(*slot.instance).OnInit();
        }
        return slot.instance;
    }

protected:
    void OnApplicationQuit() override { SingletonSlot<T>::Get().applicationIsQuitting = true; }

private:
    static inline std::recursive_mutex _lock;  // OnInit may ask for the instance.

    REFLECT(Singleton, SingletonBase);
};

/// Runs the routines that must outlive whoever started them.
class GlobalMonoBehaviour : public Singleton<GlobalMonoBehaviour> {
public:
    /// The promise is the routine's end. Once the application is quitting, nothing runs.
    static Promise Run(Routine routine);

protected:
    void OnInit() override {}
};

}  // namespace Quillbyte
