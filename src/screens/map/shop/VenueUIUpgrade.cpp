/*
 * Plays the celebration after an upgrade. SetData draws the item at its previous level, then
 * Animate sends one arrow to the portrait and one to each attribute row in use. Each arrow runs a
 * callback when it lands, and that callback switches its target to the new level. The last row's
 * landing also starts the background.
 */
#include "screens/map/shop/VenueUIUpgrade.h"

#include "engine/core/Format.h"
#include "guidance/TutorialSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/RewardArrow.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

// Seconds between launches: with three rows, arrows leave at about 0, 0.075, 0.15 and 0.225.
constexpr float ArrowGap = 0.075f;
const Vec2 PatternDrift{0, 0.125f};

}  // namespace

REGISTER_COMPONENT(VenueUIUpgrade);

void VenueUIUpgrade::OnEnable() {
    SequenceFrame::OnEnable();
    ReceiveWhileEnabled<TutorialCloseVenueUI>(&VenueUIUpgrade::DidPressBack);
}

void VenueUIUpgrade::SetData(ShopEntry entry) {
    _entry = entry;
    Show();
    TakeBackKey();
    Publish<HidePlayerHeader>();

    // An earlier celebration leaves the glows on and may have been closed in the middle of a
    // bounce, so both are reset here.
    _bannerGlow->SetActive(false);
    _backgroundGlow->SetActive(false);
    _bannerIconRoot->SetLocalScale(1);
    _portrait->Owner()->SetLocalScale(1);
    // The entry already has its new level. For an item just raised to 5, the portrait starts at 4
    // while the level text already says 5.
    _portrait->Show(entry, entry.Level() - 1);
    _itemLevel->SetText(Format(Translate("label.progresslevel"), entry.Level()));
    _description->SetTerm(entry.Data().ItemDescription());
    // What the level itself brings. A running boost passes, and the portrait shows it.
    _attributeCount = ShopAttributeItem::Fill(_attributeItems, entry, entry.Level() - 1, false);
    for (const auto& row : _attributeItems) row->HideUpgrade();
}

Routine VenueUIUpgrade::Animate() {
    AudioManager::Get().PlayStingerBGM(AudioId::StingerShopUp);
    _bannerGlow->SetActive(true);
    // Arrows run as routines of their own, so the loop does not wait for one to land before
    // launching the next.
    StartRoutine(MovingArrow(_portrait->Owner(), [this] { ChangeSprite(); }));
    for (int row = 0; row < _attributeCount; ++row) {
        co_await Seconds(ArrowGap);
        StartRoutine(MovingArrow(_attributeItems[row]->Owner(), [this, row] { RaiseAttribute(row); }));
    }
}

// The landing callback runs only after the flight is over. The arrow is destroyed last because the
// effect takes its position.
Routine VenueUIUpgrade::MovingArrow(Ref<GameObject> target, std::function<void()> landing) {
    const Ref<GameObject> arrow = Instantiate(_arrowPrefab, _arrowsRoot);
    arrow->SetPosition(_bannerIconRoot->Position());
    StartRoutine(RewardArrow::Bounce(_bannerIconRoot));
    co_await RewardArrow::Fly(arrow, target->Position());

    Instantiate(_arrowVFXPrefab, _arrowsRoot)->SetPosition(arrow->Position());
    landing();
    Destroy(arrow);
}

void VenueUIUpgrade::ChangeSprite() {
    StartRoutine(RewardArrow::Bounce(_portrait->Owner()));
    _portrait->Show(*_entry, _entry->Level(), true);
}

void VenueUIUpgrade::RaiseAttribute(int row) {
    _attributeItems[row]->Animate();
    // Rows are launched in order, so the last index stands for the end: with three rows, only row
    // 2 gets past this line.
    if (row + 1 < _attributeCount) return;
    _backgroundGlow->SetActive(true);
    _scrollingBG->StartScroll(PatternDrift);
}

void VenueUIUpgrade::DidPressBack() {
    // Closing early can leave arrows or effects under this root, and they would otherwise still be
    // there the next time.
    for (const auto& arrow : _arrowsRoot->Children()) Destroy(arrow);
    Hide();
    Publish<ShowPlayerHeader>();
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
}

// Closes at once, even during the animation, and reports that the window has closed.
bool VenueUIUpgrade::TryCloseWindow() {
    DidPressBack();
    return true;
}

}  // namespace Fizzwick2
