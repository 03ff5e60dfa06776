/*
 * Loops one effect on the effects bus, with a rising pitch.
 */
#include "ui/audio/IncrementingAudio.h"

#include "ui/audio/AudioVolumes.h"

namespace Common {

REGISTER_COMPONENT(IncrementingAudio);

void IncrementingAudio::PlayOnce() {
    PlayOn(AudioBus::Effects, *_audio);
}

Routine IncrementingAudio::Climb() {
    _audio->SetPitch(_startingPitch);
    while (true) {
        // Raised before playing, so the first tick is already one step up, unless that reaches the
        // maximum.
        if (const float higher = _audio->Pitch() + _pitchUp; higher < _maxPitch) _audio->SetPitch(higher);
        PlayOnce();
        co_await Seconds(_loopGap);
    }
}

}  // namespace Common
