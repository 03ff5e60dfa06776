/*
 * Plays a level by itself, choosing one gesture at a time from what is in the scene. Autoplay
 * steps the driver until results are signalled or time runs out; when a gesture is due,
 * NextGesture asks a list of choices in order of urgency and Perform plays the first one offered
 * through the driver's touch input. Bartenders register themselves in a shared list, and the one
 * at home supplies the house special and the preparation of drinks. Gestures are in world
 * coordinates until Perform converts them.
 */
#include "drive/autoplay/Autoplay.h"

#include <algorithm>

#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/LevelSignals.h"
#include "level/obstacles/Loiterer.h"
#include "level/obstacles/Thief.h"
#include "level/patrons/Patron.h"
#include "level/patrons/Payment.h"
#include "persistence/statistics/GameStats.h"
#include "stations/common/AppetizerBin.h"
#include "stations/common/Refillable.h"

namespace Drive {

using namespace Fizzwick2;

namespace {

constexpr float DragSeconds = 0.2f;
/// A patron with less patience than this gets an appetizer.
constexpr float DesperateSeconds = 5;

std::vector<Bartender>& Bartenders() {
    // Inside a function so that the list exists before the first Registration adds to it, whatever
    // the order of static objects.
    static std::vector<Bartender> all;
    return all;
}

Vec2 MiddleOf(const Component& target) {
    if (const auto collider = target.GetComponent<Collider>()) return collider->Bounds().Center();
    return target.Owner()->Position();
}

/// The least patient first.
std::vector<Ref<Patron>> WaitingPatrons() {
    auto patrons = Scenes::FindAll<Patron>();
    std::erase_if(patrons, [](const Ref<Patron>& patron) { return patron->State() != PatronState::Waiting; });
    // The sort is stable, so patrons of equal patience keep the order in which they were found.
    std::ranges::stable_sort(patrons, {}, [](const Ref<Patron>& patron) { return patron->Patience(); });
    return patrons;
}

/// A tap on the first T that is in view and would answer it.
template <class T>
std::optional<Gesture> TapAny() {
    for (const Ref<Component> target : Scenes::FindAll<T>()) {
        const auto button = target->GetComponentInChildren<GenericButton>();
        if (!button || !button->isActive || !button->GetComponent<Collider>()->IsActiveAndEnabled()) continue;
        // A button outside the camera's view is passed over, as a touch could not reach it.
        if (Camera::Main()->WorldBounds().Contains(MiddleOf(*button))) return Gesture::Tap(*button);
    }
    return {};
}

Gesture HandOver(const Component& source, const Patron& patron) {
    // The finger stops short of the focus point by the drag offset, so that its position plus the
    // offset is the focus point itself.
    return {MiddleOf(source), patron.GetDropArea()->FocusPoint() - Constants::DRAG_DEFAULT_OFFSET};
}

std::optional<Gesture> Serve(const std::vector<Ref<Patron>>& patrons, int houseSpecial) {
    // The patrons come sorted, so an item that suits several goes to the least patient.
    for (const Ref<Patron>& patron : patrons) {
        for (const int order : patron->GetOrders()) {
            for (const Ref<OrderValue>& item : Scenes::FindAll<OrderValue>()) {
                const auto draggable = item->GetComponent<Draggable>();
                if (!draggable || !draggable->isDraggable) continue;
                // An order for anything is met by the house special alone, the same value that
                // NextGesture puts into the orders for prepare.
                if (item->GetOrderValue() == (order == Constants::ANY ? houseSpecial : order))
                    return HandOver(*item, *patron);
            }
        }
    }
    return {};
}

std::optional<Gesture> Appease(const std::vector<Ref<Patron>>& patrons) {
    // The first patron has the least patience, so if that one can wait, all can.
    if (patrons.empty() || patrons.front()->Patience() > DesperateSeconds) return {};
    for (const Ref<AppetizerBin>& bin : Scenes::FindAll<AppetizerBin>()) {
        if (bin->Supply() > 0) return HandOver(*bin, *patrons.front());
    }
    return {};
}

std::optional<Gesture> RefillAnything() {
    for (const Ref<Refillable>& control : Scenes::FindAll<Refillable>()) {
        if (const auto press = PressRefill(*control)) return press;
    }
    return {};
}

std::optional<Gesture> NextGesture(Coins coins) {
    const auto bartender = std::ranges::find_if(Bartenders(), [](const Bartender& one) { return one.isAtHome(); });
    // With no bartender at home nothing is done, not even a tap on a payment.
    if (bartender == Bartenders().end()) return {};

    const std::vector<Ref<Patron>> patrons = WaitingPatrons();
    std::vector<int> orders;
    for (const Ref<Patron>& patron : patrons) std::ranges::copy(patron->GetOrders(), std::back_inserter(orders));
    // Done before prepare sees the orders, so that it gets a definite drink for each. Duplicates
    // stay, one for each order.
    std::ranges::replace(orders, Constants::ANY, bartender->houseSpecial);

    // These are functions rather than results, so that the scene is searched no further than the
    // first choice that offers a gesture.
    const std::function<std::optional<Gesture>()> byUrgency[] = {
        [&] { return coins == Coins::Collected ? TapAny<Payment>() : std::nullopt; },
        TapAny<Thief>,
        [&] { return Serve(patrons, bartender->houseSpecial); },
        [&] { return Appease(patrons); },
        TapAny<Loiterer>,
        [&] { return bartender->prepare(orders); },
        RefillAnything,
    };
    for (const auto& consider : byUrgency) {
        if (const auto gesture = consider()) return gesture;
    }
    return {};
}

void Perform(Driver& driver, const Gesture& gesture, float seconds) {
    // Taken afresh for each gesture, as the camera may have moved since the last.
    const Affine toScreen = Camera::Main()->WorldToScreen();
    if (!gesture.to) return driver.Tap(toScreen * gesture.from);
    // A drag takes at most half the time between gestures: at 1 a second it lasts 0.2 seconds, at
    // 5 a second 0.1.
    driver.Drag(toScreen * gesture.from, toScreen * *gesture.to, std::min(DragSeconds, seconds / 2));
}

const Command AutoplayCommand("autoplay", [](Driver& driver, const Arguments& arguments) {
    const float pace = arguments.Number(0, 1);
    if (pace <= 0) throw std::runtime_error("The pace must be above 0 gestures a second");
    const bool isTimed = arguments.Count() > 1;
    const auto outcome = isTimed ? Autoplay(driver, pace, arguments.Number(1)) : Autoplay(driver, pace);
    // Running out of time is an error only where the script set no limit; a timed run without
    // results answers with just "ok".
    if (!outcome && !isTimed) throw std::runtime_error("No level came to an end");
    if (!outcome) return Json();
    return Json{{"won", outcome->won},
                {"stars", outcome->stars},
                {"score", outcome->score},
                {"coins", outcome->coins},
                {"gestures", outcome->gestures}};
});

}  // namespace

Gesture Gesture::Tap(const Component& target) {
    return {MiddleOf(target), {}};
}

Gesture Gesture::Drag(const Component& source, const Component& target) {
    return {MiddleOf(source), MiddleOf(target) - Constants::DRAG_DEFAULT_OFFSET};
}

Bartender::Registration::Registration(Bartender bartender) {
    Bartenders().push_back(std::move(bartender));
}

std::optional<Gesture> PressRefill(const Component& station) {
    for (const Ref<Refillable>& control : station.GetComponentsInChildren<Refillable>()) {
        // Only a control that wants a refill is pressed, so a full station gives no gesture and
        // the caller can try something else.
        if (control->WantsRefill()) return Gesture::Tap(*control);
    }
    return {};
}

std::optional<Outcome> Autoplay(Driver& driver, float gesturesPerSecond, float seconds, Coins coins) {
    driver.ExpectRunning();  // The game's clock, by which it plays, stands still otherwise.
    std::optional<Outcome> outcome;
    int gestures = 0;
    // Declared after the outcome and the count, which the handler holds by reference, so it is
    // destroyed before them.
    Object listener;
    MessageBroker::Receive<ResultsStartSignal>(&listener, [&](const ResultsStartSignal& results) {
        outcome = {results.didComplete, results.goalProgress.starCount, results.goalProgress.value,
                   results.stats->NetCoins(), gestures};
    });

    const double end = Time::UnscaledNow() + seconds;
    // The step is the loop's increment, so a pass that continues without a gesture still moves the
    // game on.
    for (double nextGesture = 0; !outcome && Time::UnscaledNow() < end; driver.Step()) {
        // When nothing can be done the due time stays as it was, so the scene is looked at again
        // in the next frame.
        const std::optional<Gesture> gesture = Time::UnscaledNow() < nextGesture ? std::nullopt : NextGesture(coins);
        if (!gesture) continue;
        // Counted from before the gesture, whose own frames are thus part of the interval: at 2 a
        // second, gestures start at least 0.5 seconds apart.
        nextGesture = Time::UnscaledNow() + 1 / gesturesPerSecond;
        ++gestures;
        Perform(driver, *gesture, 1 / gesturesPerSecond);
    }
    return outcome;
}

}  // namespace Drive
