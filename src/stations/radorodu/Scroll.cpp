/*
 * Keeps a scroll's order value and the place where it lies, and draws both: the value picks paper
 * and print, the status picks scale, tilt and sorting order. Stations set the status and allow
 * dragging. A patron or a discard uses the scroll up.
 */
#include "stations/radorodu/Scroll.h"

#include <array>

#include "level/patrons/Patron.h"
#include "stations/StationSignals.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/Slots.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Scroll);

namespace {

constexpr float PrintTilt = -5.8f;

struct ScrollLook {
    float scale;
    bool isTilted;
    int sortingOrder;
};

// Indexed by the enum value, so the rows must keep the order of ScrollStatus: Curing is 1 and gets
// scale 0.86 and sorting order 355.
const ScrollLook& LookOf(ScrollStatus status) {
    static constexpr std::array<ScrollLook, 4> Looks{{
        {1.46f, true, 205},   // Wet
        {0.86f, true, 355},   // Curing
        {0.94f, false, 605},  // Table
        {1.0f, false, 950},   // Pickup
    }};
    return Looks.at(static_cast<std::size_t>(status));
}

}  // namespace

void Scroll::Awake() {
    _draggable->dragDelegate = this;
    _draggable->draggableDelegate = this;
    AllowDragging(false);
    SetStatus(ScrollStatus::Wet);
    UpdateShownSprites();
}

void Scroll::SetStatus(ScrollStatus status) {
    _scrollStatus = status;
    ChangeScrollSprite(status);
}

void Scroll::AddSigil(int value) {
    _orderValue |= value;
    UpdateShownSprites();
    _animator->SetTrigger("Jolt");
}

void Scroll::CureScroll() {
    // Swaps the wet bit for the cured one and keeps the sigil bits, so the picture of the same
    // sigils changes from splat to print.
    _orderValue = (_orderValue & ~Constants::WET_SCROLL) | Constants::SCROLL;
    UpdateShownSprites();
    _animator->SetTrigger("Jolt");
}

void Scroll::Discard() {
    Consume(Owner());
    if (!IsCured()) Publish(ScrollRemovedFromSigilTable{});
}

void Scroll::DidBeginDrag(Draggable& /*draggable*/) {
    // Changes the look only. _scrollStatus still names the place it came from, which DidEndDrag
    // uses to restore the look.
    ChangeScrollSprite(ScrollStatus::Pickup);
    AudioManager::Get().PlaySFX(Common::AudioId::Grab2);
}

void Scroll::DidEndDrag(Draggable& /*draggable*/, bool /*didDrop*/) {
    ChangeScrollSprite(_scrollStatus);
}

// A wet one that a patron takes leaves the sigil table bare, until the scroll bin is pressed.
void Scroll::DidDrop(Draggable& /*draggable*/, DropArea& area) {
    if (area.GetComponent<Patron>())
        Consume(Owner());
    else
        _animator->SetTrigger("Jolt");
}

void Scroll::ChangeScrollSprite(ScrollStatus status) {
    const ScrollLook& look = LookOf(status);
    Owner()->SetLocalScale(look.scale);
    _sigil->Owner()->SetLocalRotation(look.isTilted ? PrintTilt : 0);
    GetComponent<SortingGroup>()->SetSortingOrder(look.sortingOrder);
}

void Scroll::UpdateShownSprites() {
    _paper->SetSprite(_scrollList->PaperFor(_orderValue, Radorodu::ShopItem("scroll").Level()));
    _sigil->SetSprite(_scrollList->PrintFor(_orderValue));
}

}  // namespace Fizzwick2
