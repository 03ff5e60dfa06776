/*
 * Carries a component through its life. Refresh compares the object's state and the enabled switch
 * with what has already run, and calls Awake, OnEnable or OnDisable to match; Retire ends with
 * OnDestroy. Hooks go through RunHook, which logs a standard exception instead of passing it on.
 * Routines and delayed calls are kept in two lists, because deactivation stops the first but
 * leaves the second to run.
 */
#include "engine/scene/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

RoutineHandle Launch(Routine routine, std::vector<RoutineHandle>& owned) {
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, so that StopAll can already reach it, and held as a copy,
    // since that step may start more routines and move the vector's elements.
    const RoutineHandle handle = owned.emplace_back(Runtime::Get<Scheduler>().Add(std::move(routine)));
    Scheduler::Begin(handle);
    return handle;
}

void StopAll(std::vector<RoutineHandle>& owned) {
    for (const RoutineHandle& handle : std::exchange(owned, {})) handle.Stop();
}

// The parameter lives in this coroutine's frame, so a lambda's captures last until the routine
// made from it has finished.
Routine RunKeepingAlive(std::function<Routine()> body) {
    co_await body();
}

Routine CallAfter(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_retired || !routine) return {};
    if (!_owner->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", _owner->Path());
        return {};
    }
    return Launch(std::move(routine), _routines);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
    return StartRoutine(RunKeepingAlive(std::move(body)));
}

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    RoutineHandle started = StartRoutine(std::move(routine));
    // Its first step may already have put a successor in the slot.
    if (slot.IsRunning()) return started.Stop();
    slot = std::move(started);
}

void Component::StopAllRoutines() {
    StopAll(_routines);
}

RoutineHandle Component::Invoke(std::function<void()> action, float seconds) {
    return _retired ? RoutineHandle{} : Launch(CallAfter(std::move(action), seconds), _invokes);
}

void Component::CancelInvoke() {
    StopAll(_invokes);
}

AnyValue Component::Reflect() {
    const auto* entry = ClassRegistry<Component>::Find(typeid(*this));
    return entry ? AnyValue{dynamic_cast<void*>(this), &entry->type()} : AnyValue{};
}

bool Component::CallMethod(std::string_view name, const Node& argument) {
    AnyValue self = Reflect();
    const MethodInfo* method = self ? self.type->FindMethod(name, &self.address) : nullptr;
    // A method that yields no routine has done its work once invoked, as StartRoutine ignores an
    // empty one. The result tells only whether the name was found.
    if (method) Log::Catching(name, [&] { StartRoutine(method->invoke(self.address, argument)); });
    return method != nullptr;
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        const AnyValue self = Reflect();
        Log::Error("{} on {}: {}", self ? self.type->name : "A component", _owner->Path(), error.what());
    }
}

void Component::Refresh() {
    if (!_awake && !_retired && _owner->IsActiveInHierarchy()) {
        // Set before the hook, so that a Refresh from within Awake, or after it has thrown, does
        // not run it again.
        _awake = true;
        RunHook(&Component::Awake);
    }
    // Asked afresh, because Awake may have deactivated the object or retired the component.
    const bool active = !_retired && _owner->IsActiveInHierarchy();
    if (_running != (active && _enabled)) {
        _running = !_running;
        GameObject::NoteStructureChange();
        if (_running) {
            Runtime::Get<World>().Enlist(*this);
            RunHook(&Component::OnEnable);
        } else {
            _onDisableDisposables.Clear();
            RunHook(&Component::OnDisable);
        }
    }
    // Disabling the component alone leaves its routines running.
    if (_retired || !_owner->IsActiveInHierarchy()) StopAllRoutines();
}

void Component::Retire() {
    if (std::exchange(_retired, true)) return;
    // With `_retired` set, this can only disable, so OnDisable comes before OnDestroy, and a
    // component that never woke gets neither.
    Refresh();
    if (_awake) RunHook(&Component::OnDestroy);
    CancelInvoke();
}

void Destroy(Ref<GameObject> object, float seconds) {
    Runtime::Get<World>().Doom(object, seconds);
}
void Destroy(Ref<Component> component) {
    Runtime::Get<World>().Doom(component, 0);
}

void DestroyImmediate(Ref<GameObject> object) {
    if (object) Runtime::Get<World>().DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
    if (component) Runtime::Get<World>().DestroyNow(*component);
}

}  // namespace Engine
