/*
 * Plays the game a frame at a time on a clock that moves through PassTime alone, and runs script
 * lines against it. The private Step makes each frame: it moves the clock, runs the game, waits
 * for saves, mixes the sound, draws if asked, and last looks for a wish to quit. Static Command
 * objects fill one registry as the program starts; Execute looks names up there and turns
 * exceptions into answers. Restart replaces the game, while the clock, the window, the recording
 * and the measurements stay with the driver.
 */
#include "drive/Driver.h"

#include <chrono>
#include <fstream>
#include <map>

#include <time.h>
#include <unistd.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "persistence/DataManager.h"
#include "persistence/SaveWriter.h"
#include "platform/desktop/DesktopServices.h"

namespace Drive {

using namespace Engine;

namespace {

/// Far longer than a save takes on a healthy disk, or on one whose every flush takes a fifth of a second.
constexpr std::chrono::seconds SaveCatchUpPatience{5};

// Held inside a function so that the map exists when the first static Command is constructed, in
// whichever source file that is. The transparent comparison lets Execute look up a string_view
// without building a string.
std::map<std::string, Command::Run, std::less<>>& Commands() {
    static std::map<std::string, Command::Run, std::less<>> commands;
    return commands;
}

std::string_view Trimmed(std::string_view text) {
    // The carriage return is here for lines that end in both return and newline.
    constexpr std::string_view Blanks = " \t\r";
    // On blank text the search gives npos, which min cuts down to the whole size; the last search
    // then gives npos too, and npos + 1 is 0, so the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(Blanks)));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Action>
float MillisecondsOf(Action action) {
    // The steady clock never goes back, so a change of the system's time cannot spoil a
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The CPU that this thread has had so far. Time that it spends waiting, as for a file, does not count.
double ThreadCpuMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

template <class Action>
float CpuMillisecondsOf(Action action) {
    // The subtraction is done in double and only the difference narrowed, since the thread's total
    // keeps growing and a float would lose its small digits.
    const double start = ThreadCpuMilliseconds();
    action();
    return static_cast<float>(ThreadCpuMilliseconds() - start);
}

int CountObjects(const std::vector<Ref<GameObject>>& objects) {
    int count = 0;
    for (const Ref<GameObject>& object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

long ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields are the program's whole size and its resident part, both in pages. If
    // the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The product comes before the shift: 25600 pages of 4096 bytes are 104857600 bytes, which the
    // shift turns into 100.
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

// A name registered twice keeps the later function, and the order between source files is not
// fixed, so names must be unique.
Command::Command(std::string name, Run run) {
    Commands()[std::move(name)] = std::move(run);
}

Arguments::Arguments(std::string_view line) : _whole(Trimmed(line)) {
    // Each pass cuts the word just stored, quotes included, off the front. The views point into
    // _whole, which is initialized before the loop and not changed by it.
    for (line = _whole; !line.empty(); line = Trimmed(line.substr(_words.back().size()))) {
        // For "Play now" 3 the closing quote is at 9, so the first word ends at 10 and keeps both
        // quotes. Without a closing quote npos + 1 wraps to 0, which the next line catches; an
        // unquoted last word ends at npos, which takes the rest.
        const std::size_t end = line.starts_with('"') ? line.find('"', 1) + 1 : line.find_first_of(" \t");
        if (end == 0) throw std::runtime_error("A quotation is not closed.");
        _words.emplace_back(line.substr(0, end));
    }
}

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= _words.size()) throw std::runtime_error("The command lacks an argument.");
    return _words[index];
}

float Arguments::Number(std::size_t index, std::optional<float> fallback) const {
    // The fallback serves only an argument that is absent. One that is there is parsed whatever
    // the fallback, and one that is absent without a fallback makes Word throw.
    const float number = index >= Count() && fallback ? *fallback : Node(Word(index)).AsFloat();
    if (!std::isfinite(number)) throw std::runtime_error("The number is out of range.");
    return number;
}

// The start time is read from the member, as the parameter has been moved from by then. Both clock
// functions hold this pointer and read the members at each call, so later changes show at once,
// and the driver must stay at one address.
Driver::Driver(Options options)
    : _options(std::move(options)),
      _trueTime(_options.startTime),
      _deviceClock([this] { return _trueTime + _deviceClockError; }) {
    // The folder belongs to the driver and is declared before the game, so it is destroyed after
    // it.
    if (_options.launch.dataFolder.empty()) _options.launch.dataFolder = _folder.emplace().Path();
    _options.launch.trueTime = [this] { return _trueTime; };
    if (_options.sound) _recording.emplace();
    Launch();
}

Driver::~Driver() {
    // Step has already called Quit where _hasQuit is set. The game is absent if a launch during
    // Restart threw.
    if (_game && !_hasQuit) _game->GetRuntime().Quit();
}

void Driver::Launch() {
    _game.emplace(_options.launch);
    if (_recording) _recording->Attach();
    _hasQuit = false;
    Screen::Resize(_options.size.width, _options.size.height);
}

void Driver::Restart(Ending ending) {
    // A save that the game asked for before the end is on the disk by then, as if the end came just after it.
    Quillbyte::SaveWriter::CatchUp(SaveCatchUpPatience);
    if (ending == Ending::Kill) Platform::DesktopServices::Get().backend.Kill();
    if (ending == Ending::Quit && !_hasQuit) _game->GetRuntime().Quit();
    const Platform::LocalWorld& world = Platform::DesktopServices::Get().world;
    // Copied by value, as the services are fetched anew after the launch to put it back. The
    // network's state goes another way, through the launch options.
    const TimeSpan serverOffset = world.serverOffset;
    _options.launch.offline = !world.IsOnline();
    // This follows the quit, so that the copy includes what quitting wrote, and comes before the
    // options are used to launch again.
    if (!_options.launch.level.empty()) KeepTrialProfile();
    _game.reset();
    Launch();
    Platform::DesktopServices::Get().world.serverOffset = serverOffset;
}

void Driver::KeepTrialProfile() {
    _trialFolder.emplace();
    std::filesystem::copy(Application::DataFolder(), _trialFolder->Path(), std::filesystem::copy_options::recursive);
    _options.launch.dataFolder = _trialFolder->Path();
    _options.launch.backendFile.clear();
    // With the level cleared, the next launch starts without it, and later restarts go on with
    // this folder instead of copying again.
    _options.launch.level.clear();
}

Json Driver::Execute(std::string_view line) {
    line = Trimmed(line);
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    Json answer{{"ok", true}};
    try {
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw std::runtime_error(fmt::format("There is no command '{}'.", name));
        // Built inside the try, so that an unclosed quotation becomes an answer too.
        const Json result = command->second(*this, Arguments(line.substr(name.size())));
        // A command with nothing to tell returns a null Json, which leaves just "ok".
        if (result.is_object()) answer.update(result);
    } catch (const std::exception& error) {
        // The whole answer is replaced, so a failure carries nothing but its error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after success and failure alike, and repeated in each answer until a restart.
    if (_hasQuit) answer["quit"] = true;
    return answer;
}

void Driver::Step() {
    Step(1 / _options.framesPerSecond, _options.drawEveryFrame);
}

void Driver::Step(float seconds, bool draw) {
    // Time goes by even when the game has quit or is in the background; such a step makes no frame
    // and measures nothing.
    PassTime(TimeSpan::FromSeconds(seconds));
    if (_hasQuit || Application::IsInBackground()) return;

    float stepCpuMilliseconds = 0;
    // The CPU time is taken inside the wall time, so one run of the step gives both: the first
    // without waits, the second with them.
    const float stepMilliseconds =
        MillisecondsOf([&] { stepCpuMilliseconds = CpuMillisecondsOf([&] { _game->GetRuntime().Step(seconds); }); });
    _measured.stepCpuMilliseconds.Add(stepCpuMilliseconds);
    _measured.longestStepMilliseconds = std::max(_measured.longestStepMilliseconds, stepMilliseconds);
    // So that a save answers before the next command, as on a healthy disk, however far ahead of real time the game is.
    Quillbyte::SaveWriter::CatchUp(SaveCatchUpPatience);
    if (Quillbyte::DataManager::HasInstance()) Quillbyte::DataManager::Instance()->ReportQueuedSaves();
    // Heard after the game's step, so that a sound begun in this frame is in the mix.
    if (_recording) _recording->Hear(seconds);
    if (draw) _measured.drawMilliseconds.Add(MillisecondsOf([&] { Draw(); }));
    if (Application::WantsToQuit()) {
        _game->GetRuntime().Quit();
        _hasQuit = true;
    }
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames: half a second at 60 a second is 30 steps, and less than half a
    // frame is none.
    for (int frames = RoundToInt(seconds * _options.framesPerSecond); frames > 0; --frames) Step();
}

void Driver::Show(float seconds) {
    if (!_options.window) throw std::runtime_error("Only a driver started with --window can show the game.");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    Platform::FramePacer pacer;
    while (!_hasQuit && std::chrono::steady_clock::now() < end && Window().Pump(_game->GetRuntime())) {
        // The frame lasts as long as the pacer says, not the fixed share of a second that Step()
        // uses.
        Step(pacer.Begin(), true);
        pacer.End();
    }
}

void Driver::ExpectRunning() const {
    if (_hasQuit) throw std::runtime_error("The game has quit; restart it first.");
    if (Application::IsInBackground()) throw std::runtime_error("The game is in the background; resume it first.");
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each step and once after the last, so one that holds already
    // costs no frame, even after the game has quit. Rounding up gives any positive time at least
    // one step.
    for (int frames = CeilToInt(seconds * _options.framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        ExpectRunning();
        Step();
    }
    return true;
}

void Driver::Touch(int finger, TouchPhase phase, Vec2 point) {
    // Checked before queueing, so that no touch is left over for a game that takes no input.
    ExpectRunning();
    Input::QueueTouch(finger, phase, point);
    Step();
}

void Driver::Tap(Vec2 point) {
    // Press and release are queued in separate frames, so a tap takes two.
    Touch(0, TouchPhase::Began, point);
    Touch(0, TouchPhase::Ended, point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, however short the drag. By default at 60 frames a second there are 12, so
    // the drag takes 14 frames with its press and release.
    const int moves = std::max(1, RoundToInt(seconds * _options.framesPerSecond));
    Touch(0, TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move) Touch(0, TouchPhase::Moved, Lerp(from, to, 1.0f * move / moves));
    Touch(0, TouchPhase::Ended, to);
}

void Driver::SetSuspended(bool suspended) {
    _game->GetRuntime().SetInBackground(suspended);
}

Platform::Window& Driver::Window() {
    using enum Platform::Window::Mode;
    // Made when first needed and then kept across restarts, so a driver that never draws opens
    // none.
    if (!_window) _window.emplace("fizzwick-drive", _options.size, _options.window ? Windowed : Offscreen);
    return *_window;
}

void Driver::Draw() {
    Platform::Window& window = Window();
    auto& rendering = Runtime::Get<RenderSystem>();
    rendering.Draw(window.BufferAge());
    // A window is shown as the game shows it, and the driver's threads finish the picture while the next is made.
    _options.window ? window.Present(rendering.Changed()) : rendering.Finish();
    const FrameCost cost = rendering.Cost();
    _measured.filled.Add(cost.Filled());
    _measured.opaque.Add(cost.opaque);
    _measured.blended.Add(cost.blended);
    _measured.copied.Add(cost.copied);
}

Bitmap Driver::Screenshot() {
    auto& rendering = Runtime::Get<RenderSystem>();
    Bitmap shot = rendering.Screenshot(Window().BufferAge());
    // A shot is drawn as a frame of its own, which may differ from the last one where the pool packs its pages afresh
    // for it, and a window shows every frame that is drawn.
    if (_options.window) Window().Present(rendering.Changed());
    return shot;
}

void Driver::Measure() {
    _measured = {};
    // Cleared together, so that the sound and the stats cover the same stretch.
    if (_recording) _recording->Forget();
}

const Recording& Driver::Sound() const {
    if (!_recording) throw std::runtime_error("Only a driver started with --sound hears the game.");
    return *_recording;
}

Json Driver::Stats() const {
    auto& rendering = Runtime::Get<RenderSystem>();
    // Steps need not draw, so the scene is painted here before the draw calls are read.
    rendering.Paint();
    const Distribution& steps = _measured.stepCpuMilliseconds;
    const double stepped = steps.Sum() / 1000;
    // 600 frames at 60 a second are 10 seconds played; if they took 2 seconds of CPU, the game
    // runs at 5 times real time.
    const double played = static_cast<double>(steps.Count()) / _options.framesPerSecond;
    return {{"frames", steps.Count()},
            {"times_real_time", stepped > 0 ? played / stepped : 0},
            {"cpu_ms_p50", steps.Percentile(0.5f)},
            {"cpu_ms_p99", steps.Percentile(0.99f)},
            {"cpu_ms_max", steps.Max()},
            {"step_ms_max", _measured.longestStepMilliseconds},
            {"draw_ms_p50", _measured.drawMilliseconds.Percentile(0.5f)},
            {"draw_calls", rendering.DrawCalls()},
            {"screens_filled", _measured.filled.Percentile(0.5f)},
            {"screens_filled_opaque", _measured.opaque.Percentile(0.5f)},
            {"screens_filled_blended", _measured.blended.Percentile(0.5f)},
            {"screens_copied", _measured.copied.Percentile(0.5f)},
            {"objects", CountObjects(Scenes::AllRoots())},
            {"texture_mb", rendering.TextureBytes() >> 20},
            {"rss_mb", ResidentMegabytes()}};
}

}  // namespace Drive
