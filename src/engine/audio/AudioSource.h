#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. It keeps its own time on the real-time clock, so it behaves the same with no device.
class AudioSource : public Component {
public:
    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Stops whatever was playing.
    void SetClip(Asset<AudioClip> clip);
    /// 2 is an octave up and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    const std::string& Bus() const { return _bus; }
    void SetBus(std::string bus) { _bus = std::move(bus); }

    /// Starts the clip from its beginning. Does nothing without a clip or while disabled.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also true while waiting for a delayed start.
    bool IsPlaying() const { return _state != State::Stopped; }
    /// Seconds into the clip.
    float Position() const { return _position; }

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Playing };

    void LateUpdate() override;
    void Begin();
    Playback::Settings CurrentSettings() const;

    Asset<AudioClip> _clip;
    std::string _bus;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;

    State _state = State::Stopped;
    /// While waiting, the real time of the start; while playing, the time up to which `_position` has counted.
    double _clock = 0;
    float _position = 0;
    std::unique_ptr<Playback> _playback;

    REFLECT(AudioSource, Component, _clip, _bus, _volume, _pitch, _loop, Play, Stop);
};

/// The scene's ears. Sound is not positional, so all it does is to fall silent while the game is in the background.
class AudioListener : public Component {
protected:
    void OnApplicationPause(bool paused) override;

    REFLECT(AudioListener, Component);
};

}  // namespace Engine
