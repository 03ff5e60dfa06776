#include <set>

#include <fmt/ranges.h>

#include "drive/autoplay/Autoplay.h"
#include "drive/autoplay/Newcomer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "framework/NavigationSignals.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/TutorialOverlay.h"
#include "level/patrons/PatronManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/header/HeaderCounter.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

struct Shape {
    const char* name;
    Platform::WindowSize size;
    const char* language;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

/// Something that a lesson's guide must leave in sight.
struct Sight {
    std::string what;
    Rect rect;
    /// How much of it may be hidden. Where a screen leaves Lyra no room, as four cards across do, she may rest on the
    /// rim of what is lit, but never on a title or a counter.
    float rim = 0;
};

/// Every lesson step from the first drink to the twentieth level, on one screen shape and in one language: what the
/// step lights or points at, and the titles and counters of whatever is open, stay clear of Lyra's bubble, and the
/// hand covers no text of what it points at.
class LessonLayout : public Testing::GameTest, public testing::WithParamInterface<Shape> {
protected:
    static constexpr int LevelsToPlay = 20;
    static constexpr float LitRim = 0.05f;

    void SetUp() override {
        Launch({.size = GetParam().size, .framesPerSecond = 30});
        if (std::string_view(GetParam().language) != "en")
            Play(fmt::format("loaded; language {}", GetParam().language));
    }

    static std::optional<Rect> ShownRect(Ref<GameObject> object) {
        if (!object || !object->IsActiveInHierarchy()) return {};
        const auto element = object->GetComponent<CanvasElement>();
        if (!element || !element->IsVisible()) return {};
        return element->ScreenRect();
    }

    /// The parts of the guide that are showing, by name.
    static std::vector<Sight> Guide(const TutorialDisplay& display) {
        std::vector<Sight> parts;
        for (const char* part : {"Guide/Bubble", "Guide/Porthole"}) {
            if (const auto rect = ShownRect(display.Owner()->Find(part))) parts.push_back({part, *rect});
        }
        return parts;
    }

    /// What the step lights, in the engine's pixels.
    static std::vector<Sight> Lit(const TutorialDisplay& display, const TutorialData& step) {
        const Affine toScreen = display.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
        std::vector<Sight> lit;
        std::vector<std::string> named = step.fade.shownFadeItems;
        for (const std::string& item : {step.hand.over, step.hand.onto}) {
            if (!item.empty()) named.push_back(item);
        }
        for (const std::string& category : named) {
            const Ref<TutorialFadeItem> item = display.Fade()->FindItem(category);
            if (item && item->Owner()->IsActiveInHierarchy())
                lit.push_back({"lit " + category, toScreen.Bounds(item->Owner()->WorldRect()), LitRim});
        }
        if (step.uiStep.fadeFocus != UIFocusTarget::None || step.hand.followsFocus) {
            for (const Rect& area : TutorialMaterialSwitcher::LitAreas())
                lit.push_back({"focus", toScreen.Bounds(area), LitRim});
        }
        return lit;
    }

    /// Whether something other than the lesson lies over the sighting.
    static bool IsUnderAScreen(const Drive::Sighting& sighting, const TutorialDisplay& display) {
        const Ref<GameObject> top = PointerRouter::TopAt(sighting.rect.Center());
        return top && !top->IsWithin(*display.Owner()) && !top->IsWithin(*sighting.object) &&
               !sighting.object->IsWithin(*top);
    }

    /// The titles, counters and main parts of the screens that are open, and the results' tally and figures.
    static std::vector<Sight> Headings(const TutorialDisplay& display) {
        std::vector<Sight> headings;
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            const Ref<GameObject> object = sighting.object;
            if (!object || sighting.rect.IsEmpty() || IsUnderAScreen(sighting, display)) continue;
            const Ref<GameObject> parent = object->Parent();
            const bool isTitle = object->Name() == "Title" && !sighting.text.empty() && parent &&
                                 (parent->Name() == "Ribbon" || parent->Name() == "Banner") &&
                                 !object->Path().starts_with("Map/World/");  // The venues' signs belong to the map.
            // A window's description and the buttons that lead on from it or from the level's details.
            const bool isPart =
                std::ranges::count(std::array{"Description", "Continue", "Upgrades"}, object->Name()) > 0;
            if (isTitle || isPart || object->GetComponent<HeaderCounter>())
                headings.push_back({fmt::format("{} \"{}\"", object->Path(), sighting.text), sighting.rect});
        }
        for (const char* part : {"Results/Tally", "Results/Festivities/lyra", "Results/Festivities/noam"}) {
            if (const auto seen = Drive::FindTarget(part); seen && !seen->rect.IsEmpty())
                headings.push_back({part, seen->rect});
        }
        return headings;
    }

    /// The names on what the hand points at.
    static std::vector<Sight> NamesWithin(const std::vector<Sight>& targets, const TutorialDisplay& display) {
        std::vector<Sight> names;
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            const Ref<GameObject> object = sighting.object;
            if (!object || object->Name() != "Name" || object->IsWithin(*display.Owner())) continue;
            const bool inside = std::ranges::any_of(
                targets, [&](const Sight& target) { return target.rect.Contains(sighting.rect.Center()); });
            if (inside) names.push_back({fmt::format("{} \"{}\"", object->Path(), sighting.text), sighting.rect});
        }
        return names;
    }

    static void Note(std::vector<std::string>& faults, const std::string& step, const Sight& cover,
                     const std::vector<Sight>& sights) {
        constexpr float Slack = 2;  // A rim's shadow touching an edge hides nothing.
        for (const Sight& sight : sights) {
            const Rect overlap = cover.rect.Intersection(sight.rect);
            const float hidden = overlap.Width() * overlap.Height() / (sight.rect.Width() * sight.rect.Height());
            if (overlap.Width() > Slack && overlap.Height() > Slack && hidden > sight.rim)
                faults.push_back(fmt::format("{}: {} covers {} ({}x{} px, {:.0f}%)", step, cover.what, sight.what,
                                             std::round(overlap.Width()), std::round(overlap.Height()), 100 * hidden));
        }
    }

    /// Checks the step that shows, once the screens under it have settled, and all the while the results flash in
    /// white as they open: what shows through the flash is in sight already.
    void CheckStep(const TutorialOverlay& overlay, const TutorialData& step, std::vector<std::string>& faults) {
        constexpr int SettleSamples = 6;
        constexpr int MostSamples = 40;
        const std::string name = step.bubble.textID.path.empty() ? "a step without words" : step.bubble.textID.path;
        for (int sample = 0; (sample < SettleSamples || Sees("Results/WhiteFlash")) && sample < MostSamples; ++sample) {
            Play("wait 0.1");
            if (overlay.CurrentStep() != &step) return;
            if (Sees("Results/WhiteFlash")) {
                CheckLayout(*overlay.MainDisplay(), step, name + " in the results' flash", faults);
                ++checkedInFlash;
            }
        }
        CheckLayout(*overlay.MainDisplay(), step, name, faults);
        ++checked;
    }

    void CheckLayout(const TutorialDisplay& display, const TutorialData& step, const std::string& name,
                     std::vector<std::string>& faults) {
        const std::vector<Sight> lit = Lit(display, step);
        std::vector<Sight> kept = Headings(display);
        kept.insert(kept.end(), lit.begin(), lit.end());
        for (const Sight& part : Guide(display)) Note(faults, name, part, kept);
        if (const auto glove = ShownRect(display.Hand()->Owner()->Find("Glove"))) {
            std::vector<Sight> texts = NamesWithin(lit, display);
            const std::vector<Sight> headings = Headings(display);
            texts.insert(texts.end(), headings.begin(), headings.end());
            // A hand that points, rather than presses, leaves what it points at in sight.
            const bool points = step.hand.gesture == TutorialHandGesture::Pointing;
            for (const Sight& target : points ? lit : std::vector<Sight>{}) {
                if (target.what == "lit " + step.hand.over) texts.push_back(target);
            }
            Note(faults, name, {"the hand", *glove}, texts);
        }
    }

    int checked = 0;
    int checkedInFlash = 0;

    /// The lessons that a player who follows every hand never brings about: coins left on the counter until it is
    /// full, a level lost on its clock, and the details of a level won with three stars. A player who has come so far
    /// and seen every other lesson brings each about in turn, and each step is checked as it shows. Returns the words
    /// of the steps checked.
    std::set<std::string> CheckTheLessonsOfSlipsAndStars(std::vector<std::string>& faults) {
        constexpr int Level = 17, PerfectLevel = 3, MostMoves = 600;
        constexpr std::array Lessons{"P23", "P21", "P22"};  // Three stars, a full counter, a lost level.
        LaunchAt(fmt::format("map:1:{}", Level), {.size = GetParam().size, .framesPerSecond = 30});
        for (const char* key : Lessons)
            std::erase(PlayerDataController::Get().PlayerTutorialData().CompletedTutorials(), key);
        VenueDataController::Get().SetLevelStars(0, PerfectLevel - 1, 3);
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        Play("wait 1");
        _driver->Restart(Drive::Driver::Ending::Kill);
        Play("loaded; wait 6");
        if (std::string_view(GetParam().language) != "en") Play(fmt::format("language {}", GetParam().language));

        std::set<std::string> steps;
        std::set<const TutorialData*> seen;
        const auto isDone = [](const char* key) {
            return std::ranges::count(PlayerDataController::Get().PlayerTutorialData().CompletedTutorials(), key) > 0;
        };
        // Follows the lesson once it shows, and until then does `bringAbout`.
        const auto checkUntilDone = [&](const char* key, const std::function<void()>& bringAbout) {
            for (int move = 0; move < MostMoves && !isDone(key); ++move) {
                for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>()) {
                    const TutorialData* step = overlay->CurrentStep();
                    if (!step || !seen.insert(step).second) continue;
                    CheckStep(*overlay, *step, faults);
                    steps.insert(step->bubble.textID.path);
                }
                Drive::IsInLesson() ? void(Drive::FollowOnce(*_driver)) : bringAbout();
            }
        };
        Play("tap OpenVenue; wait 0.5; tap LevelsTab; wait 0.5");
        const auto cards = Drive::LookAround();
        const auto perfect = std::ranges::find_if(cards, [&](const Drive::Sighting& card) {
            return card.object->Path().ends_with("LevelCell/Number") && card.text == std::to_string(PerfectLevel);
        });
        if (perfect == cards.end())
            throw std::runtime_error("The venue lists no level " + std::to_string(PerfectLevel));
        _driver->Tap(perfect->rect.Center());
        checkUntilDone(Lessons[0], [&] { Play("wait 0.5"); });
        Play("back; gone Details/Play 2; back; wait 1");
        MessageBroker::Publish(EnterGameSignal{0, static_cast<std::uint16_t>(Level - 1)});
        Play("wait 1; loaded");
        // The last seat's coins fill the counter while someone waits for a seat.
        checkUntilDone(Lessons[1], [&] {
            const Ref<PatronManager> counter = Scenes::FindAll<PatronManager>().front();
            if (counter->ActivePaymentCount() < std::ssize(counter->Seats()) - 1 || counter->QueueLength() > 0) {
                Drive::Autoplay(*_driver, 4, 0.5f, Drive::Coins::Left);
            } else {
                Play("wait 0.5");
            }
        });
        checkUntilDone(Lessons[2], [&] { Play("wait 1"); });
        return steps;
    }
};

TEST_P(LessonLayout, NoGuideCoversWhatItsStepNamesOrTheTitlesAndCountersOfWhatIsOpen) {
    std::set<const TutorialData*> seen;
    std::vector<std::string> faults;
    constexpr int MostMoves = 6000;
    for (int move = 0; move < MostMoves && Drive::LevelsWon().value_or(0) < LevelsToPlay; ++move) {
        for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>()) {
            const TutorialData* step = overlay->CurrentStep();
            if (step && seen.insert(step).second) CheckStep(*overlay, *step, faults);
        }
        Drive::FollowOnce(*_driver);
    }
    EXPECT_GE(Drive::LevelsWon(), LevelsToPlay);
    EXPECT_GE(checked, 70);
    EXPECT_GE(checkedInFlash, 5);
    EXPECT_THAT(
        CheckTheLessonsOfSlipsAndStars(faults),
        testing::ElementsAre("tutorial.fullcounter.step.01", "tutorial.lost.step.01", "tutorial.threestars.step.01"));
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonLayout,
                         testing::Values(Shape{"Wide", {1334, 750}, "en"}, Shape{"Wider", {1750, 750}, "en"},
                                         Shape{"Square", {1024, 768}, "en"}, Shape{"German", {1334, 750}, "de"},
                                         Shape{"GermanSquare", {1024, 768}, "de"}, Shape{"Russian", {1024, 768}, "ru"},
                                         Shape{"RussianWide", {1334, 750}, "ru"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fizzwick2
