/*
 * Keeps the singletons of the one current run and drives its frames. Static calls reach the run
 * through `current`: `Lookup` finds an instance by its type's slot, and `Install` files it both
 * there and in the list that owns it. `Step` advances the clock, then alternates between the
 * world, the scheduler and the systems of each phase. The destructor takes the list apart from the
 * back, so that what was installed last goes first.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(ApplicationInfo info, std::uint32_t seed) {
    if (current) throw std::logic_error("Another run of the engine is still going on");
    // Must be set before the first `Get`, since `Install` throws without a current run.
    current = this;
    Time::Reset();
    Random::Seed(seed);
    Get<Application>()._info = std::move(info);
    Get<Scheduler>();
    Get<World>();
}

Runtime::~Runtime() {
    Get<World>().DestroyEverything();
    while (!_singletons.empty()) {
        // The instance is released at the end of each turn, when its slot is already null, so a
        // destructor that looks up its own type finds nothing.
        const Singleton last = std::move(_singletons.back());
        _singletons.pop_back();
        _bySlot[last.slot] = nullptr;
    }
    current = nullptr;
}

void Runtime::Step(float seconds) {
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();

    Time::Advance(seconds);
    Get<Input>().BeginFrame();
    world.AdvanceSceneChanges();
    world.StartNewComponents();
    for (const Phase phase : {Phase::BeginFrame, Phase::Services, Phase::Pointers, Phase::Physics}) TickSystems(phase);

    // Asked again here and before the late update, so that components made since the last call
    // need not wait for the next frame to start.
    world.StartNewComponents();
    world.UpdateComponents();
    world.AnnounceSceneChange();
    scheduler.ResumeDue();
    TickSystems(Phase::Update);

    world.StartNewComponents();
    TickSystems(Phase::Animation);
    world.LateUpdateComponents();
    for (const Phase phase : {Phase::LateUpdate, Phase::Layout, Phase::Audio}) TickSystems(phase);

    scheduler.ResumeAtEndOfFrame();
    TickSystems(Phase::EndOfFrame);
    world.DestroyDoomed();
}

void Runtime::SetInBackground(bool inBackground) {
    // Repeating the present state tells nobody, so `Quit` from the background sends only the quit.
    if (std::exchange(Get<Application>()._inBackground, inBackground) == inBackground) return;
    if (inBackground) Input::CancelTouches();
    Get<World>().NotifyBackground(inBackground);
}

void Runtime::Quit() {
    SetInBackground(true);
    Get<World>().NotifyQuit();
}

void Runtime::TickSystems(Phase phase) {
    // By index, since a tick may bring another singleton into being.
    for (std::size_t i = 0; i < _singletons.size(); ++i) {
        System* system = _singletons[i].system;
        if (system && system->TickPhase() == phase) Log::Catching("In an engine system", [&] { system->Tick(); });
    }
}

bool Runtime::Exists() {
    return current != nullptr;
}

std::size_t Runtime::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Runtime::Lookup(std::size_t slot) {
    // A type keeps its slot number for the whole process, so the table of a later run can be
    // shorter than the slot asked for.
    return current && slot < current->_bySlot.size() ? current->_bySlot[slot] : nullptr;
}

void Runtime::Install(std::size_t slot, std::shared_ptr<void> instance, System* system) {
    if (!current) throw std::logic_error("The engine is not running");
    if (slot >= current->_bySlot.size()) current->_bySlot.resize(slot + 1);
    current->_bySlot[slot] = instance.get();
    // The earlier holder of the slot goes before the search below, so that an object provided
    // again under the same type does not count as its own duplicate.
    std::erase_if(current->_singletons, [slot](const Singleton& singleton) { return singleton.slot == slot; });

    // One object provided under several interfaces is still ticked once.
    const bool ticked =
        std::ranges::find(current->_singletons, system, &Singleton::system) != current->_singletons.end();
    current->_singletons.push_back({slot, std::move(instance), ticked ? nullptr : system});
}

void Runtime::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("Nothing provides " + boost::core::demangle(type.name()));
}

}  // namespace Engine
