/*
 * Moves a source between stopped, waiting and playing, driven by LateUpdate from the real-time
 * clock. The position is worked out from elapsed time and pitch and never asked of the device,
 * whose playback merely follows the current settings.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::SetClip(Asset<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    _state = State::Waiting;
    _clock = Time::UnscaledNow() + seconds;
    if (seconds <= 0) Begin();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _position = 0;
    _playback.reset();
}

void AudioSource::Begin() {
    _state = State::Playing;
    // Counting starts now and not at the planned time, so a late frame does not skip the clip's
    // beginning.
    _clock = Time::UnscaledNow();
    if (auto* device = Runtime::Find<IAudioDevice>()) _playback = device->Play(*_clip, CurrentSettings());
}

void AudioSource::LateUpdate() {
    const double now = Time::UnscaledNow();
    if (_state == State::Waiting && now >= _clock) Begin();
    if (_state == State::Playing) {
        // The exchange leaves `_clock` at now, so time is counted once: 0.5 s at pitch 2 adds 1 s.
        _position += static_cast<float>(now - std::exchange(_clock, now)) * _pitch;
        // In a 10 s loop, 10.5 becomes 0.5. A length of 0 would make fmod give NaN, so such a clip
        // stops below instead.
        if (_loop && _clip->length > 0) _position = std::fmod(_position, _clip->length);
        // The playback is left to run out by itself: after a long frame the device is behind the clock.
        if (_position >= _clip->length) _state = State::Stopped;
    }
    if (_playback) _playback->Update(CurrentSettings());
}

Playback::Settings AudioSource::CurrentSettings() const {
    return {.gain = _volume * Runtime::Get<AudioMixer>().Gain(_bus), .pitch = _pitch, .loop = _loop};
}

void AudioListener::OnApplicationPause(bool paused) {
    if (auto* device = Runtime::Find<IAudioDevice>()) device->SetSuspended(paused);
}

}  // namespace Engine
