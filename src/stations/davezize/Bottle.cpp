/*
 * Holds the rules for what a flask accepts, what it then contains and how it leaves the table. The
 * contents are bits in one order value: colours of the first and second layer, cork and ribbon. A
 * dropped item passes ShouldAllowDrop, then DidDrop sends it to AddFill or adds its garnish bit,
 * and both ways end in SetContents, which keeps the picture and the draggable state in step with
 * the bits. Flasks are pooled, so Initialize must clear whatever the last use left behind.
 */
#include "stations/davezize/Bottle.h"

#include "engine/render/Renderer.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/Constants.h"
#include "level/LevelSignals.h"
#include "level/SortingOrderGroup.h"
#include "stations/davezize/BottleMaker.h"
#include "stations/davezize/GarnishBin.h"
#include "stations/davezize/Tub.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SingleBottle);
REGISTER_COMPONENT(DoubleBottle);

using namespace Constants;
using Common::AudioId;

namespace {

/// More than the orders that a flask's own pieces span.
constexpr int PlaceStep = 20;

}  // namespace

int Bottle::RestingOrder(BottleType type, int tableIndex) {
    const auto first = type == BottleType::Double ? SortingOrderGroup::DoubleBottle : SortingOrderGroup::SingleBottle;
    // Places further along sort lower: index 0 has offset 0 and index 2 has -40.
    return SortingOrderOf(first, -PlaceStep * tableIndex);
}

void Bottle::Awake() {
    const auto draggable = GetComponent<Draggable>();
    draggable->draggableDelegate = this;
    draggable->dragDelegate = this;
    GetComponent<AutoDraggable>()->autoDraggableDelegate = this;
    Receive<ResultsStartSignal>([this] { _bottleAnimation->ResetState(); });
    Receive<ResultsCoveringAreaSignal>([this] { Owner()->SetActive(false); });
}

void Bottle::Initialize(BottleMaker& maker, int tableIndex) {
    _bottleMaker = &maker;
    _tableIndex = tableIndex;
    GetComponent<SortingGroup>()->SetSortingOrder(RestingOrder(Type(), tableIndex));
    // Zero lets the first pour set the level, since Mix keeps the larger of the two.
    _essenceLevel = 0;
    SetContents(0);
    _bottleAnimation->ResetState();
    _bottleAnimation->Highlight(false);
    _bottleAnimation->PlaceOnShelf();
}

void Bottle::SetContents(int orderValue) {
    _orderValue = orderValue;
    // Any bit will do, so a ribbon alone makes the flask draggable although GetOrderValue still
    // reports 0.
    GetComponent<Draggable>()->isDraggable = orderValue != 0;
    _bottleAnimation->Show(Type(), orderValue);
}

std::optional<Pour> Bottle::PourFrom(const Draggable& item) const {
    const auto cup = item.GetComponent<TransferCup>();
    if (!cup) return {};
    return Pour{cup->FillValue(), cup->tubLevel, cup->GetSprite()};
}

bool Bottle::TakesGarnish(const Draggable& item) const {
    const auto garnish = item.GetComponent<Garnish>();
    // A garnish whose bit is already set is refused, so none goes on twice.
    if (!garnish || (_orderValue & garnish->GetOrderValue())) return false;
    // A ribbon fits at any time, but a cork needs a finished drink, which for a double flask means
    // both bulbs are full.
    return garnish->GetOrderValue() == RIBBON || IsOrderValid();
}

bool Bottle::ShouldAllowDrop(Draggable& item, bool& /*lowPriority*/) {
    // Its place stays its own while it is in the air, but there is nothing there to pour into.
    if (GetComponent<Draggable>()->IsLifted()) return false;
    // A cork shuts out essence but not a ribbon.
    return TakesGarnish(item) || (!(_orderValue & CORK) && PourFrom(item));
}

void Bottle::DidDrop(Draggable& item) {
    if (const std::optional<Pour> pour = PourFrom(item)) return AddFill(*pour);
    // Relies on ShouldAllowDrop having passed: an item that pours nothing must have a Garnish.
    const int garnish = item.GetComponent<Garnish>()->GetOrderValue();
    SetContents(_orderValue | garnish);
    garnish == CORK ? _bottleAnimation->PlaceCork() : _bottleAnimation->PlaceRibbon();
}

void Bottle::DidBeginDrag(Draggable& /*self*/) {
    _bottleAnimation->Touched();
    AudioManager::Get().PlaySFX(AudioId::GrabGlass);
}

void Bottle::DidDrop(Draggable& /*self*/, DropArea& /*area*/) {
    Leave();
}

void Bottle::DidAutoPress(AutoDraggable& self) {
    if (IsOrderValid()) self.OfferToPatrons(_orderValue);
}

void Bottle::Leave() {
    // The place is released first, so that it does not go on pointing at a flask that is back in
    // the pool.
    _bottleMaker->FreeBottleSlot(_tableIndex);
    ObjectRecycler::Despawn(this);
}

bool SingleBottle::IsOrderValid() const {
    return (Contents() & FIRST_LAYER_COLORS) != 0;
}

std::optional<Pour> SingleBottle::PourFrom(const Draggable& item) const {
    const std::optional<Pour> pour = Bottle::PourFrom(item);
    // A pour must bring a new colour. With contents 3, a cup of 1 is refused, while a cup of 4 is
    // taken and makes 7.
    return pour && (pour->fillValue & ~Contents()) ? pour : std::nullopt;
}

void SingleBottle::AddFill(const Pour& pour) {
    // Read before Mix, which sets colour bits and would make every pour look like a mixture.
    const bool mixes = IsOrderValid();
    Mix(pour);
    AudioManager::Get().PlaySFX(AudioId::Pour, mixes ? BOTTLE_SFX_MIX_PITCH : BOTTLE_SFX_EMPTY_PITCH);
    if (mixes) Publish(PotionMixed{Contents(), TableIndex()});
}

void SingleBottle::AddFillInstant(int fillValue) {
    // The other fields of Pour keep their defaults: essence level 1 and no cup. Touched then skips
    // the animation that Mix has started.
    Mix({.fillValue = fillValue});
    _bottleAnimation->Touched();
}

void SingleBottle::Mix(const Pour& pour) {
    const int mixture = Contents() | pour.fillValue;
    _essenceLevel = std::max(_essenceLevel, pour.essenceLevel);
    // Fill has to come before SetContents, because it copies the old lower sprite that SetContents
    // replaces.
    _bottleAnimation->Fill(BottleAnimation::Bulb::Lower, mixture, {pour.fillValue, _essenceLevel, pour.cup});
    SetContents(mixture);
}

std::optional<Pour> SingleBottle::Decant() const {
    if (!IsOrderValid() || (Contents() & CORK)) return {};
    // Just the colours are handed on, without a ribbon. The cup stays null, by which
    // DoubleBottle::AddFill picks the other pouring sound.
    return Pour{.fillValue = Contents() & FIRST_LAYER_COLORS, .essenceLevel = _essenceLevel};
}

void SingleBottle::DidDrop(Draggable& self, DropArea& area) {
    // Dropped anywhere but on a double flask, it leaves the table. After decanting it stays, and
    // goes back to its place.
    if (!area.dropDelegate.As<DoubleBottle>()) return Bottle::DidDrop(self, area);
    SetContents(Contents() & ~FIRST_LAYER_COLORS);
    _essenceLevel = 0;
    // A ribbon survives the emptying and would have left the flask draggable, so this must follow
    // SetContents. The next SetContents decides afresh.
    self.isDraggable = false;
    self.ReturnToPosition();
    _bottleAnimation->ResetState();
    _bottleAnimation->PlaceOnShelf();
}

bool DoubleBottle::BottleFilled() const {
    return (Contents() & SECOND_LAYER_COLORS) != 0;
}

std::optional<Pour> DoubleBottle::PourFrom(const Draggable& item) const {
    if (BottleFilled()) return {};
    const auto flask = item.GetComponent<SingleBottle>();
    // A single flask that is dry or corked yields nothing, and is not then tried as a cup.
    return flask ? flask->Decant() : Bottle::PourFrom(item);
}

void DoubleBottle::AddFill(const Pour& pour) {
    // Taken before the contents change: the first pour goes to the lower bulb, the next to the
    // upper.
    const bool isUpper = (Contents() & FIRST_LAYER_COLORS) != 0;
    _bottleAnimation->Fill(isUpper ? BottleAnimation::Bulb::Upper : BottleAnimation::Bulb::Lower, pour.fillValue, pour);
    // The bulbs do not mix. A pour of 2 and then one of 5 give 2 | 5 << SECOND_LAYER_SHIFT.
    SetContents(Contents() | pour.fillValue << (isUpper ? SECOND_LAYER_SHIFT : 0));
    AudioManager::Get().PlaySFX(pour.cup ? AudioId::Pour : AudioId::Pour2,
                                isUpper ? BOTTLE_SFX_LAYER2_PITCH : BOTTLE_SFX_EMPTY_PITCH);
}

}  // namespace Fizzwick2
