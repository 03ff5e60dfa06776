/*
 * Carries one customer through a visit, from taking a seat to being destroyed. Initialize must run
 * first; it starts WalkIn, which ends in GiveOrder and so in PatienceRoutine. That routine checks
 * _patience and _orders every frame, while the drop callbacks change both, and it calls Leave once
 * either has run out. Leave settles the bill and asks the animator to walk, and the animator's
 * WalkStarted event then starts WalkOut, which destroys the patron. Drops count only while _state
 * is Waiting.
 */
#include "level/patrons/Patron.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialHooks.h"
#include "level/LevelTriggers.h"
#include "level/orders/OrderBubble.h"
#include "level/orders/OrderCalculator.h"
#include "level/orders/OrderItem.h"
#include "level/orders/OrderValue.h"
#include "level/patrons/PatronAnimator.h"
#include "level/patrons/PatronEffects.h"
#include "level/patrons/PatronManager.h"
#include "level/patrons/Payment.h"
#include "level/session/ModuleManager.h"
#include "stations/dragdrop/CounterLayerSorter.h"
#include "stations/dragdrop/Draggable.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Patron);

namespace {

// Share of the maximum that a patron who spawns angry starts with: 40 seconds become 11.6.
constexpr float AngryPatienceScale = 0.29f;
constexpr float Percent = 0.01f;
/// From the patron's waist.
constexpr Vec2 FaceOffset{0, 1.25f};
constexpr Vec2 ServedIconOffset{0.5f, 1};

// An item without an OrderValue is worth 0 instead of being an error.
int ValueOf(const Draggable& item) {
    const auto value = item.GetComponent<OrderValue>();
    return value ? value->GetOrderValue() : 0;
}

// Happy tips in full, bored half, angry a fifth, and an angry patron whose patience has run out
// tips nothing.
float GetPatienceTipMultiplier(float patienceRatio) {
    if (MoodFor(patienceRatio) == PatronHappiness::Happy) return 1;
    if (MoodFor(patienceRatio) == PatronHappiness::Bored) return 0.5f;
    return patienceRatio > 0 ? 0.2f : 0;
}

// Only an angry patron's farewell depends on whether orders are still open.
PatronEmotion Farewell(PatronHappiness mood, bool gotEverything) {
    if (mood == PatronHappiness::Happy) return PatronEmotion::Happy_Satisfied;
    if (mood == PatronHappiness::Bored) return PatronEmotion::Bored_Satisfied;
    return gotEverything ? PatronEmotion::Angry_Satisfied : PatronEmotion::Angry_Dissatisfied;
}

}  // namespace

// _visit has to be set before anything else, because Data() reads the patron through it.
void Patron::Initialize(PatronVisit visit, PatronManager& manager, ModuleManager& session) {
    _visit = std::move(visit);
    _manager = &manager;
    _session = &session;
    // A working copy that shrinks as items are served. _visit.orders stays complete, and
    // GiveExperience needs it to work out the share served.
    _orders = _visit.orders;
    _lane = manager.LaneTo(_visit.seat, Data().walkMode);

    _dropArea->dropDelegate = this;
    _dropArea->SetCategory(Data().characterKey);
    _dropArea->SetFocusTransform(manager.Seats().at(_visit.seat).touchFocusPosition);
    // Stays off until GiveOrder, so nothing can be dropped on a patron who is still on the way in.
    _dropCollider->SetEnabled(false);

    // A patron at level 0 uses the values of level 1.
    _actingPatronLevel = std::max<int>(1, PatronDataController::Get().GetPatronLevelInfo(Data().saveKey).patronLevel);
    const int ownPatience = Data().waitingTime.GetValue(_actingPatronLevel);
    // The minimum is applied last: 30 own seconds, a bonus of 5 and a modifier of -20 make 15,
    // which a minimum of 20 lifts to 20.
    _maxPatience =
        std::max(ownPatience + session.Level().rules.patienceBonus + _visit.patienceModifier, _visit.minimumPatience);
    // Multiplies _maxPatience, so it has to follow the line that sets it.
    SetPatienceScale(_visit.spawnAngry ? AngryPatienceScale : 1);

    _animator->Initialize(_visit.spawnAngry, Data().patronVoiceID);
    if (Data().walkMode == WalkMode::Custom && Data().UsePatronEffects()) {
        _effects = Instantiate<PatronEffects>(Data().patronEffectsObject, manager.Owner());
        // This WalkIn belongs to the effects object, so stopping the patron's own routines does
        // not end it. EndGameCleanup therefore stops both.
        _effects->StartRoutine(WalkIn());
    } else {
        StartRoutine(WalkIn());
    }
}

Routine Patron::WalkIn() {
    if (_effects) {
        co_await _effects->PlayIntro(this, _lane.seat);
    } else {
        Log::Info("WALKING");
        _animator->SetLayerOrder(CounterLayerSorter::GetWalkinLayers(_visit.seat));
        Owner()->SetPosition(_lane.start);
        co_await WalkTo(Owner(), _lane.seat, WalkSpeed());
    }
    _animator->SetLayerOrder(CounterLayerSorter::GetTableLayers(_visit.seat));
    _animator->SetIsWalking(false);
    GiveOrder();
}

void Patron::GiveOrder() {
    _state = PatronState::Waiting;
    _dropCollider->SetEnabled(true);
    AudioManager::Get().PlayPatronVoice(Data().patronVoiceID,
                                        _visit.spawnAngry ? PatronEmotion::Angry : PatronEmotion::Order);

    // The bubble must exist before PatienceRoutine starts, since LosePatience uses it unchecked.
    _bubble = ObjectRecycler::Spawn<OrderBubble>(RecyclableID::OrderBubble);
    Publish(GameCanvasRegisterEvent{.rect = _bubble->Owner(),
                                    .position = _manager->Seats().at(_visit.seat).bubblePosition->Position(),
                                    .scale = {1, 1},
                                    .group = SortingOrderGroup::OrderBubbles});
    _bubble->SetOrders(_session->Level().venue, _orders);

    // Counted up here and down again in Leave, so the ability works from the order until the
    // departure and not during the walks.
    _manager->TogglePatronAbility(Data().patronAbility, true);
    StartRoutine(PatienceRoutine());
    Publish(PatronSpawnedSignal{_visit.seat});
    Publish(ItemsOrderedTrigger{static_cast<int>(_orders.size())});
}

// The end is noticed at the top of a pass, but Leave follows one frame later. When the last order
// is served with patience left, that pass still calls LosePatience, so the tip rests on a fresh
// ratio.
Routine Patron::PatienceRoutine() {
    for (bool isDone = false; !isDone;) {
        isDone = _patience <= 0 || _orders.empty();
        if (_patience > 0) LosePatience(Time::Delta());
        co_await NextFrame();
    }
    Leave();
}

// _timeWaited grows even while patience stands still, so the entertainment fee counts those
// seconds too.
void Patron::LosePatience(float seconds) {
    _timeWaited += seconds;
    // Patrons who have the ability themselves go on losing patience.
    const bool timeStandsStill = _manager->IsPatronAbilityActive(PatronAbility::TimeDilation) &&
                                 Data().patronAbility != PatronAbility::TimeDilation;
    const auto pauseAt = _manager->PatienceTimerPauseAt();
    // The pause point is a share of the maximum: 0.5 of 40 holds patience once it is at 20 or
    // below. The check precedes the subtraction, so patience may stop slightly under that mark.
    const bool isHeld = pauseAt && _patience <= *pauseAt * _maxPatience;
    if (!timeStandsStill && !isHeld) _patience -= seconds;

    _patienceRatio = _patience / _maxPatience;
    _bubble->SetPatience(_patienceRatio);
    _animator->SetCurrentHappiness(Happiness());
}

// Never goes above the maximum: 35 of 40 plus 10 gives 40.
void Patron::RestorePatience(int seconds) {
    _patience = std::min(_patience + seconds, _maxPatience);
}

/// The first order for exactly this item, or else the first that takes anything.
std::optional<int> Patron::OrderFilledBy(const Draggable& item) const {
    const auto value = item.GetComponent<OrderValue>();
    if (!value) return std::nullopt;
    // An exact match wins wherever it stands: with orders {ANY, 3}, an item worth 3 fills index 1
    // and leaves the open wish for something else.
    auto order = std::ranges::find(_orders, value->GetOrderValue());
    if (order == _orders.end() && value->IsOrderValid()) order = std::ranges::find(_orders, Constants::ANY);
    return order == _orders.end() ? std::nullopt : std::optional<int>(order - _orders.begin());
}

// An appetizer is welcome without having been ordered. lowPriority is only ever set to true here,
// so its starting value is up to the caller.
bool Patron::ShouldAllowDrop(Draggable& draggable, bool& lowPriority) {
    if (_state != PatronState::Waiting) return false;
    if (ValueOf(draggable) == Constants::APPETIZER) return true;
    const auto order = OrderFilledBy(draggable);
    if (order && _orders[*order] == Constants::ANY) lowPriority = true;
    return order.has_value();
}

void Patron::DidDrop(Draggable& draggable) {
    if (_state != PatronState::Waiting) return;
    if (ValueOf(draggable) == Constants::APPETIZER) return EatAppetizer();
    // Looks the order up again, so the index fits _orders as it is at the moment of the drop.
    if (const auto order = OrderFilledBy(draggable)) ProcessOrder(*order, ValueOf(draggable));
}

void Patron::OnDropAreaSelect(Draggable& draggable) {
    // There is no bubble before GiveOrder or after Leave.
    if (_bubble) _bubble->TryHoverOrder(ValueOf(draggable));
}

void Patron::OnDropAreaDeselect(Draggable&) {
    if (_bubble) _bubble->SetAllOrderHover(false);
}

// The index matters only for switching on. Switching off clears the highlight of all orders, even
// if one index is given.
void Patron::SetOrderHighlight(bool highlighted, int orderIndex) {
    if (!_bubble) return;
    if (highlighted && orderIndex != -1) return _bubble->SetOrderHighlight(orderIndex);
    _bubble->SetAllOrderHighlights(highlighted);
}

// Fills no order and adds nothing to the bill.
void Patron::EatAppetizer() {
    const int venue = _session->Level().venue;
    RestorePatience(OrderCalculator::CalculatePatience(venue, Constants::APPETIZER));
    // Assigned, not added: a second appetizer restores patience again but does not stack its tip
    // bonus. A bonus of 10 is stored as 0.1.
    _tipBonusFromAppetizer = OrderCalculator::CalculateTipBonus(venue, Constants::APPETIZER) * Percent;
    Publish(AppetizerUsedTrigger{});
}

// orderValue is that of the dropped item, so an order for ANY is priced by what was actually
// served.
void Patron::ProcessOrder(int orderIndex, int orderValue) {
    _totalBill += _session->CalculatePrice(orderValue);
    // _orders and the bubble share their indices, so both must drop the same one.
    _orders.erase(_orders.begin() + orderIndex);
    const Ref<OrderItem> slot = _bubble->CompleteOrder(orderIndex, Happiness() == PatronHappiness::Happy);
    // The last order restores nothing, so mood and tip reflect the patience left when it was
    // served.
    if (!_orders.empty()) RestorePatience(OrderCalculator::CalculatePatience(_session->Level().venue, orderValue));
    Publish(ItemSoldTrigger{.orderValue = orderValue, .sourcePos = slot->Owner()->Position(), .orderItem = slot});
}

// Runs once, at the end of PatienceRoutine. The state changes first, so further drops are refused
// from here on.
void Patron::Leave() {
    _state = PatronState::Exiting;
    _dropCollider->SetEnabled(false);
    AudioManager::Get().PlayPatronVoice(Data().patronVoiceID, Farewell(Happiness(), _orders.empty()));
    if (!_orders.empty()) _bubble->Hide();
    _manager->TogglePatronAbility(Data().patronAbility, false);

    if (_totalBill > 0) {
        LeavePayment();
    } else {
        Publish(PatronLeftTrigger{.patron = this, .position = Owner()->Position() + FaceOffset});
        // Without a bill the seat is free at once. With one, Leave does not free it, and it stays
        // occupied while the payment lies there.
        _manager->SeatVacated(_visit.seat);
    }
    // Let go only after LeavePayment, which reads the heart from it. Clearing it also keeps
    // EndGameCleanup from despawning a bubble that may be in use elsewhere.
    _bubble = nullptr;
    GiveExperience();
    _session->CheckForEndGame();

    if (_effects) {
        _animator->TransitionToWalkStarted.Add(this, [this] { StartRoutine(_effects->PlayTransitionToExit(this)); });
    }
    // The animator raises WalkStarted for the walk in as well, so the handler is added only now,
    // and before SetIsWalking can set off the walk out.
    _animator->WalkStarted.Add(this, [this] { StartRoutine(WalkOut()); });
    _animator->SetIsWalking(true);
}

void Patron::LeavePayment() {
    const float payment = _totalBill + Fees();
    const Ref<Payment> pile = ObjectRecycler::Spawn<Payment>(RecyclableID::Payment);
    pile->Owner()->SetParent(_manager->Owner());
    pile->Owner()->SetPosition(Owner()->Position());
    pile->Initialize(_manager, _visit.seat);
    pile->SetValue(payment, TipOn(payment));
    AudioManager::Get().PlaySFX(AudioId::CoinDrop);

    // A patron who got only some of the items still pays for those, but counts as unfulfilled.
    if (_orders.empty()) {
        Publish(PatronServedTrigger{.happiness = Happiness(),
                                    .patronSaveKey = Data().saveKey,
                                    .sourcePos = Owner()->Position() + ServedIconOffset,
                                    .heartObj = _bubble->GetHeartObj(),
                                    .heartSprite = _bubble->GetHeartSprite()});
    } else {
        Publish(PatronUnfulfilledTrigger{Owner()->Position() + FaceOffset});
    }

    if (_manager->TakeNextCoinUncollectable()) {
        pile->SetTutorialFlag();
        Publish(TutorialSpawnThief{_visit.seat, pile});
    } else {
        Publish(ActivateSpiritTrigger{WorkerId::tere});
    }
    Publish(PaymentDroppedTrigger{_visit.seat, pile});
}

/// What workers charge the first few patrons of the day.
int Patron::Fees() const {
    const int served = _session->Level().dayData->TotalPatronsServed();
    // The ability's value is a number of patrons: with 3, the fee applies while 0, 1 or 2 have
    // been served.
    const auto applies = [=](WorkerAbility fee) { return served < WorkerDataController::Get().GetAbilityValue(fee); };
    int fees = 0;
    if (applies(WorkerAbility::ProtectionFee)) fees += Constants::PROTECTION_FEE_BONUS;
    if (applies(WorkerAbility::EntertainmentFee)) {
        // Whole seconds waited, up to the cap: 7.8 seconds add 7 if the cap allows.
        fees += std::min(FloorToInt(_timeWaited), Constants::ENTERTAINMENT_FEE_MAX);
    }
    return fees;
}

float Patron::TipOn(float payment) const {
    const float mastery = WorkerDataController::Get().GetAbilityValue(WorkerAbility::TipMastery) * Percent;
    // The bonuses are added together before they multiply the tip. A payment of 20 at a 10 percent
    // maximum from a bored patron gives 1; an appetizer bonus of 0.1 and a mastery of 5 raise it
    // to 1.15 if decorations add nothing.
    const float multiplier = 1 + _tipBonusFromAppetizer + _session->Level().rules.decorationGratuity + mastery;
    const float share = Data().maxTipPercent.GetValue(_actingPatronLevel) * Percent;
    return multiplier * (share * (payment * GetPatienceTipMultiplier(_patienceRatio)));
}

// XP follows the share served, while PP is all or nothing: with 3 of 4 items served the patron
// gives three quarters of the XP and takes away the full PP.
void Patron::GiveExperience() const {
    const float ordered = _visit.orders.size();
    const float shareServed = ordered > 0 ? (ordered - _orders.size()) / ordered : 0;
    const float pp = Data().ppGiven.GetValue(_actingPatronLevel);
    Publish(GainXPAndPPTrigger{.xp = shareServed * Data().xpGiven.GetValue(_actingPatronLevel),
                               .pp = _orders.empty() ? pp : -pp});
}

Routine Patron::WalkOut() {
    _animator->SetLayerOrder(CounterLayerSorter::GetWalkoutLayers(_visit.seat));
    // The speed is read once at the start, so the pace does not change on the way.
    co_await (_effects ? _effects->PlayExit() : WalkTo(Owner(), _lane.exit, WalkSpeed()));
    EndGameCleanup();
}

// Reached at the end of WalkOut, or from PatronManager when the results cover the area, so the
// patron may be in any state. _bubble is still set if they had not left yet.
void Patron::EndGameCleanup() {
    StopAllRoutines();
    ObjectRecycler::Despawn(std::exchange(_bubble, nullptr));
    if (_effects) {
        _effects->StopAllRoutines();
        // The effects object hangs under the manager's owner, not the patron's, so it has to be
        // destroyed separately.
        Destroy(_effects->Owner());
    }
    Destroy(Owner());
}

// On the way in, _patienceRatio still has its initial value of 1, even for a patron who spawns
// angry.
float Patron::WalkSpeed() const {
    if (Happiness() == PatronHappiness::Happy) return Data().happyWalkSpeed;
    return Happiness() == PatronHappiness::Bored ? Data().boredWalkSpeed : Data().angryWalkSpeed;
}

}  // namespace Fizzwick2
