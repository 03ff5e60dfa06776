/*
 * Fills one slot with a picture drawn from a pool and drives the slot's animations. LoadThumb and
 * TryDespawn belong together: the first takes a thumbnail, the second gives it back and forgets
 * it. Completing an order leaves the picture loaded while the animation plays.
 */
#include "level/orders/OrderItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/Constants.h"
#include "stations/common/BaseThumbnail.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OrderItem);

namespace {

constexpr const char* ANIM_COMPLETE = "Complete";
constexpr const char* ANIM_HIGHLIGHT = "Highlight";
constexpr const char* ANIM_HOVER = "Hover";

// The checks run in order, and the last choice of each branch is a fallback: a potion order with
// neither fish nor second layer bits gets the single bottle, and other venues end at the earth
// stone.
RecyclableID ThumbnailFor(int venue, int orderValue) {
    using namespace Constants;
    using enum RecyclableID;
    if (orderValue & ANY) return ThumbAny;
    if (VenueEnum{venue} == VenueEnum::PotionShop) {
        if (orderValue & FISH) return ThumbFish;
        return orderValue & SECOND_LAYER_COLORS ? ThumbDoubleBottle : ThumbSingleBottle;
    }
    if (orderValue & SCROLL) return ThumbScroll;
    if (orderValue & FIRE_STONE) return ThumbFireStone;
    return orderValue & ICE_STONE ? ThumbIceStone : ThumbEarthStone;
}

}  // namespace

void OrderItem::LoadThumb(int venue, int orderValue) {
    _orderValue = orderValue;
    _comboAmountLabel->Owner()->SetActive(false);
    Owner()->SetActive(true);

    _loadedThumb = ObjectRecycler::Spawn<BaseThumbnail>(ThumbnailFor(venue, orderValue));
    // The slot stays active and keeps its order value even without a picture.
    if (!_loadedThumb) return Log::Warning("No picture for the order {} in venue {}", orderValue, venue);
    const Ref<GameObject> picture = _loadedThumb->Owner();
    picture->SetParent(_orderHolder, false);
    // A pooled picture may still carry the placement of its last use, so position, rotation and
    // scale are all set anew.
    picture->SetLocalPosition({0, 0});
    picture->SetLocalRotation(0);
    picture->SetLocalScale(_loadedThumb->TargetScale());
    _loadedThumb->LoadValue(orderValue);
}

void OrderItem::TryDespawn() {
    ObjectRecycler::Despawn(std::exchange(_loadedThumb, nullptr));
}

void OrderItem::Complete() {
    Hover(false);
    Highlight(false);
    _orderItemAnimator->SetTrigger(ANIM_COMPLETE);
}

void OrderItem::Highlight(bool enabled) {
    _orderItemAnimator->SetBool(ANIM_HIGHLIGHT, enabled);
}

void OrderItem::Hover(bool enabled) {
    _orderItemAnimator->SetBool(ANIM_HOVER, enabled);
}

void OrderItem::ShowCombo(int comboCount) {
    _comboAmountLabel->SetText(Format("{0}<size=25>x", comboCount));
    _comboAmountLabel->Owner()->SetActive(true);
}

}  // namespace Fizzwick2
