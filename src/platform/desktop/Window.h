#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowSize {
    int width = Engine::Screen::DefaultWidth;
    int height = Engine::Screen::DefaultHeight;

    /// Reads "1334x750"; throws a sentence for anything else.
    static WindowSize Parse(const std::string& text);

    bool operator==(const WindowSize&) const = default;
};

/// A window with a current OpenGL ES 3 context, and the source of the player's input.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws a sentence for the player when there is no display or no OpenGL ES 3.
    Window(const std::string& title, WindowSize size, Mode mode);
    ~Window();

    /// Hands the engine what has happened since the last call. While the window is minimised, this sleeps until it
    /// is back. False once the player has closed it.
    bool Pump(Engine::Runtime& runtime);
    /// How many frames old the picture in the buffer about to be drawn is: 1 if it holds the last one presented, and
    /// 0 if nobody knows.
    int BufferAge() const;
    /// Shows what was drawn; where the window system allows, only the parts that changed since the last frame.
    void Present(std::span<const Engine::PixelRect> changed = {});
    /// Takes the window off the screen at once, while the game finishes quitting.
    void Hide();

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();

        std::optional<void (*)(int)> hangUpBefore;
    };

    void Handle(const SDL_Event& event, Engine::Runtime& runtime);
    void HandleFinger(const SDL_Event& event, Engine::TouchPhase phase);
    void MeasureScreen();
    Engine::Vec2 ToPixels(int x, int y) const;

    class Presenter;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Presenter> _presenter;
    std::vector<std::int64_t> _fingers;  ///< The system's id of each finger that is down, at the index the game knows.
    Mode _mode;
    bool _exposed = false;
    bool _closed = false;
};

/// Keeps the frames shown in a window to the game's frame rate by the wall clock.
class FramePacer {
public:
    /// Starts a frame: the seconds since the last one began. After a stall or a spell in the background that is at
    /// most a third of a second, so that the game takes up where it was rather than leaping ahead.
    float Begin();
    /// Sleeps until the next frame is due.
    void End();

private:
    using Stopwatch = std::chrono::steady_clock;

    Stopwatch::time_point _lastFrame = Stopwatch::now();
    Stopwatch::time_point _nextFrame = _lastFrame;
};

/// Fills in what the system knows about this computer.
Engine::DeviceInfo DescribeDevice();

}  // namespace Platform
