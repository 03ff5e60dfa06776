/*
 * Runs the panel of worker rows as one coroutine. AddWorker makes a row for each worker, and
 * ShowingProgress then slides the panel in, fills the gauges in the order the rows were added, and
 * slides it out again. The rows have to be there before ShowingProgress starts, as it ends at once
 * when it finds none.
 */
#include "screens/level/results/WorkerResultsContainer.h"

#include "framework/motion/Lerper.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/collection/workers/WorkerUnlockFrame.h"
#include "screens/level/details/WorkerButton.h"

namespace Fizzwick2 {
namespace {

constexpr float RestSeconds = 2;
constexpr float SlideSeconds = 0.5f;
constexpr float SettleSeconds = 0.25f;
constexpr float FillGap = 0.125f;

}  // namespace

REGISTER_COMPONENT(WorkerResultsContainer);

void WorkerResultsContainer::AddWorker(const WorkerData& worker, const WorkerProgressSnapshotSequence& sequence) {
    const auto button = _workerButtons.emplace_back(Instantiate<WorkerButton>(_workerResultPanelPrefab, Owner()));
    button->SetSelected(&worker);
    button->ShowMana(false);
    button->SetSequence(sequence);
}

Routine WorkerResultsContainer::ShowingProgress() {
    if (_workerButtons.empty()) co_return;
    Log::Info("Showing Worker Progress Sequence");
    const Vec2 hidden{_hiddenX, 0};
    const Vec2 shown{_shownX, 0};
    // Read before anything moves, so that the way back ends where they stood. From x 100 and with
    // the default distance of 480, `aside` is x 580.
    const Vec2 home = _makeWay ? _makeWay->AnchoredPosition() : Vec2();
    const Vec2 aside = home + Vec2(_makeWayDistance, 0);
    co_await Seconds(RestSeconds);
    Owner()->SetActive(true);
    // Not awaited, so it runs beside the panel's own slide, which takes the same SlideSeconds.
    StartRoutine(MakingWay(home, aside, Curve::EaseInExp));
    co_await Lerper::LerpingAnchoredPosition(Owner(), hidden, shown, SlideSeconds, Curve::EaseInExp);
    co_await Seconds(SettleSeconds);

    for (const Ref<WorkerButton>& button : _workerButtons) {
        const RoutineHandle filling = StartRoutine(button->FillingProgress());
        if (button->DidLevelUp()) {
            // The gauge has to reach the brim before the celebration covers it, so this row is
            // waited for in full.
            co_await filling;
            button->UpdateData();
            button->ShowMana(false);
            co_await Celebrating(*button->Worker());
        } else {
            // Rows without a new level overlap: the next one starts after 0.125 seconds, while
            // this one may still be filling.
            co_await Seconds(FillGap);
        }
    }
    co_await Seconds(RestSeconds);
    co_await Lerper::LerpingAnchoredPosition(Owner(), shown, hidden, SlideSeconds, Curve::EaseInSine);
    Owner()->SetActive(false);
    co_await MakingWay(aside, home, Curve::EaseOutSine);
}

Routine WorkerResultsContainer::MakingWay(Vec2 from, Vec2 to, Curve curve) {
    if (_makeWay) co_await Lerper::LerpingAnchoredPosition(_makeWay, from, to, SlideSeconds, curve);
}

Routine WorkerResultsContainer::Celebrating(const WorkerData& worker) {
    const Deferred closed;
    // Subscribed before the frame is shown, so that its closing cannot be missed. The handler
    // resolves its own copy of `closed`, and that ends the wait below.
    Receive<CloseWorkerLevelUp>([closed] { closed.Resolve(); });
    _workerFrame->Show(worker);
    co_await closed;
}

}  // namespace Fizzwick2
