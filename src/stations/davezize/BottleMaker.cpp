/*
 * Puts flasks from the pool into the places of a table and frees those places again. A place
 * counts as taken while its dropDelegate is a Bottle, so no separate list of flasks is kept.
 * LoadModule sets how many places are in use, PlaceFlask fills the first free one, and a leaving
 * flask calls FreeBottleSlot.
 */
#include "stations/davezize/BottleMaker.h"

#include "framework/pools/ObjectRecycler.h"
#include "gamedata/levels/Order.h"
#include "level/LevelSignals.h"
#include "stations/davezize/Bottle.h"
#include "stations/davezize/Davezize.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(BottleMaker);

void BottleMaker::Awake() {
    _bottleButton->buttonDelegate = this;
    _stock->RanEmpty.Add(this, [this] { Publish(BottleEmpty{_bottleType}); });
    Receive<LoadModuleSignal>(&BottleMaker::LoadModule);
}

void BottleMaker::LoadModule() {
    const bool isSingle = _bottleType == BottleType::Single;
    const bool isOpen = isSingle || HasCompletedLevel(DavezizeID, UnlockLevelIndex::DoubleShelf);
    if (isOpen) {
        const Upgrade table = DavezizeItem(isSingle ? "single_tabletop" : "double_tabletop");
        // The shop's number is capped by the places that exist: 5 with four places gives 4.
        _preparationSpace = std::min<int>(table.Int(ShopItemAttributeType::PreparationSpace), std::ssize(_places));
        _stock->Open(DavezizeItem(isSingle ? "single_shelf" : "double_shelf"));
    }
    _cover->SetActive(!isOpen);
    for (int index = 0; const Ref<DropArea>& place : _places) place->Owner()->SetActive(index++ < _preparationSpace);
}

Ref<Bottle> BottleMaker::BottleAt(int tableIndex) const {
    return GetDropAreaAtIndex(tableIndex)->dropDelegate.As<Bottle>();
}

void BottleMaker::CreateFlask() {
    // The stock is charged after the flask is placed, so a tap on a full table costs nothing.
    if (_stock->Count() > 0 && PlaceFlask()) _stock->Take();
}

void BottleMaker::CreateFlaskInstant(int fillValue) {
    // Null when the table is full, and also for a double flask, which is placed but stays empty.
    const auto flask = PlaceFlask().As<SingleBottle>();
    if (flask && fillValue > 0) flask->AddFillInstant(fillValue);
}

Ref<Bottle> BottleMaker::PlaceFlask() {
    int index = 0;
    while (index < _preparationSpace && BottleAt(index)) ++index;
    // With no space in use this holds at once, so a locked shelf makes no flasks.
    if (index == _preparationSpace) return nullptr;

    const bool isSingle = _bottleType == BottleType::Single;
    const auto flask =
        ObjectRecycler::Spawn<Bottle>(isSingle ? RecyclableID::SingleBottle : RecyclableID::DoubleBottle);
    const Ref<DropArea> place = _places[index];
    flask->Owner()->SetParent(place->Owner());
    flask->Owner()->SetPlacement({.depth = -1});
    flask->Initialize(*this, index);

    const auto draggable = flask->GetComponent<Draggable>();
    // A tutorial can let the flask of just one place be touched.
    if (isSingle) draggable->category = index == 0 ? "singleflask" : fmt::format("singleflask{}", index + 1);
    place->GetComponent<DraggableProxy>()->proxy = draggable;
    // Marks the place as taken and sends drops on it to the flask.
    place->dropDelegate = flask;
    return flask;
}

void BottleMaker::FreeBottleSlot(int tableIndex) {
    const Ref<DropArea> place = GetDropAreaAtIndex(tableIndex);
    place->dropDelegate = nullptr;
    place->GetComponent<DraggableProxy>()->proxy = nullptr;
}

}  // namespace Fizzwick2
