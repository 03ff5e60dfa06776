#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class SoundStream;

/// Decodes an MP4 held in memory. Every operation throws if it turns out to be damaged.
class Movie {
public:
    explicit Movie(std::string bytes);
    ~Movie();

    int Width() const;
    int Height() const;
    float Length() const;
    /// The whole sound track, which is empty if there is none.
    std::unique_ptr<SoundStream> Sound() const;

    /// Decodes up to the picture shown at `seconds`, which never go back. Returns whether that is a new one.
    bool Advance(float seconds);
    /// The current picture as RGBA, top row first.
    std::span<const uint8_t> Pixels() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
