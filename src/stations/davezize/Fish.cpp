/*
 * Carries a pooled fish through its stay on the grill: its dragon initializes it as raw, the
 * dragon's routine moves it on through SetCookStatus, and a drag or an automatic serving takes it
 * away. Both ways out end the roast first and finish in Leave, which frees the place.
 */
#include "stations/davezize/Fish.h"

#include "framework/motion/Lerper.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/Constants.h"
#include "stations/davezize/Davezize.h"
#include "stations/davezize/Dragon.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Fish);

using Common::AudioId;

namespace {

/// As long as the somersault of the animator's Toss.
constexpr float TossSeconds = 0.35f;

}  // namespace

void Fish::Awake() {
    const auto draggable = GetComponent<Draggable>();
    draggable->draggableDelegate = this;
    draggable->dragDelegate = this;
    GetComponent<AutoDraggable>()->autoDraggableDelegate = this;
}

void Fish::Initialize(Dragon& dragon) {
    _assignedDragon = &dragon;
    _flight->SetLocalPosition({0, 0});
    SetCookStatus(CookStatus::Raw);
}

// The fish must already be under its dragon, since the start point is turned into its local space.
// Only _flight moves.
void Fish::TossFrom(Vec2 start) {
    AudioManager::Get().PlaySFX(AudioId::Toss);
    _animator->SetTrigger("Toss");
    StartRoutine(Lerper::LerpingLocalPosition(_flight, Owner()->InverseTransformPoint(start), {0, 0}, TossSeconds));
}

void Fish::SetCookStatus(CookStatus status) {
    _cookStatus = status;
    const LevelSprites& look = status == CookStatus::Raw ? _raw : status == CookStatus::Cooked ? _cooked : _burnt;
    _fishSprite->SetSprite(look.At(DavezizeItem("fish").Level()));
    _cookedParticle->Owner()->SetActive(status == CookStatus::Cooked);
    _burntParticle->Owner()->SetActive(status == CookStatus::Burnt);
    // A burnt fish can be dragged too, or it could not be taken to the trash bin.
    GetComponent<Draggable>()->isDraggable = status != CookStatus::Raw;
    if (status != CookStatus::Raw) _animator->SetTrigger("Hop");
}

// A raw fish also reports FISH; IsOrderValid is what keeps it from counting as an order.
int Fish::GetOrderValue() const {
    return _cookStatus == CookStatus::Burnt ? Constants::BURNT_FISH : Constants::FISH;
}

void Fish::DidBeginDrag(Draggable& /*self*/) {
    _assignedDragon->EndRoast();
    AudioManager::Get().PlaySFX(AudioId::Grab1);
}

void Fish::DidFailDrop(Draggable& /*self*/) {
    _animator->SetTrigger("Hop");
    AudioManager::Get().PlaySFX(AudioId::Return1);
}

void Fish::DidAutoPress(AutoDraggable& self) {
    if (_cookStatus == CookStatus::Raw || !AutoDraggable::IsServing()) return;
    // Comes before the offer because putting out the fire uses the dragon's fish, and Leave clears
    // that pointer.
    _assignedDragon->EndRoast();
    self.OfferToPatrons(GetOrderValue());
}

void Fish::Leave() {
    _assignedDragon->FreeFishSlot();
    ObjectRecycler::Despawn(this);
}

}  // namespace Fizzwick2
