/*
 * Accepts waste dropped on the bin, charges for it and works the lid. WasteIn decides both whether
 * a drop is allowed and what value is reported as lost, while hovering only opens or closes the
 * lid and signals the spirit.
 */
#include "stations/davezize/TrashBin.h"

#include "guidance/TutorialSignals.h"
#include "level/LevelTriggers.h"
#include "stations/davezize/Bottle.h"
#include "stations/davezize/Davezize.h"
#include "stations/davezize/Fish.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TrashBin);

using Common::AudioId;

namespace {

/// From the bin to where the loss is shown.
const Vec2 LossOffset{-0.42f, 1};

/// 0 for what is no rubbish.
int WasteIn(const Draggable& item) {
    if (const auto flask = item.GetComponent<Bottle>()) return flask->Contents();
    const auto fish = item.GetComponent<Fish>();
    // Raw and cooked fish count as 0, so the bin refuses them, as it does a flask whose contents
    // are 0.
    return fish && fish->GetCookStatus() == CookStatus::Burnt ? fish->GetOrderValue() : 0;
}

}  // namespace

void TrashBin::Awake() {
    GetComponent<DropArea>()->dropDelegate = this;
    // Nothing in this class clears the flag, so discarding stays free from then on.
    Receive<TutorialDisableTrashCost>([this] { _disableTrashCost = true; });
}

bool TrashBin::ShouldAllowDrop(Draggable& item, bool& /*lowPriority*/) {
    return WasteIn(item) != 0;
}

int TrashBin::DiscardCost() const {
    if (_disableTrashCost || IsActive(WorkerAbility::Recycler)) return 0;
    return DavezizeItem("trashbin").Int(ShopItemAttributeType::DiscardCost);
}

void TrashBin::DidDrop(Draggable& item) {
    // Read once, so that the sum spent and the loss shown agree.
    const int cost = DiscardCost();
    Publish(SpendTrigger{static_cast<float>(cost)});
    Publish(ItemWastedTrigger{WasteIn(item), Owner()->Position() + LossOffset, cost});
    Publish(DeactivateSpiritTrigger{WorkerId::tere, SpiritLingerSeconds});
    AudioManager::Get().PlaySFX(AudioId::Discard);
    // Closes the lid without OpenLid, which would play the closing sound as well.
    _animator->SetBool("Open", false);
    _animator->SetTrigger("Swallow");
}

void TrashBin::OpenLid(bool open) {
    _animator->SetBool("Open", open);
    AudioManager::Get().PlaySFX(open ? AudioId::TrashOpen : AudioId::TrashClose);
    if (open) {
        Publish(ActivateSpiritTrigger{WorkerId::tere});
    } else {
        Publish(DeactivateSpiritTrigger{WorkerId::tere, SpiritLingerSeconds});
    }
}

}  // namespace Fizzwick2
