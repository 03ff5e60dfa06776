// The commands that need to know nothing about the game.

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/core/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"

namespace Drive {
namespace {

using namespace Engine;

// In seconds, for a wait that names no limit of its own.
constexpr float DefaultPatience = 30;

// Serves both `until` and `gone`: the target is looked up afresh at each check, and the wait ends
// once its presence matches `visible`. Running out of time is an error, so a script stops there
// instead of going on with the wrong screen.
Json WaitFor(Driver& driver, const Arguments& arguments, bool visible) {
    const std::string& target = arguments.Word(0);
    const float seconds = arguments.Number(1, DefaultPatience);
    if (driver.WaitUntil([&] { return FindTarget(target).has_value() == visible; }, seconds)) return {};
    throw std::runtime_error(fmt::format("{} did not {} within {} s.", target, visible ? "show" : "go", seconds));
}

// Builds the handler for one phase of a touch. The first word is the finger's number and the
// second its target, which is aimed at anew each time, so even lifting a finger needs a target.
Command::Run Finger(TouchPhase phase) {
    return [phase](Driver& driver, const Arguments& arguments) {
        driver.Touch(static_cast<int>(arguments.Number(0)), phase, Aim(arguments.Word(1)).rect.Center());
        return Json();
    };
}

const Command Wait("wait", [](Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Number(0));
    return Json();
});

const Command Until("until",
                    [](Driver& driver, const Arguments& arguments) { return WaitFor(driver, arguments, true); });
const Command Gone("gone",
                   [](Driver& driver, const Arguments& arguments) { return WaitFor(driver, arguments, false); });

const Command Tap("tap", [](Driver& driver, const Arguments& arguments) {
    const Sighting target = Aim(arguments.Word(0));
    // Asked before the tap, because the tap may change what is on the screen. A covered target is
    // tapped all the same, and the answer only mentions it.
    const bool covered = target.IsCovered();
    driver.Tap(target.rect.Center());
    return covered ? Json{{"covered", true}} : Json();
});

const Command Drag("drag", [](Driver& driver, const Arguments& arguments) {
    // Both ends are found before the finger goes down, so the second target must already be there
    // when the drag starts.
    driver.Drag(Aim(arguments.Word(0)).rect.Center(), Aim(arguments.Word(1)).rect.Center());
    return Json();
});

// These three make up a gesture by hand: `down 0 a`, `move 0 b`, `up 0 b` drags finger 0 from a to
// b, with room for other commands in between.
const Command Down("down", Finger(TouchPhase::Began));
const Command Move("move", Finger(TouchPhase::Moved));
const Command Up("up", Finger(TouchPhase::Ended));

const Command Back("back", [](Driver& driver, const Arguments&) {
    driver.ExpectRunning();
    // The key is only queued here; the step after it gives the game a frame in which to act on it.
    Input::QueueKey(Key::Back);
    driver.Step();
    return Json();
});

const Command Type("type", [](Driver& driver, const Arguments& arguments) {
    driver.ExpectRunning();
    // Takes the whole rest of the command instead of one word, so that text with spaces is typed
    // in full.
    Input::QueueText(arguments.Whole());
    driver.Step();
    return Json();
});

const Command Suspend("suspend", [](Driver& driver, const Arguments&) {
    driver.SetSuspended(true);
    return Json();
});

const Command Resume("resume", [](Driver& driver, const Arguments&) {
    driver.SetSuspended(false);
    return Json();
});

const Command Restart("restart", [](Driver& driver, const Arguments& arguments) {
    // Only the exact word "killed" ends the game by force; anything else, or nothing, makes it
    // quit.
    driver.Restart(arguments.Whole() == "killed" ? Driver::Ending::Kill : Driver::Ending::Quit);
    return Json();
});

const Command Shot("shot", [](Driver& driver, const Arguments& arguments) {
    WriteFileAtomically(std::filesystem::absolute(arguments.Word(0)), driver.Screenshot().EncodePng());
    return Json();
});

const Command Stats("stats", [](Driver& driver, const Arguments&) { return driver.Stats(); });

const Command Redraw("redraw", [](Driver&, const Arguments& arguments) {
    const std::string& what = arguments.Word(0);
    if (what != "all" && what != "changes") throw std::runtime_error("Say redraw all or redraw changes.");
    Runtime::Get<RenderSystem>().SetFullRedraw(what == "all");
    return Json();
});

const Command Show("show", [](Driver& driver, const Arguments& arguments) {
    driver.Show(arguments.Number(0));
    return Json();
});

const Command Sound("sound", [](Driver& driver, const Arguments& arguments) {
    // The file is optional, and the summary is returned either way.
    if (arguments.Count() > 0) driver.Sound().Write(std::filesystem::absolute(arguments.Word(0)));
    return driver.Sound().Summary();
});

const Command Measure("measure", [](Driver& driver, const Arguments&) {
    driver.Measure();
    return Json();
});

}  // namespace
}  // namespace Drive
