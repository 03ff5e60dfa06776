#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Interleaved 16-bit samples, read a piece at a time.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    /// Returns how many samples it gave: fewer than asked for only at the end.
    virtual size_t Read(std::span<int16_t> samples) = 0;
    virtual void Rewind() = 0;

    std::vector<int16_t> ReadAll();

    /// Decodes the contents of a sound file as it is read. Throws if they are not mono or stereo sound.
    static std::unique_ptr<SoundStream> FromFile(std::string bytes);
    static std::unique_ptr<SoundStream> FromSamples(std::vector<int16_t> samples, int channels, int rate);
};

}  // namespace Engine
