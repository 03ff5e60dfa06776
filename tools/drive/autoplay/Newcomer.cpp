/*
 * Makes one move at a time through whatever the game shows, until enough levels are won.
 * FollowOnce asks the tutorial overlays first, then looks for a button that leads on, and plays
 * the level for a moment if neither gave anything. No plan is kept between moves: each looks at
 * the screen anew, so a caller may put moves of its own in between.
 */
#include "drive/autoplay/Newcomer.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/tutorial/TutorialOverlay.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Fizzwick2;

constexpr float ReadingSeconds = 0.6f;
constexpr float PlayingSeconds = 1;

/// The buttons that lead on, the most pressing first.
constexpr std::string_view Onwards[] = {"Accept",
                                        "AgeOK",
                                        "NameChooserUI/Confirm",
                                        "DialogueOverlay/Line",
                                        "Collect",
                                        "ClaimGift",
                                        "ClaimParcel",
                                        "Continue",
                                        "ChestOpenUI",
                                        "Ok",
                                        "Details/Play",
                                        "Results/Next",
                                        "TapAnywhere",
                                        "PatronPartyUI/Back",
                                        "PatronUI/Close",
                                        "NextLevel",
                                        "Replay",
                                        "Buttons/Start"};

// Nothing means that the lesson asks for no touch, and the caller goes on to the buttons and to
// play.
std::optional<std::string> Obey(Driver& driver, const TutorialOverlay& overlay) {
    const TutorialData* step = overlay.CurrentStep();
    if (!step) return {};
    const Ref<TutorialHand> hand = overlay.MainDisplay()->Hand();
    // The hand's positions are in the world of its own canvas, so that canvas's camera has to turn
    // them into screen points.
    const Affine toScreen = hand->GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
    const SequenceAction awaited = step->stepSuccess.stepAction;
    // Put together before the touch, so that it names the step that was obeyed even if the lesson
    // then moves on.
    const std::string said = "lesson " + step->bubble.textID.path;

    if (awaited == SequenceAction::TapAnywhere || step->stepSuccess.condition == "guide") {
        driver.Tap(Vec2(Screen::Width(), Screen::Height()) * 0.5f);
    } else if (!step->hand.show || step->hand.gesture == TutorialHandGesture::Pointing) {
        return {};  // The lesson leaves it to the player.
    } else if (step->hand.gesture == TutorialHandGesture::Tap) {
        // While the hand is hidden nothing is tapped, yet the step is still reported. FollowOnce
        // then waits instead of pressing a button behind the lesson's back.
        if (hand->Owner()->IsActiveInHierarchy()) driver.Tap(toScreen * hand->ActualPosition());
    } else {
        driver.Drag(toScreen * hand->ActualPosition(), toScreen * hand->DragTargetPosition());
    }
    return said;
}

std::optional<std::string> PressOn(Driver& driver) {
    for (const std::string_view name : Onwards) {
        const auto button = FindTarget(name);
        // Cover only matters for a target that takes touches itself; another is tapped at its
        // middle regardless.
        if (!button || (button->touchable && button->IsCovered())) continue;
        if (name.starts_with("NameChooser")) {
            driver.Tap(Aim("NameField").rect.Center());
            Input::QueueText("Robin");
            // Gives the game a step to take in the queued text before the name is confirmed.
            driver.Step();
        }
        driver.Tap(button->rect.Center());
        return "tap " + std::string(name);
    }
    return {};
}

const Command FollowCommand("follow", [](Driver& driver, const Arguments& arguments) {
    if (arguments.Count() == 0) return Json{{"did", FollowOnce(driver)}};
    // When time is up, one more move is made, and its description tells where things stood.
    if (!Follow(driver, static_cast<int>(arguments.Number(0)), arguments.Number(1, 3600)))
        throw std::runtime_error("The time ran out at: " + FollowOnce(driver));
    return Json();
});

}  // namespace

std::optional<int> LevelsWon() {
    return HasArrived() ? std::optional(VenueDataController::Get().FurthestLevelCompleted(0)) : std::nullopt;
}

bool IsInLesson() {
    return std::ranges::any_of(Scenes::FindAll<TutorialOverlay>(),
                               [](const Ref<TutorialOverlay>& overlay) { return overlay->CurrentStep() != nullptr; });
}

std::string FollowOnce(Driver& driver) {
    std::optional<std::string> did;
    for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>()) {
        // After the first overlay that gave a move the others are left alone, so a call makes one
        // move at most.
        if (!did && overlay) did = Obey(driver, *overlay);
    }
    if (!did) did = PressOn(driver);
    if (!did) {
        // The outcome is dropped, since progress is judged by LevelsWon. Playing takes up its own
        // time, so the reading pause is skipped.
        Autoplay(driver, 1, PlayingSeconds);
        return "play";
    }
    driver.Wait(ReadingSeconds);
    return *did;
}

bool Follow(Driver& driver, int levels, float seconds) {
    const TimeSpan allowed = TimeSpan::FromSeconds(seconds);
    // The clock is read between moves, so the last one may run over. With 0 seconds no move is
    // made and the answer is false, even if the levels are already won.
    for (const DateTime start = driver.TrueTime(); driver.TrueTime() - start < allowed;) {
        FollowOnce(driver);
        // While the game loads LevelsWon is empty, and an empty optional compares less than a
        // number, so this is false.
        if (LevelsWon() >= levels) return true;
    }
    return false;
}

}  // namespace Drive
