/*
 * Fills a venue's place on the map and keeps its two collector bubbles up to date. LoadVenueData
 * sets the venue pointer, instantiates the furnishings at their current levels and subscribes to
 * signals. After that, CheckCollectibleStatus runs when the map is shown, online time arrives or
 * the app regains focus, and a press on a collector claims its amount and refreshes its bubble.
 * SetSnapshotData replays the building of furnishings by comparing old levels with current ones.
 */
#include "screens/map/world/MapVenueItem.h"

#include <string>

#include "framework/NavigationSignals.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "online/OnlineSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "screens/map/MapSignals.h"
#include "screens/map/world/CollectorVFXHandler.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

namespace {

constexpr float PopDelay = 0.2f;

IconType IconSpriteForVenueEnum(VenueEnum venue) {
    switch (venue) {
        case VenueEnum::PotionShop: return IconType::Venue_Appetizer_PotionShop;
        case VenueEnum::EnchantmentShop: return IconType::Venue_Appetizer_EnchantmentShop;
        // Also the fallback for venues without a case of their own.
        default: return IconType::Venue_Appetizer_MushroomShop;
    }
}

}  // namespace

REGISTER_COMPONENT(MapVenueItem);

int MapVenueItem::VenueID() const {
    return _currentVenueData->VenueID();
}

void MapVenueItem::LoadVenueData(const VenueData& venue) {
    // Comes first, because VenueID and LoadMapPrefab read through this pointer. Only the address
    // is kept, so the venue data must outlive the item.
    _currentVenueData = &venue;
    LoadMapPrefab("appetizer", _appetizerRoot);
    LoadMapPrefab("mana", _manaRoot);
    LoadMapPrefab("coins", _coinsRoot);
    LoadMapPrefab("roof", _roofRoot);
    LoadMapPrefab("footpath", _footpathRoot);
    LoadMapPrefab("signage", _signageRoot);
    _banner->Follow(VenueID());

    const auto& catalogue = GameDataController::Get();
    _appetizerNotifGroup->SetIconSprite(catalogue.IconSpriteForIcon(IconSpriteForVenueEnum(venue.venueIndex)));
    _coinsNotifGroup->SetIconSprite(catalogue.IconSpriteForIcon(IconType::Currency_Gold));

    CheckLock();
    CheckCollectibleStatus();
    Receive<DidUnlockVenue>(&MapVenueItem::CheckLock);
    Receive<DidShowMap>(&MapVenueItem::CheckCollectibleStatus);
    Receive<FetchedOnlineTimeSignal>(&MapVenueItem::CheckCollectibleStatus);
}

void MapVenueItem::LoadMapPrefab(const std::string& key, Ref<GameObject> root) {
    const auto graphic =
        Instantiate<MapFurnishingItem>(_currentVenueData->FurnishingDataForKey(key).graphicTemplate, root);
    _furnishingCache[key] = graphic;
    graphic->SetLevel(VenueDataController::Get().GetFurnishingLevel(VenueID(), key));
    if (const auto effects = graphic->GetComponent<CollectorVFXHandler>()) effects->Initialize(VenueID());
}

void MapVenueItem::CheckLock() {
    const bool unlocked = VenueDataController::Get().VenueIsUnlocked(VenueID());
    _lockedRoot->SetActive(!unlocked);
    _banner->ShowProgressGroup(unlocked);
}

void MapVenueItem::SetSnapshotData(const FW2SnapshotVenueMapInfo& snapshot) {
    for (const std::string& key : _currentVenueData->SnapshotFurnishingKeys()) {
        // A snapshot level of 1 against a current level of 2 animates the furnishing; equal levels
        // leave it as it is.
        if (snapshot.LevelForKey(key) < VenueDataController::Get().GetFurnishingLevel(VenueID(), key))
            AnimateFurnishing(key);
    }
}

void MapVenueItem::AnimateFurnishing(const std::string& key) {
    const auto cached = _furnishingCache.find(key);
    // Only the keys that LoadVenueData loaded are cached, and a snapshot key outside them is
    // skipped without a sound.
    if (cached == _furnishingCache.end()) return;
    AudioManager::Get().PlayLongSFX(AudioId::Construction);
    cached->second->Build(VenueDataController::Get().GetFurnishingLevel(VenueID(), key));
    Instantiate(_buildingVFX, Owner())->SetPosition(cached->second->Middle());
}

void MapVenueItem::OnApplicationFocus(bool focused) {
    // Focus can arrive before LoadVenueData, when there is no venue to ask about.
    if (focused && _currentVenueData) CheckCollectibleStatus();
}

void MapVenueItem::CheckCollectibleStatus() {
    UpdateCollectorButton(CollectorType::Coins, *_coinsNotifGroup);
    UpdateCollectorButton(CollectorType::Appetizers, *_appetizerNotifGroup);
}

void MapVenueItem::UpdateCollectorButton(CollectorType type, MapVenueButtonNotifGroup& group) const {
    const auto& venues = VenueDataController::Get();
    const std::string_view key = VenueDataController::GetCollectorInfoForCollectorType(type).saveKey;
    // A locked venue or a collector at level 0 shows no bubble, and hiding also stops a wait left
    // from before.
    if (!venues.VenueIsUnlocked(VenueID()) || venues.GetFurnishingLevel(VenueID(), key) == 0)
        return group.HideTooltip();

    const int minimum = Constants::MinimumCollectValueForCollectorType(type);
    // Collecting takes precedence: the boost bubble comes up only while the earnings are below the
    // minimum.
    if (venues.EarnedSinceLastCollected(VenueID(), type) >= minimum) return group.ShowTooltipCollect();
    if (!venues.CollectorIsBoosted(VenueID(), type)) return group.ShowTooltipBoost();

    group.HideTooltip();
    if (!venues.CollectorCanProduce(VenueID(), type)) return;
    const DateTime now = TimeCheatPreventionController::Get().GetAdjustedTime();
    // If the minimum is due at 12:05:00 and the adjusted time is 12:03:30, the collect bubble
    // appears after 90 seconds.
    const auto seconds =
        static_cast<float>((venues.ProjectedFirstValueTime(VenueID(), type, minimum) - now).TotalSeconds());
    Log::Info("WAITING {} Seconds until first {}", seconds, EnumName(type));
    group.ShowTooltipCollectAfter(seconds);
}

int MapVenueItem::Collect(CollectorType type, MapVenueButtonNotifGroup& group) const {
    const int amount =
        VenueDataController::Get().ClaimCollectedSinceLastCollect(VenueID(), type, group.Owner()->Position());
    // The claim changes what has been earned, so the bubble is chosen anew.
    UpdateCollectorButton(type, group);
    return amount;
}

void MapVenueItem::DidPressAppetizerCollector() {
    const int amount = Collect(CollectorType::Appetizers, *_appetizerNotifGroup);
    if (amount > 0) {
        AudioManager::Get().PlaySFX(AudioId::BurstMagical);
        AudioManager::Get().PlaySFXDelayed(AudioId::BurstPop2, PopDelay);
    }
    // Published for an amount of 0 too; the receiver in MapRoot checks the amount before it spawns
    // the effect.
    Publish(OnAppetizerCollected{.amount = amount, .mapItem = this});
}

}  // namespace Fizzwick2
