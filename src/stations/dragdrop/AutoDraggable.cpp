/*
 * Flies an item to a drop area without a finger. A touch goes to the delegate first, which may
 * offer the item to patrons, and then to the Draggable. AutoDrag lifts the item and moves it, and
 * Arrive hands it over or sends it back.
 */
#include "stations/dragdrop/AutoDraggable.h"

#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "gamedata/workers/WorkerDataController.h"
#include "level/LevelTriggers.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/Draggable.h"
#include "stations/dragdrop/DropArea.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(AutoDraggable);

namespace {

constexpr float FlightSeconds = 0.1f;

}  // namespace

bool AutoDraggable::IsServing() {
    return WorkerDataController::Get().AbilityIsActive(WorkerAbility::Serve);
}

void AutoDraggable::OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) {
    const auto draggable = GetComponent<Draggable>();
    if (!autoDraggableDelegate || draggable->IsLifted() || Constants::HasDrag(touchFlag)) return;
    autoDraggableDelegate->DidAutoPress(*this);
    // If the delegate's answer has already started AutoDrag, the item is lifted and not draggable,
    // so the Draggable ignores this touch.
    draggable->OnTouchBegan(touchID, screenPosition, touchFlag);
}

void AutoDraggable::OfferToPatrons(int orderValue) {
    if (IsServing()) Publish(AutoServeTrigger{orderValue, this});
}

Routine AutoDraggable::AutoDrag(Ref<DropArea> dropArea) {
    const Ref self = this;
    const auto draggable = GetComponent<Draggable>();
    draggable->isDraggable = false;
    draggable->Lift();
    const auto box = dropArea->GetComponent<Collider>();
    const Vec2 end = dropArea->Owner()->Position() + (box ? box->Offset() / 2.f : Vec2(0));
    co_await Lerper::LerpingPosition(Owner(), Owner()->Position(), end, FlightSeconds);
    // The item may be gone after the flight; the spirit is sent off either way.
    if (self) self->Arrive(dropArea);
    Publish(DeactivateSpiritTrigger{WorkerId::niny, SpiritLingerSeconds});
}

void AutoDraggable::Arrive(Ref<DropArea> dropArea) {
    const auto draggable = GetComponent<Draggable>();
    draggable->isDraggable = true;
    const Ref<IDropDelegate> taker = dropArea && dropArea->useDelegate ? dropArea->dropDelegate : nullptr;
    bool lowPriority = false;
    // Asked on arrival, because the area may have changed its mind meanwhile. ReturnToPosition
    // lowers the item itself.
    if (!taker || !taker->ShouldAllowDrop(*draggable, lowPriority)) return draggable->ReturnToPosition();

    draggable->Lower();
    taker->DidDrop(*draggable);
    if (autoDraggableDelegate) autoDraggableDelegate->DidAutoDrop(*this);
}

}  // namespace Fizzwick2
