/*
 * Turns the written form of a lesson into the records that the overlay plays, and refuses content
 * that breaks the rules. TutorialData::FromNode reads a step into a WrittenStep and derives fade,
 * bubble, hand and touch settings from it, so writers state an intent and not the single flags.
 * The two Check methods then look at a finished lesson and at the whole list, where ids and
 * reported numbers must not repeat.
 */
#include "guidance/tutorial/TutorialSequence.h"

#include <map>

#include "commerce/analytics/AnalyticsDataFW2.h"
#include "guidance/tutorial/display/TutorialFade.h"

namespace Fizzwick2 {

namespace {

/// A step as it is written.
struct WrittenStep {
    // Left empty, the step shows no bubble.
    Term say;
    Vec2 at{0, -290};
    OverlayCharacterExpression mood = OverlayCharacterExpression::Explain1;
    TutorialStepAction until{SequenceAction::TapAnywhere};
    // Stays at SequenceAction::None if not written, so the step names no action that fails it.
    TutorialStepAction unless;
    int back = 0;
    std::vector<std::string> lit;
    UIFocusTarget focus = UIFocusTarget::None;
    bool dim = true;  ///< Around the focus target.
    bool thief = false;
    std::string tap;
    std::string point;
    std::vector<std::string> drag;
    // Optional, because an empty list differs from none: an empty `allow` gives NoneExcept with no
    // items, while leaving out both `allow` and `forbid` gives None.
    std::optional<std::vector<std::string>> allow;
    std::optional<std::vector<std::string>> forbid;
    std::vector<InGameSpecialAction> level;
    std::vector<UISpecialAction> map;

    REFLECT_RECORD(WrittenStep, say, at, mood, until, unless, back, lit, focus, dim, thief, tap, point, drag, allow,
                   forbid, level, map);
};

// The first of `drag`, `tap` and `point` that is written wins. A drag from "a" to "b" gives over
// "a", onto "b" and TapAndHold; with none of the three, `item` is empty and the hand stays hidden.
TutorialHandData HandOf(const WrittenStep& step) {
    using enum TutorialHandGesture;
    if (!step.drag.empty()) {
        Require(step.drag.size() == 2, "a drag goes from one fade item to another");
        return {.show = true, .over = step.drag[0], .onto = step.drag[1], .gesture = TapAndHold};
    }
    const std::string& item = step.tap.empty() ? step.point : step.tap;
    // The item "focus" is special: it ties the hand to the step's focus target.
    return {.show = !item.empty(),
            .over = item,
            .followsFocus = item == "focus",
            .gesture = step.tap.empty() ? Pointing : Tap};
}

/// A focus target is lit along with the listed items, unless the step keeps the screen undimmed.
TutorialFadeData FadeOf(const WrittenStep& step) {
    std::vector<std::string> lit = step.lit;
    if (step.focus != UIFocusTarget::None && step.dim) lit.emplace_back(TutorialFade::FocusCategory);
    // Braced initializers run in order, so `show` reads the list before the next line moves it
    // away.
    return {.show = !lit.empty(), .shownFadeItems = std::move(lit)};
}

OverlayBubbleStyle StyleFor(const TutorialStepAction& success) {
    using enum SequenceAction;
    const SequenceAction awaited = success.stepAction;
    // The condition "guide" gives a caret whatever the action is, so this test has to come before
    // the one for waiting.
    if (awaited == TapAnywhere || success.condition == "guide") return OverlayBubbleStyle::Caret;
    const bool onlyWaits =
        awaited == WaitForPatron || awaited == RefillDone || awaited == ProcessDone || awaited == WorkerSpiritAnimated;
    return onlyWaits ? OverlayBubbleStyle::Ellipses : OverlayBubbleStyle::Normal;
}

}  // namespace

TutorialStepAction TutorialStepAction::FromNode(const Node& node) {
    const std::string& text = node.AsText();
    const std::size_t space = text.find(' ');
    // Only the first space splits. "DragDropped trash" has it at 11, which gives DragDropped and
    // the condition "trash"; later spaces stay in the condition.
    return {Read<SequenceAction>(Node(text.substr(0, space), node.Where())),
            space == std::string::npos ? "" : text.substr(space + 1)};
}

TutorialData TutorialData::FromNode(const Node& node) {
    using enum TouchComponentFocus;
    const auto step = Read<WrittenStep>(node);
    // `allow` wins if both lists are written, here and in the items below. The level and the map
    // parts of the step get the same touch rule.
    const TouchComponentFocus touch = step.allow ? NoneExcept : step.forbid ? AllExcept : None;
    const auto items = step.allow.value_or(step.forbid.value_or(std::vector<std::string>{}));
    return {.stepSuccess = step.until,
            .stepFail = step.unless,
            .failStepDecrease = step.back,
            .fade = FadeOf(step),
            .bubble = {!step.say.IsEmpty(), step.say, step.at, StyleFor(step.until), step.mood},
            .hand = HandOf(step),
            .davezizeStep = {step.level, touch, items},
            .uiStep = {step.map, touch, step.focus, items},
            .showDynamicThiefFade = step.thief};
}

TutorialAnalyticsID TutorialAnalyticsID::FromNode(const Node& node) {
    const std::string& text = node.AsText();
    if (!AnalyticsIds::IsTutorialID(text)) {
        node.Fail(fmt::format("the analyticsID '{}' needs three pieces parted by '.', such as tutorial.p.1", text));
    }
    return {text};
}

REGISTER_TABLE(TutorialSequence);
REGISTER_TABLE(TutorialSequenceList);

void TutorialSequence::Check() const {
    // An empty id is accepted as long as the lesson doesn't report its start.
    Require(!saveAnalyticsOnStart || !analyticsID.text.empty(), "a lesson that reports its start needs an analyticsID");
}

void TutorialSequenceList::Check() const {
    // Each lesson by what must be its own, for naming both where two clash.
    std::map<std::string, const TutorialSequence*> ids;
    // Pointers are enough in both maps, which live no longer than this call.
    std::map<std::string, const TutorialSequence*> reported;
    const auto claim = [](auto& claimed, const std::string& key, const TutorialSequence& lesson,
                          std::string_view what) {
        // try_emplace leaves an entry that is already there untouched, so on a clash `first` is
        // the earlier lesson and the error can name both.
        const auto [first, isNew] = claimed.try_emplace(key, &lesson);
        if (isNew) return;
        const Origin& other = first->second->Where();
        const std::string place = other.file ? fmt::format(" ({}:{})", *other.file, other.line) : "";
        throw ContentError(fmt::format("{} {}, like the lesson '{}'{}", what, key, first->second->id, place),
                           lesson.Where());
    };
    const auto check = [&](const auto& wrappers) {
        for (const TutorialSequenceWrapper& wrapper : wrappers) {
            Require(wrapper.tutorial != nullptr, "an entry names no tutorial");
            const TutorialSequence& lesson = *wrapper.tutorial;
            claim(ids, lesson.id, lesson, "this lesson has the id");
            if (lesson.saveAnalyticsOnStart) {
                // Compared by the number taken from the id and not by its full text, so two
                // different texts can still clash.
                claim(reported, AnalyticsIds::GetTutorialNumber(lesson.analyticsID.text), lesson,
                      "this lesson is reported as");
            }
        }
    };
    // The three calls share the maps, so a lesson may stand only once across the three lists.
    check(davezizeTutorials);
    check(generalInGameTutorials);
    check(uiTutorials);
}

}  // namespace Fizzwick2
