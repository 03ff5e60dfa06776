#pragma once

#include <memory>

namespace Engine {

struct AudioClip;

/// One clip sounding on a device, until this is destroyed.
class Playback {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~Playback() = default;
    /// Called every frame, also when nothing changed: it is when a streamed clip decodes ahead.
    virtual void Update(const Settings& settings) = 0;
};

/// The loudspeaker. A run that is provided with none keeps time all the same, and never decodes a sound.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Null for a clip that cannot be played, which is logged once.
    virtual std::unique_ptr<Playback> Play(const AudioClip& clip, const Playback::Settings& settings) = 0;
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace Engine
