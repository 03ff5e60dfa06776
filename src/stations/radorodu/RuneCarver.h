#pragma once

#include <string_view>

#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "stations/common/Timers.h"
#include "stations/dragdrop/DropArea.h"
#include "stations/dragdrop/GenericButton.h"

namespace Fizzwick2 {

class RuneCarver;
class RuneStone;

enum class RuneType { RagingRune, EchoingRune, LastingRune };
REFLECT_ENUM(RuneType, RagingRune, EchoingRune, LastingRune);

/// The bird that does a carver's work. A tap on it asks for the stone back.
class RuneRaven : public Component, public IGenericButtonDelegate {
public:
    void Carve() { Play("idle_to_carve", "carve"); }
    void OverCarve() { Play("carve_to_over_carve", "over_carve"); }
    void Stop() { Play("carve_to_idle", "idle"); }

private:
    void Awake() override;
    void DidPressButton(GenericButton& button) override;
    void Play(std::string_view transition, std::string_view loop);

    Ref<RuneCarver> _carver;
    Ref<Skeleton> _ravenSpine;
    /// Thrown up by each peck.
    Ref<ParticleSystem> _chips;

    REFLECT(RuneRaven, Component, _carver, _ravenSpine, _chips);
};

/// Carves one rune into the stone that is dropped on it, and goes on until the stone is taken back or ruined.
class RuneCarver : public Component, public IDropDelegate {
public:
    int PatternValue() const;
    bool IsOccupied() const { return static_cast<bool>(_assignedStone); }
    /// Whether the rune is finished, so that the stone may be taken.
    bool CanStopCarve() const { return _canStopCarve; }
    /// Sends the stone back to its table, if it may be taken.
    void StopCarve();

    bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority) override;
    void DidDrop(Draggable& draggable) override;

private:
    void Awake() override;
    void LoadModule();
    Routine Carve();

    RuneType _runeType = RuneType::RagingRune;
    Ref<RuneRaven> _raven;
    Ref<GameObject> _stonePosition;
    Ref<Timer> _carveTimer, _overCarveTimer;
    Ref<ParticleSystem> _carvedEffect, _ruinedEffect;
    /// Stands in its place while it is locked.
    Ref<GameObject> _nest;

    Ref<RuneStone> _assignedStone;
    bool _canStopCarve = false;
    float _carveDuration = 0;
    float _overCarveDuration = 0;
    RoutineHandle _carveRoutine;

    REFLECT(RuneCarver, Component, _runeType, _raven, _stonePosition, _carveTimer, _overCarveTimer, _carvedEffect,
            _ruinedEffect, _nest);
};

}  // namespace Fizzwick2
