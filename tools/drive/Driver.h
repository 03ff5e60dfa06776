#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "drive/Distribution.h"
#include "drive/Recording.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FramePlan.h"
#include "platform/desktop/Window.h"

namespace Drive {

using Json = nlohmann::ordered_json;

struct Options {
    Fizzwick2::LaunchOptions launch;
    Platform::WindowSize size;
    float framesPerSecond = 60;
    bool drawEveryFrame = false;
    /// Draws in a window on the display rather than offscreen, and shows what is drawn there.
    bool window = false;
    /// Mixes the game's sound on a device of its own, for `sound`.
    bool sound = false;
    /// Where the virtual clock begins: noon on a Wednesday, far from any daily or weekly reset.
    Engine::DateTime startTime{2031, 1, 15, 12, 0, 0, Engine::DateTimeKind::Utc};
};

/// The real game on a virtual clock, without a window unless asked, played through the real input path.
/// Whatever cannot be done throws a sentence. Points are in the engine's pixels, from the bottom left.
class Driver {
public:
    explicit Driver(Options options = {});
    ~Driver();

    /// Runs one line of a script and returns its answer, which has "ok" and, if that is false, "error".
    Json Execute(std::string_view line);

    void Step();
    void Wait(float seconds);
    /// Throws unless the game goes on with each step and takes input: a game in the background or one that has quit
    /// does neither, whatever time passes.
    void ExpectRunning() const;
    /// Steps until the condition holds; false if it does not within that time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Plays in the window for that long by the wall clock, as the game does: the clocks go as fast as the wall's, and
    /// every frame is drawn and shown.
    void Show(float seconds);

    /// Queues the event and steps one frame.
    void Touch(int finger, Engine::TouchPhase phase, Engine::Vec2 point);
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.2f);
    void SetSuspended(bool suspended);

    /// Closes the game, or kills it so that it gets no notice, and starts it again over the same data. Either way the
    /// local backend's requests that had not begun are lost, as they would be with the process; a kill loses the one
    /// under way too, unless its commit has begun. The profile of a level tried out is kept, and the game starts on it
    /// as a player's.
    enum class Ending { Quit, Kill };
    void Restart(Ending ending = Ending::Quit);

    Engine::Bitmap Screenshot();
    Json Stats() const;
    /// Forgets the frames measured so far, so that the next stats are of what follows.
    void Measure();
    /// The sound since the start or `Measure`. Throws unless the driver was started with `sound`.
    const Recording& Sound() const;

    Engine::DateTime TrueTime() const { return _trueTime; }
    /// Lets real time go by without a frame, on every clock.
    void PassTime(Engine::TimeSpan span) { _trueTime += span; }
    void MoveDeviceClock(Engine::TimeSpan span) { _deviceClockError += span; }

private:
    void Launch();
    void KeepTrialProfile();
    Platform::Window& Window();
    void Step(float seconds, bool draw);
    void Draw();

    Options _options;
    Engine::DateTime _trueTime;
    Engine::TimeSpan _deviceClockError;
    Engine::ScopedTimeSource _deviceClock;
    std::optional<Platform::TemporaryFolder> _folder;
    std::optional<Platform::TemporaryFolder> _trialFolder;
    std::optional<Platform::Window> _window;
    std::optional<Recording> _recording;
    std::optional<Fizzwick2::Game> _game;
    bool _hasQuit = false;
    /// Of the frames since the start or `Measure`, in the same room however many there are.
    struct Measurements {
        Distribution stepCpuMilliseconds, drawMilliseconds;
        Distribution filled, opaque, blended, copied;  ///< In screens.
        float longestStepMilliseconds = 0;             ///< By the clock, waits included.
    };
    Measurements _measured;
};

/// The words after a command's name. A word in double quotes keeps them, and may hold spaces.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::size_t Count() const { return _words.size(); }
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index, std::optional<float> fallback = {}) const;
    /// All of them as they were written.
    const std::string& Whole() const { return _whole; }

private:
    std::string _whole;
    std::vector<std::string> _words;
};

/// A static one of these teaches the driver a command. What `run` returns is added to the answer.
struct Command {
    using Run = std::function<Json(Driver&, const Arguments&)>;

    Command(std::string name, Run run);
};

}  // namespace Drive
