/*
 * Takes a pooled pile of coins from its set-up at a seat to its end, collected or stolen. A tap
 * and the delayed AutoCollect both lead to CollectPayment, where _isCollected lets only the first
 * one through. Either ending goes through LeaveCounter, which tells the delegate and hands the
 * object back to the pool. As the same object serves again, Initialize must run before each use
 * and clear what the last one left.
 */
#include "level/patrons/Payment.h"

#include "engine/animation/Skeleton.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/Thief.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Payment);

namespace {

constexpr float AutoCollectSeconds = 3;
constexpr float SpiritLingerSeconds = 0.5f;
constexpr const char* TouchCategory = "payment";
constexpr const char* BaitTouchCategory = "thief";

/// How a pile looks, and how many coins fly from it.
struct Tier {
    const char* name;
    int coinsShown;
};

Tier PaymentTier(float payment) {
    // The bounds belong to the tier above: exactly 10 is medium, and exactly 50 is extra_large.
    if (payment < 10) return {"small", 5};
    if (payment < 25) return {"medium", 7};
    return payment < 50 ? Tier{"large", 10} : Tier{"extra_large", 13};
}

/// A tip is only ever a share of its payment, which makes it a small one.
Tier TipTier(float tip) {
    return tip > 0 ? Tier{"small", 2} : Tier{"none", 1};
}

}  // namespace

void Payment::Initialize(Ref<IPaymentDelegate> paymentDelegate, int tableIndex) {
    _paymentDelegate = paymentDelegate;
    _tableIndex = tableIndex;
    _isCollected = false;
    _tutorialFlag = false;
    _button->buttonDelegate = this;
    _button->category = TouchCategory;
    EnableCollection();
    _skeletonAnimation->Initialize();
    CallCollector();
}

void Payment::SetValue(float payment, float tip) {
    _payment = payment;
    _tip = tip;
    // The animation's name joins both tiers: a payment of 30 with a tip of 4 plays large_small,
    // and without a tip large_none.
    _skeletonAnimation->SetAnimation(fmt::format("{}_{}", PaymentTier(payment).name, TipTier(tip).name));
}

void Payment::SetTutorialFlag() {
    _tutorialFlag = true;
    _button->category = BaitTouchCategory;
    DisableCollection();
    // Initialize may have started the collector already, and its timer ignores the disabled
    // button, so it would take the bait away.
    _collectorRoutine.Stop();
}

void Payment::DidPressButton(GenericButton&) {
    Log::Info(_thief ? "PAYMENT --- KICK OUT" : "PAYMENT --- NO THIEF");
    // While a thief is at the pile, a tap goes to him and collects nothing by itself.
    if (_thief) return _thief->KickThiefOut();
    CollectPayment();
}

void Payment::CollectPayment() {
    if (std::exchange(_isCollected, true)) return;
    // The two index fields carry numbers of coins: a payment of 30 with a tip of 4 sends 10 and 2.
    Publish(OnPaymentTapped{.position = Owner()->Position(),
                            .paymentIndex = PaymentTier(_payment).coinsShown,
                            .tipIndex = TipTier(_tip).coinsShown,
                            .paymentValue = _payment,
                            .tipValue = _tip});
    // He has to hear of it before LeaveCounter clears _thief.
    if (_thief) _thief->FailedToSteal();
    AudioManager::Get().PlaySFX(AudioId::CoinCollect);
    Publish(EarnTrigger{_payment, _tip});
    Publish(DeactivateSpiritTrigger{WorkerId::tere, SpiritLingerSeconds});
    LeaveCounter();
}

Routine Payment::AutoCollect() {
    co_await Seconds(AutoCollectSeconds);
    // A lesson may be waiting for the player to tap this very pile, with nothing else in reach.
    co_await Until([] { return !TutorialTriggerController::Get().HasActiveTutorialRunning(); });
    CollectPayment();
}

void Payment::DidGetStolen() {
    // No EarnTrigger goes out here, so a stolen pile earns nothing, and a later CollectPayment
    // returns at once.
    _isCollected = true;
    AudioManager::Get().PlaySFX(AudioId::CoinSnatch);
    LeaveCounter();
}

void Payment::WontGetStolen() {
    _thief = nullptr;
    EnableCollection();
    // Only bait had its collector stopped, so only bait needs a new countdown.
    if (std::exchange(_tutorialFlag, false)) CallCollector();
}

void Payment::CallCollector() {
    if (!WorkerDataController::Get().AbilityIsActive(WorkerAbility::Collector)) return;
    RestartRoutine(_collectorRoutine, AutoCollect());
}

void Payment::LeaveCounter() {
    _thief = nullptr;
    _paymentDelegate->ReceivedPayment(_tableIndex);
    ObjectRecycler::Despawn(this);
}

}  // namespace Fizzwick2
