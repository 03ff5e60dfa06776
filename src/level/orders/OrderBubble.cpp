/*
 * Shows a patron's open orders, patience and mood in a pooled bubble. SetOrders fills the fixed
 * slots and lists the used ones in _activeOrders; CompleteOrder takes them off that list, and the
 * last one starts the delayed hide. OnHideComplete then returns the bubble to its pool, and
 * OnObjectRecycle hands back the pictures. The highlight and hover calls go through _activeOrders,
 * so completed orders are left alone.
 */
#include "level/orders/OrderBubble.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/pools/ObjectRecycler.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/common/Require.h"
#include "gamedata/levels/OrderList.h"
#include "level/orders/OrderItem.h"
#include "level/orders/PatienceProgressBar.h"
#include "level/patrons/Mood.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OrderBubble);

namespace {

constexpr const char* ANIM_HIDE = "Hide";
constexpr const char* ANIM_ANGRY = "Angry";
constexpr float SPACING_2_ORDERS = 35;
constexpr float SPACING_3_ORDERS = 15;
constexpr float HideDelay = 0.75f;
constexpr float CelebrationHideDelay = 0.9f;

const PatienceImageReference& ImagesFor(PatronHappiness mood) {
    const InGameReferenceList& list = GameDataController::Get().InGameList();
    if (mood == PatronHappiness::Happy) return list.happyPatienceReference;
    return mood == PatronHappiness::Bored ? list.boredPatienceReference : list.angryPatienceReference;
}

}  // namespace

void OrderBubble::Check() const {
    RequireSize(_orderPositions, OrderSet::MaxOrders, "orderPositions");
}

void OrderBubble::SetOrders(int venueIndex, const std::vector<int>& orders) {
    _activeOrders.clear();
    for (const Ref<OrderItem>& slot : _orderPositions) {
        // The size of _activeOrders doubles as the index of the next order. With two orders and
        // three slots, the first two are loaded and the third is switched off. Orders beyond the
        // number of slots are not shown.
        if (_activeOrders.size() < orders.size()) {
            slot->LoadThumb(venueIndex, orders[_activeOrders.size()]);
            _activeOrders.push_back(slot);
        } else {
            slot->Owner()->SetActive(false);
        }
    }
    _layoutGroup->SetSpacing(orders.size() > 2 ? SPACING_3_ORDERS : SPACING_2_ORDERS);
    AudioManager::Get().PlaySFX(AudioId::BubbleShow);
}

Ref<OrderItem> OrderBubble::CompleteOrder(int orderIndex, bool celebrateDelay) {
    // An index out of range throws here, before anything has changed.
    const Ref<OrderItem> completed = _activeOrders.at(orderIndex);
    // Later orders move down one place: after index 0 of three is completed, the former index 1 is
    // 0. The slot stays in _orderPositions, so its picture is still returned on recycling.
    _activeOrders.erase(_activeOrders.begin() + orderIndex);
    completed->Complete();
    if (_activeOrders.empty()) StartRoutine(HideAfter(celebrateDelay ? CelebrationHideDelay : HideDelay));
    return completed;
}

void OrderBubble::SetPatience(float patience) {
    _progressBar->SetProgress(patience);
    // _mood is empty in a new or recycled bubble, so the first call always applies a mood. Later
    // calls touch the images only when the mood changes.
    if (MoodFor(patience) != _mood) ShowMood(MoodFor(patience));
}

void OrderBubble::ShowMood(PatronHappiness mood) {
    _mood = mood;
    _progressBar->SetImage(ImagesFor(mood));
    GetHeartObj()->SetActive(mood == PatronHappiness::Happy);
    _moodAnimator->SetBool(ANIM_ANGRY, mood == PatronHappiness::Angry);
}

Ref<GameObject> OrderBubble::GetHeartObj() const {
    return _heartIcon->Owner();
}

Asset<Sprite> OrderBubble::GetHeartSprite() const {
    return _heartIcon->GetSprite();
}

void OrderBubble::SetAllOrderHighlights(bool on) {
    for (const auto& slot : _activeOrders) slot->Highlight(on);
}

void OrderBubble::SetOrderHighlight(int index) {
    // An index with no open order is ignored.
    if (index >= 0 && index < std::ssize(_activeOrders)) _activeOrders[index]->Highlight(true);
}

void OrderBubble::SetAllOrderHover(bool on) {
    for (const auto& slot : _activeOrders) slot->Hover(on);
}

void OrderBubble::TryHoverOrder(int orderValue) {
    for (const auto& slot : _activeOrders) {
        // Two orders for the same thing both light up, and slots that do not match keep the hover
        // they had.
        if (slot->OrderValue() == orderValue) slot->Hover(true);
    }
}

void OrderBubble::Hide() {
    _bubbleAnimator->SetTrigger(ANIM_HIDE);
}

Routine OrderBubble::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

void OrderBubble::OnHidePlaySFX() {
    AudioManager::Get().PlaySFX(AudioId::BubbleHide);
}

void OrderBubble::OnHideComplete() {
    ObjectRecycler::Despawn(this);
}

void OrderBubble::OnObjectRecycle() {
    // First, so that the animators undo their scaling: nothing can be moved out from under a scale of 0.
    Owner()->SetActive(false);
    for (const auto& slot : _orderPositions) slot->TryDespawn();
    _mood.reset();
}

}  // namespace Fizzwick2
