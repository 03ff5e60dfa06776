#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class OpenAlDevice;
}  // namespace Engine

namespace Drive {

/// The game's sound, mixed as a loudspeaker would be given it, in step with the virtual clock, and kept.
class Recording {
public:
    static constexpr int Rate = 44100;

    /// Throws if OpenAL cannot mix without a loudspeaker.
    Recording();
    ~Recording();

    /// Plays the running game's sound into this recording.
    void Attach() const;
    /// Mixes what sounds over the next `seconds`.
    void Hear(float seconds);
    /// Starts the recording over.
    void Forget();

    /// `seconds` mixed, the `peak` (1 is full scale), and `peak_at`, the seconds into the recording when it came.
    nlohmann::ordered_json Summary() const;
    /// As a WAV file of 32-bit float samples, so that what goes over full scale is kept.
    void Write(const std::filesystem::path& file) const;

private:
    std::shared_ptr<Engine::OpenAlDevice> _device;
    std::vector<float> _stereo;
    /// Frames due but not yet mixed, as a frame of the game is seldom a whole number of them.
    double _owed = 0;
};

}  // namespace Drive
