#pragma once

#include <span>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"

namespace Engine {

/// Sound through OpenAL Soft. Short clips are decoded once and kept; long ones are streamed.
class OpenAlDevice final : public IAudioDevice {
public:
    /// The system's default output, or null (with a note in the log) if there is none.
    static std::unique_ptr<OpenAlDevice> OpenDefault();
    /// A stereo device that mixes only when asked to, with `Render`.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(int rate);
    ~OpenAlDevice() override;

    std::unique_ptr<Playback> Play(const AudioClip& clip, const Playback::Settings& settings) override;
    void SetSuspended(bool suspended) override;
    void Render(std::span<float> stereoSamples);

private:
    struct Context;
    explicit OpenAlDevice(std::shared_ptr<Context> context);

    /// Shared with every playback, so that it does not matter which of them goes first.
    std::shared_ptr<Context> _context;
    std::unordered_set<std::string> _damaged;
};

}  // namespace Engine
