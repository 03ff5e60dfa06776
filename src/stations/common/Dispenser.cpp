/*
 * Spawns a portion on touch and starts its drag at once, with the portion as the drag's delegate.
 * A drop consumes one from the supply, a failed drop does not, and both return the portion to the
 * pool. OnDisable is where a portion stops counting as carried.
 */
#include "stations/common/Dispenser.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pools/ObjectRecycler.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Portion);

void Dispenser::OnTouchBegan(int touchID, Vec2 screenPosition, int& touchFlag) {
    // Supply is checked first, so a dispenser with nothing to spare does not claim the touch. With
    // a supply of 2 and 2 in the air, a third finger gets nothing.
    if (Supply() <= _carried || !ClaimTouch(touchID, _category, touchFlag)) return;
    const auto portion = ObjectRecycler::Spawn<Portion>(_item);
    portion->Owner()->SetParent(Owner());
    portion->_basket = this;
    ++_carried;
    Prepare(*portion);
    AudioManager::Get().PlaySFX(_grabSFX);
    Bump();

    const auto draggable = portion->GetComponent<Draggable>();
    draggable->draggableDelegate = portion;
    draggable->BeginDrag(touchID, screenPosition);
}

void Dispenser::Bump() {
    if (_animator) _animator->SetTrigger("Bump");
}

const Asset<Sprite>& Portion::GetSprite() const {
    return _dragSprite->GetSprite();
}

void Portion::SetSprite(Asset<Sprite> sprite) {
    _dragSprite->SetSprite(std::move(sprite));
}

void Portion::DidDrop(Draggable& /*draggable*/, DropArea& /*area*/) {
    // Has to precede the despawn, because OnDisable clears _basket.
    _basket->Consume();
    ObjectRecycler::Despawn(this);
}

void Portion::DidFailDrop(Draggable& /*draggable*/) {
    ObjectRecycler::Despawn(this);
}

void Portion::OnDisable() {
    // Clearing the link as it is read means each portion is subtracted just once.
    if (const Ref<Dispenser> basket = std::exchange(_basket, nullptr)) --basket->_carried;
}

}  // namespace Fizzwick2
