#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace Common {

/// The sound of counting up: one short effect over and over, a little higher each time.
class IncrementingAudio : public Component {
public:
    void Play() { RestartRoutine(_loopRoutine, Climb()); }
    /// The tick that is sounding runs out.
    void Stop() { _loopRoutine.Stop(); }
    void PlayOnce();

private:
    Routine Climb();

    Ref<AudioSource> _audio;
    float _loopGap = 0.1f;
    float _pitchUp = 0;
    float _startingPitch = 1;
    float _maxPitch = 1.3f;  ///< Never reached.
    RoutineHandle _loopRoutine;

    REFLECT(IncrementingAudio, Component, _audio, _loopGap, _pitchUp, _startingPitch, _maxPitch, Play, Stop, PlayOnce);
};

}  // namespace Common
