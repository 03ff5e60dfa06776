/*
 * Plays and stops, on the effects bus, the source found on its own object at start, and does
 * nothing without one.
 */
#include "ui/audio/AudioTrigger.h"

#include "engine/core/Random.h"
#include "ui/audio/AudioVolumes.h"

namespace Common {

REGISTER_COMPONENT(AudioTrigger);
REGISTER_COMPONENT(AudioTriggerRandomized);

void AudioTrigger::Play() {
    if (_source) PlayOn(AudioBus::Effects, *_source);
}

void AudioTrigger::Stop() {
    if (_source) _source->Stop();
}

void AudioTriggerRandomized::Start() {
    // The base class finds the source, so it must run before the clip is set.
    AudioTrigger::Start();
    if (_randomPool.empty()) return Log::Warning("The audio trigger {} has no clips to draw from", Name());
    if (_source) _source->SetClip(Random::Pick(_randomPool));
}

}  // namespace Common
