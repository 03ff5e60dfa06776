#include <iostream>
#include <numeric>
#include <set>

#include <fmt/ranges.h>

#include "drive/autoplay/Autoplay.h"
#include "drive/autoplay/Newcomer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearPlace.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "framework/NavigationSignals.h"
#include "framework/scenes/SceneStack.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/TutorialOverlay.h"
#include "guidance/tutorial/display/TutorialDisplay.h"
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
    /// How much of it may be hidden: a little of a word of the screen, none of what the step names.
    float rim = 0;
};

/// Every lesson step from the first drink to the twentieth level, on one screen shape and in one language: the bubble
/// stays whole within the screen's margins, hides nothing of what the step lights or points at and no more than a
/// sliver of any word or figure of what is open where some place in either of her shapes would hide none, stays where
/// she was from one step to the next while that hides nothing, and the hand hides no word of what it presses.
class LessonLayout : public Testing::GameTest, public testing::WithParamInterface<Shape> {
protected:
    static constexpr int LevelsToPlay = 20;
    /// A word of the screen counts as covered once this much of it is hidden.
    static constexpr float WordRim = 0.15f;
    /// In the engine's pixels: how near the screen's edge the guide may come.
    static constexpr float ScreenMargin = 16;
    /// In the lesson's units: how near the screen's edge the guide stands where she can.
    static constexpr float GuideMargin = 24;
    /// How much of what it points at a pointing hand may touch.
    static constexpr float PointedRim = 0.05f;

    void SetUp() override {
        Launch({.size = GetParam().size, .framesPerSecond = 30});
        if (std::string_view(GetParam().language) != "en")
            Play(fmt::format("loaded; language {}", GetParam().language));
    }

    static std::optional<Rect> ShownRect(Ref<GameObject> object) {
        if (!object || !object->IsActiveInHierarchy()) return {};
        // A frame that draws nothing itself, such as her portrait's, shows as large as it is.
        const auto element = object->GetComponent<CanvasElement>();
        if (!element)
            return object->GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen().Bounds(object->WorldRect());
        if (!element->IsVisible()) return {};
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
                lit.push_back({"lit " + category, toScreen.Bounds(item->Owner()->WorldRect())});
        }
        if (step.uiStep.fadeFocus != UIFocusTarget::None || step.hand.followsFocus) {
            for (const Rect& area : TutorialMaterialSwitcher::LitAreas())
                lit.push_back({"focus", toScreen.Bounds(area)});
        }
        // What it lights in a list's entry, such as the button that claims a quest, names the whole entry.
        for (const Rect& entry : TutorialMaterialSwitcher::LitEntries())
            lit.push_back({"the entry of the list that holds what it lights", toScreen.Bounds(entry)});
        return lit;
    }

    /// Every word and figure of the screens that are open, every badge and picture that the guide keeps clear, such as
    /// the results' tally, figures and stars.
    static std::vector<Sight> Words(const TutorialDisplay& display) {
        const Canvas& lesson = *display.GetComponentInParent<Canvas>();
        std::vector<Sight> words;
        for (const Drive::Sighting& sighting : Drive::LookAround()) {
            const Ref<GameObject> object = sighting.object;
            const Ref<Label> label = object ? object->GetComponent<Label>() : nullptr;
            if (!label || sighting.text.empty() || sighting.rect.IsEmpty() || object->IsWithin(*display.Owner()) ||
                TutorialKeepClear::IsUnderAScreen(*label, lesson))
                continue;
            words.push_back({fmt::format("{} \"{}\"", object->Path(), sighting.text), sighting.rect, WordRim});
        }
        for (const char* part : {"Results/Tally", "Results/Festivities/lyra", "Results/Festivities/noam"}) {
            if (const auto seen = Drive::FindTarget(part); seen && !seen->rect.IsEmpty())
                words.push_back({part, seen->rect, WordRim});
        }
        // The stars are drawn by their rigs, each within the box that it stands in.
        const Affine toScreen = lesson.WorldCamera()->WorldToScreen();
        const std::optional<Drive::Sighting> outcome = Drive::FindTarget("Results/Outcome");
        for (const char* star : {"Star0", "Star1", "Star2"}) {
            const Ref<GameObject> shown =
                outcome ? outcome->object->Find(std::string("Success/Header/Stars/") + star) : nullptr;
            if (shown && shown->IsActiveInHierarchy())
                words.push_back({fmt::format("the results' {}", star), toScreen.Bounds(shown->WorldRect()), WordRim});
        }
        for (const Rect& badge : TutorialKeepClear::Badges(lesson)) words.push_back(BadgeAt(badge));
        for (const Rect& picture : TutorialKeepClear::ScreenWords(lesson)) {
            if (std::ranges::none_of(words, [&](const Sight& word) { return Near(word.rect, picture); }))
                words.push_back({fmt::format("a picture kept clear at {:.0f},{:.0f}", picture.min.x,
                                             Screen::Size().y - picture.max.y),
                                 picture, WordRim});
        }
        return words;
    }

    static Sight BadgeAt(const Rect& badge) {
        return {fmt::format("the badge at {:.0f},{:.0f}", badge.min.x, Screen::Size().y - badge.max.y), badge, WordRim};
    }

    static bool Near(const Rect& one, const Rect& other) {
        return glm::all(glm::lessThan(glm::abs(one.min - other.min), Vec2(1))) &&
               glm::all(glm::lessThan(glm::abs(one.max - other.max), Vec2(1)));
    }

    /// Of `words`, those on what the step names, which may not be hidden at all, and the rest. The results' stars are
    /// what every step over them talks of, as the first win's tells how they are earned.
    static std::pair<std::vector<Sight>, std::vector<Sight>> Named(std::vector<Sight> words,
                                                                   const std::vector<Sight>& lit) {
        std::vector<Sight> named, others;
        for (Sight& word : words) {
            const bool on =
                word.what.starts_with("the results' Star") ||
                std::ranges::any_of(lit, [&](const Sight& piece) { return piece.rect.Contains(word.rect.Center()); });
            if (on) word.rim = 0;
            (on ? named : others).push_back(std::move(word));
        }
        return {named, others};
    }

    static constexpr float Slack = 2;  // A rim's shadow touching an edge hides nothing.

    static bool Hides(const Rect& cover, const Rect& sight) {
        const Rect overlap = cover.Intersection(sight);
        return overlap.Width() > Slack && overlap.Height() > Slack;
    }

    static void Note(std::vector<std::string>& faults, const std::string& step, const Sight& cover,
                     const std::vector<Sight>& sights) {
        for (const Sight& sight : sights) {
            const Rect overlap = cover.rect.Intersection(sight.rect);
            const float hidden = overlap.Width() * overlap.Height() / (sight.rect.Width() * sight.rect.Height());
            if (Hides(cover.rect, sight.rect) && hidden >= std::max(sight.rim, 1e-6f))
                faults.push_back(fmt::format("{}: {} covers {} ({}x{} px, {:.0f}%)", step, cover.what, sight.what,
                                             std::round(overlap.Width()), std::round(overlap.Height()), 100 * hidden));
        }
    }

    static void NoteOutside(std::vector<std::string>& faults, const std::string& step, const Sight& part) {
        const Rect within{Vec2(ScreenMargin), Screen::Size() - ScreenMargin};
        if (within.Intersection(part.rect) != part.rect)
            faults.push_back(fmt::format("{}: {} ({:.0f},{:.0f} to {:.0f},{:.0f}) leaves the screen's margin", step,
                                         part.what, part.rect.min.x, part.rect.min.y, part.rect.max.x,
                                         part.rect.max.y));
    }

    /// Checks the step that shows, once the screens under it have settled, and all the while the results flash in
    /// white as they open: what shows through the flash is in sight already.
    void CheckStep(const TutorialOverlay& overlay, const TutorialData& step, std::vector<std::string>& faults) {
        constexpr int SettleSamples = 6;
        constexpr std::array ReadSamples{30, 80};  // As she is read, and once the results have risen under her.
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
        CheckMove(overlay, step, name, faults);
        // A step that waits for a tap may see its screen change under it, as the results rise.
        const bool waitsForATap = step.bubble.show && step.bubble.style == OverlayBubbleStyle::Caret;
        for (int sample = SettleSamples; waitsForATap && sample < ReadSamples.back(); ++sample) {
            Play("wait 0.1");
            if (overlay.CurrentStep() != &step) break;
            if (std::ranges::count(ReadSamples, sample + 1) > 0)
                CheckLayout(*overlay.MainDisplay(), step, name + " as it is read", faults);
        }
        ++checked;
    }

    /// Where the guide stood on the last step checked.
    struct Stood {
        std::string lesson;                ///< Each lesson shows her first where it would like her.
        std::vector<std::string> screens;  ///< The scenes open, bottom first.
        std::vector<Rect> parts;           ///< In the engine's pixels.
    };

    static std::vector<std::string> OpenScreens() {
        std::vector<std::string> names;
        for (const Ref<SceneRoot>& root : SceneStack::Get().Roots()) names.push_back(root->Name());
        return names;
    }

    /// From one step of a lesson to the next on the same screen the guide stays where she was while that hides
    /// nothing.
    void CheckMove(const TutorialOverlay& overlay, const TutorialData& step, const std::string& name,
                   std::vector<std::string>& faults) {
        constexpr float LongMove = 200;
        const TutorialDisplay& display = *overlay.MainDisplay();
        const std::vector<Sight> guide = Guide(display);
        const std::string& term = step.bubble.textID.path;
        Stood now{term.substr(0, term.rfind(".step.")), OpenScreens(), {}};
        for (const Sight& part : guide) now.parts.push_back(part.rect);
        if (!guide.empty() && stood.lesson == now.lesson && stood.screens == now.screens && !stood.parts.empty()) {
            ++movesOnOneScreen;
            const float moved = glm::distance(Bounds(stood.parts).Center(), Bounds(now.parts).Center());
            if (moved > LongMove) longMoves.push_back(fmt::format("{} ({:.0f} px)", name, moved));
            const std::vector<Sight> kept = KeptFromTheGuide(display, step);
            const auto hides = [&](const Rect& part) {
                return std::ranges::any_of(kept, [&](const Sight& sight) { return Hides(part, sight.rect); });
            };
            if (moved > LongMove && std::ranges::none_of(stood.parts, hides))
                faults.push_back(fmt::format("{}: the guide moves {:.0f} px from where she hid nothing", name, moved));
        }
        if (!guide.empty()) stood = std::move(now);
    }

    /// What the guide keeps clear beyond the words, such as the icon beside a figure: a place that would hide it is no
    /// place for her.
    static void AddWhatTheGuideKeeps(const TutorialDisplay& display, std::vector<Sight>& kept) {
        for (const Rect& rect : TutorialKeepClear::ScreenWords(*display.GetComponentInParent<Canvas>()))
            kept.push_back({"kept", rect});
    }

    /// The guide's parts in each shape and with her portrait at each side that she may take, where she stands, in the
    /// engine's pixels.
    static std::vector<std::vector<Rect>> Shapes(const TutorialDisplay& display) {
        const Ref<GameObject> guide = display.Owner()->Find("Guide");
        const Affine toScreen =
            display.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen() * display.Owner()->LocalToWorld();
        std::vector<std::vector<Rect>> shapes;
        for (const PortraitSide side : PortraitSides) {
            for (const GuidePose pose : {GuidePose::Wide, GuidePose::Narrow}) {
                std::vector<Rect>& parts = shapes.emplace_back();
                for (const Rect& part : guide->GetComponent<TutorialDialogue>()->Parts(pose, side))
                    parts.push_back(
                        toScreen.Bounds({part.min + guide->LocalPosition(), part.max + guide->LocalPosition()}));
            }
        }
        return shapes;
    }

    static Rect Bounds(const std::vector<Rect>& parts) {
        return std::accumulate(parts.begin(), parts.end(), parts.front(), std::mem_fn(&Rect::Union));
    }

    /// Whether the guide, in one of her `shapes`, could stand somewhere within her margins hiding none of `kept`, every
    /// place tried; where she could, the nearest such move.
    static std::optional<Vec2> ClearPlace(const TutorialDisplay& display, const std::vector<std::vector<Rect>>& shapes,
                                          const std::vector<Sight>& kept) {
        const Affine toScreen =
            display.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen() * display.Owner()->LocalToWorld();
        const float margin = std::max(ScreenMargin, GuideMargin * glm::length(toScreen.x));
        // What a part may overlap by no more than `Slack` hides nothing.
        std::vector<Rect> within;
        for (const Sight& sight : kept)
            within.push_back({sight.rect.min + Slack, glm::max(sight.rect.min + Slack, sight.rect.max - Slack)});
        std::optional<Vec2> nearest;
        for (const std::vector<Rect>& parts : shapes) {
            const Rect extent = Bounds(parts);
            const Rect room{Vec2(margin) - extent.min, Screen::Size() - margin - extent.max};
            const std::optional<Vec2> shift = Engine::NearestClearPlace(parts, within, room, Vec2(0));
            if (shift && (!nearest || glm::length(*shift) < glm::length(*nearest))) nearest = shift;
        }
        return nearest;
    }

    /// The faces of the buttons on what is open, but for what the step lights.
    static std::vector<Sight> Faces(const TutorialDisplay& display, const std::vector<Sight>& lit) {
        std::vector<Sight> faces;
        for (const Rect& face : TutorialKeepClear::Faces(*display.GetComponentInParent<Canvas>())) {
            if (std::ranges::none_of(lit, [&](const Sight& piece) { return piece.rect.Contains(face.Center()); }))
                faces.push_back(
                    {fmt::format("the face of the button at {:.0f},{:.0f}", face.min.x, Screen::Size().y - face.max.y),
                     face, WordRim});
        }
        return faces;
    }

    /// What the guide must leave in sight on the step that shows: what it names, the screen's words, what she keeps
    /// clear beyond them, the hand, and unless only the words count, the faces of buttons.
    static std::vector<Sight> KeptFromTheGuide(const TutorialDisplay& display, const TutorialData& step,
                                               bool withFaces = true) {
        std::vector<Sight> kept = Lit(display, step);
        const auto [named, others] = Named(Words(display), kept);
        kept.insert(kept.end(), named.begin(), named.end());
        kept.insert(kept.end(), others.begin(), others.end());
        if (withFaces) {
            const std::vector<Sight> faces = Faces(display, Lit(display, step));
            kept.insert(kept.end(), faces.begin(), faces.end());
        }
        // The hand, as far as its gesture takes it.
        const Affine toScreen = display.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
        if (display.Hand()->Owner()->IsActiveInHierarchy()) {
            for (const Rect& reach : display.Hand()->Reach()) kept.push_back({"the hand", toScreen.Bounds(reach)});
        }
        return kept;
    }

    void CheckLayout(const TutorialDisplay& display, const TutorialData& step, const std::string& name,
                     std::vector<std::string>& faults) {
        std::vector<Sight> lit = Lit(display, step);
        const auto [named, others] = Named(Words(display), lit);
        lit.insert(lit.end(), named.begin(), named.end());
        const std::vector<Sight> guide = Guide(display);
        starsChecked +=
            std::ranges::any_of(named, [](const Sight& word) { return word.what.starts_with("the results' Star"); });
        const std::vector<Sight> faces = Faces(display, Lit(display, step));
        std::vector<std::string> hidden, hiddenFaces;
        for (const Sight& part : guide) {
            Note(faults, name, part, lit);
            Note(hidden, name, part, others);
            Note(hiddenFaces, name, part, faces);
            NoteOutside(faults, name, part);
        }
        // Where every place, in every shape, would hide a word, the guide may hide some, though never what the step
        // names; and where every place that hides no word would hide a button's face, she may hide that.
        for (const bool withFaces : {false, true}) {
            std::vector<std::string>& covered = withFaces ? hiddenFaces : hidden;
            if (covered.empty() || (withFaces && !hidden.empty())) continue;
            const std::optional<Vec2> away =
                ClearPlace(display, Shapes(display), KeptFromTheGuide(display, step, withFaces));
            if (away)
                covered.front() += fmt::format(" (a clear place is {:.0f} px away, by {:.0f},{:.0f})",
                                               glm::length(*away), away->x, away->y);
            Judge(away.has_value(), covered, name + (withFaces ? " (the faces of buttons)" : ""), faults);
            if (away) coveredWithAClearPlace.insert(name);
        }
        CheckHand(display, step, name, named, others, faults);
    }

    /// Whether the hand could press somewhere on `target`, reaching in from any side, with room to spare, at least half
    /// of it on the screen and hiding none of `words`.
    static bool HasClearSpot(const TutorialHand& hand, const Affine& toScreen, const Rect& target,
                             const std::vector<Sight>& words) {
        constexpr int Steps = 12;
        constexpr float Rim = 0.1f,
                        Spare = 6;  // Whatever the hand's own search steps over, a spot this roomy it finds.
        const Rect onTarget = toScreen.Inverse().Bounds(target);
        const Rect reach{onTarget.min + onTarget.Size() * Rim, onTarget.max - onTarget.Size() * Rim};
        for (const bool fromAbove : {false, true}) {
            for (const bool fromLeft : {false, true}) {
                for (int column = 0; column <= Steps; ++column) {
                    for (int row = 0; row <= Steps; ++row) {
                        const Vec2 tip = reach.min + reach.Size() * Vec2(float(column), float(row)) / float(Steps);
                        Rect place = toScreen.Bounds(hand.CoverAt(tip, {fromAbove, fromLeft}));
                        if (!ShowsHalf(place)) continue;
                        place = {place.min - Spare, place.max + Spare};
                        if (std::ranges::none_of(words, [&](const Sight& word) { return Hides(place, word.rect); }))
                            return true;
                    }
                }
            }
        }
        return false;
    }

    /// Whether at least half of `rect` is on the screen.
    static bool ShowsHalf(const Rect& rect) {
        const Rect seen = rect.Intersection({{0, 0}, Screen::Size()});
        return !seen.IsEmpty() && 2 * seen.Width() * seen.Height() >= rect.Width() * rect.Height();
    }

    /// The hand shows, it may reach in from beyond the screen's edge, as long as half of it does. It hides nothing of
    /// what it presses, and no more than a sliver of any badge or other word unless it must. The face of what it
    /// presses is what it presses.
    void CheckHand(const TutorialDisplay& display, const TutorialData& step, const std::string& name,
                   std::vector<Sight> named, const std::vector<Sight>& others, std::vector<std::string>& faults) {
        const bool points = step.hand.gesture == TutorialHandGesture::Pointing;
        const std::vector<Sight> lit = Lit(display, step);
        std::erase_if(named, [&](const Sight& word) {
            return std::ranges::any_of(lit, [&](const Sight& target) {
                const Rect inner{target.rect.min + Slack, glm::max(target.rect.min + Slack, target.rect.max - Slack)};
                return word.rect.Intersection(inner) == inner;
            });
        });
        std::vector<Sight> pointed;
        // A hand that points, rather than presses, leaves what it points at in sight but for its rim.
        for (Sight target : points ? lit : std::vector<Sight>{}) {
            target.rim = PointedRim;
            if (target.what == "lit " + step.hand.over) pointed.push_back(target);
        }
        std::vector<Sight> badges;
        for (const Rect& badge : TutorialKeepClear::Badges(*display.GetComponentInParent<Canvas>()))
            badges.push_back({BadgeAt(badge).what, badge});
        std::optional<Rect> hand;
        std::vector<std::string> pressedHidden, hidden, onBadges;
        // The ring about the finger belongs to a tap.
        for (const char* part : {"Glove", "Ripple"}) {
            const auto shown = ShownRect(display.Hand()->Owner()->Find(part));
            if (!shown || (points && part == std::string_view("Ripple"))) continue;
            hand = hand ? hand->Union(*shown) : *shown;
            const Sight cover{fmt::format("the hand's {}", part), *shown};
            Note(faults, name, cover, pointed);
            Note(onBadges, name, cover, badges);
            Note(pressedHidden, name, cover, named);
            Note(hidden, name, cover, others);
        }
        if (!hand) return;
        if (!ShowsHalf(*hand)) faults.push_back(fmt::format("{}: the hand leaves the screen", name));
        const Affine toScreen = display.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
        const Vec2 tip = toScreen * display.Hand()->Owner()->Position();
        // Whether it could have pressed somewhere hiding none of `words`, nor what the guide keeps clear with them.
        const auto couldClear = [&](std::vector<Sight> words, bool onlyOnTarget) {
            std::vector<Sight> kept;
            AddWhatTheGuideKeeps(display, kept);
            return std::ranges::any_of(lit, [&](const Sight& target) {
                if (!target.rect.Contains(tip)) return false;
                for (const Sight& more : kept) {
                    if (!onlyOnTarget || target.rect.Contains(more.rect.Center())) words.push_back(more);
                }
                return HasClearSpot(*display.Hand(), toScreen, target.rect, words);
            });
        };
        // Where every spot would touch a badge, a word of what it presses or of the rest, the hand may touch some.
        if (!onBadges.empty()) {
            const bool couldClearBadges = std::ranges::any_of(lit, [&](const Sight& target) {
                return target.rect.Contains(tip) && HasClearSpot(*display.Hand(), toScreen, target.rect, badges);
            });
            Judge(couldClearBadges, onBadges, name + " (the hand, on a badge)", faults);
        }
        if (!pressedHidden.empty())
            Judge(couldClear(named, true), pressedHidden, name + " (the hand, on what it presses)", faults);
        if (!hidden.empty()) {
            std::vector<Sight> words = named;
            words.insert(words.end(), others.begin(), others.end());
            Judge(couldClear(words, false), hidden, name + " (the hand)", faults);
        }
    }

    /// What was hidden is a fault if it could have been kept in sight, and otherwise leaves the step crowded.
    void Judge(bool couldClear, const std::vector<std::string>& hidden, const std::string& step,
               std::vector<std::string>& faults) {
        if (couldClear) {
            faults.insert(faults.end(), hidden.begin(), hidden.end());
        } else {
            crowded.insert(step);
        }
    }

    /// The steps where every place would have hidden a word.
    std::set<std::string> crowded;
    /// The steps where the guide hid a word though a clear place was there.
    std::set<std::string> coveredWithAClearPlace;
    Stood stood;
    int movesOnOneScreen = 0;
    std::vector<std::string> longMoves;
    int checked = 0;
    int checkedInFlash = 0;
    int starsChecked = 0;  ///< Steps checked beside the results' stars.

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

TEST_P(LessonLayout, NoGuideCoversWhatItsStepNamesOrAWordOfWhatIsOpen) {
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
    EXPECT_GE(starsChecked, 5);
    EXPECT_THAT(
        CheckTheLessonsOfSlipsAndStars(faults),
        testing::ElementsAre("tutorial.fullcounter.step.01", "tutorial.lost.step.01", "tutorial.threestars.step.01"));
    std::cout << fmt::format("{} steps leave no place that hides no word: {}\n", crowded.size(),
                             fmt::join(crowded, ", "));
    std::cout << fmt::format("{} steps hide a word where a clear place is: {}\n", coveredWithAClearPlace.size(),
                             fmt::join(coveredWithAClearPlace, ", "));
    std::cout << fmt::format("{} of {} moves between steps of a lesson on one screen are longer than 200 px: {}\n",
                             longMoves.size(), movesOnOneScreen, fmt::join(longMoves, ", "));
    std::ranges::sort(faults);
    faults.erase(std::ranges::unique(faults).begin(), faults.end());
    EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonLayout,
                         testing::Values(Shape{"Wide", {1334, 750}, "en"}, Shape{"Wider", {1750, 750}, "en"},
                                         Shape{"Square", {1024, 768}, "en"}, Shape{"Tablet", {1280, 800}, "en"},
                                         Shape{"BigPhone", {2400, 1080}, "en"}, Shape{"German", {1334, 750}, "de"},
                                         Shape{"GermanSquare", {1024, 768}, "de"}, Shape{"Russian", {1024, 768}, "ru"},
                                         Shape{"RussianWide", {1334, 750}, "ru"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fizzwick2
