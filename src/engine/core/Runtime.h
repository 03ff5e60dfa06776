#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Application.h"

namespace Engine {

/// The steps of a frame, in order. Drawing is not one of them: the game behaves the same without it.
enum class Phase {
    BeginFrame,  ///< Input arrives, scenes load, new components start.
    Services,    ///< Outside facilities answer.
    Pointers,
    Physics,
    Update,  ///< Components update, then routines resume.
    Animation,
    LateUpdate,
    Layout,
    Audio,
    EndOfFrame,  ///< Routines resume, then doomed objects are destroyed.
};

/// A per-run singleton or facility that is ticked once a frame, after the components of the same phase.
class System {
public:
    explicit System(Phase phase) : _phase(phase) {}
    virtual ~System() = default;

    Phase TickPhase() const { return _phase; }
    virtual void Tick() = 0;

private:
    Phase _phase;
};

/// One run of the engine. Only one exists at a time, and nothing of a run outlives it.
class Runtime {
public:
    explicit Runtime(ApplicationInfo info = {}, std::uint32_t seed = 1);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void Step(float seconds);
    /// Going to the background is pause, then focus lost; coming back is the reverse.
    void SetInBackground(bool inBackground);
    /// Goes to the background, then tells every component that the application quits.
    void Quit();

    static bool Exists();

    /// This run's one T, made on first use.
    template <class T>
    static T& Get() {
        if (T* existing = Find<T>()) return *existing;
        return Provide<T>(std::make_shared<T>());
    }

    /// Installs the implementation of an interface, replacing any earlier one.
    template <class Interface, class Implementation>
    static Implementation& Provide(std::shared_ptr<Implementation> implementation) {
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<Implementation>) system = dynamic_cast<System*>(implementation.get());
        Install(SlotOf<Interface>(), std::shared_ptr<Interface>(implementation), system);
        return *implementation;
    }

    /// What was provided or made under this type, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Lookup(SlotOf<T>()));
    }

    /// Like Find, for a facility that must be there.
    template <class Interface>
    static Interface& Use() {
        if (auto* provided = Find<Interface>()) return *provided;
        ThrowNotProvided(typeid(Interface));
    }

private:
    struct Singleton {
        std::size_t slot;
        std::shared_ptr<void> instance;
        System* system;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    static void* Lookup(std::size_t slot);
    static void Install(std::size_t slot, std::shared_ptr<void> instance, System* system);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void TickSystems(Phase phase);

    std::vector<Singleton> _singletons;  ///< In the order they were made.
    std::vector<void*> _bySlot;
};

}  // namespace Engine
