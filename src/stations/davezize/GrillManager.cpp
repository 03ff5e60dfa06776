/*
 * Connects the fish basket, the dragons and their burn timers. LoadModule opens the stock, wakes
 * as many dragons as the grill has room for and makes a timer for each. A tap on the basket then
 * sends a fish to a free dragon, whose cook signals come back here and are passed to the timer
 * with the same index.
 */
#include "stations/davezize/GrillManager.h"

#include "gamedata/catalogue/GameDataController.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelSignals.h"
#include "stations/davezize/Davezize.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(GrillManager);

void GrillManager::Awake() {
    _fishButton->buttonDelegate = this;
    Receive<LoadModuleSignal>(&GrillManager::LoadModule);
    Receive<TimerCookState>([this](const TimerCookState& cook) { _timers.at(cook.index)->UpdateState(cook.state); });
    Receive<TimerCookProgress>(
        [this](const TimerCookProgress& cook) { _timers.at(cook.index)->UpdateProgress(cook.progress); });
    Receive<TutorialStopBurnTimer>([this] {
        for (const Ref<BurnTimer>& timer : _timers) timer->Hide();
    });
}

void GrillManager::LoadModule() {
    using enum ShopItemAttributeType;
    _stock->Open(DavezizeItem("fish_basket"));

    const Upgrade breed = DavezizeItem("grill_dragon");
    const DragonData data{Hastened(breed.Float(PreparationTime), WorkerAbility::DragonMastery),
                          breed.Float(OvercookTime)};
    // With 3 places and 4 dragons, indexes 0 to 2 wake and the last sleeps on without a timer.
    const int places = std::min<int>(DavezizeItem("grill").Int(PreparationSpace), std::ssize(_dragons));
    for (int index = 0; index < places; ++index) {
        _dragons[index]->Wake(index, data);
        // The dragon's table index must equal its timer's position in _timers, so both are set in
        // the same pass, and _timers has to be empty beforehand.
        const Ref<BurnTimer> timer = _timers.emplace_back(Instantiate<BurnTimer>(_timerPrefab, Owner()));
        timer->LoadTimer(GameDataController::Get().InGameList().grillReference);
        Publish(GameCanvasRegisterEvent{
            timer->Owner(), _dragons[index]->TimerPosition(), {1, 1}, SortingOrderGroup::Tooltips});
    }
}

Ref<Dragon> GrillManager::FreeDragon() const {
    const auto found = std::ranges::find_if(_dragons, [](const Ref<Dragon>& dragon) { return dragon->IsFree(); });
    return found == _dragons.end() ? nullptr : *found;
}

void GrillManager::AddFish() {
    const Ref<Dragon> dragon = FreeDragon();
    if (!dragon || _stock->Count() == 0) return;
    // The fish has to be in place before StartRoast, whose routine changes its status.
    dragon->ReceiveFish()->TossFrom(_fishButton->Owner()->Position());
    dragon->StartRoast();
    _stock->Take();
}

void GrillManager::AddCookedFish() {
    if (const Ref<Dragon> dragon = FreeDragon()) dragon->ReceiveFish()->SetCookStatus(CookStatus::Cooked);
}

}  // namespace Fizzwick2
