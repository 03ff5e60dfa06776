/*
 * Answers questions about a venue by joining its authored content with the player's saved
 * progress. Content supplies the items, Progress the stored state, and the level getters combine
 * the two; the totals, attribute values and map snapshots all build on those getters. Changes go
 * to the saved player data first, and the methods that also publish a signal do so after the
 * change, so that listeners find the new state.
 */
#include "gamedata/venues/VenueDataController.h"

#include "gamedata/GameDataSignals.h"
#include "gamedata/venues/VenueDataService.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueDataService);

namespace {

PlayerDataController& Player() {
    return PlayerDataController::Get();
}

FW2Snapshot& Snapshots() {
    return Player().SaveData().SnapShot();
}

// Adds up the levels of the items that furthestLevel has opened. A locked item adds nothing,
// whatever level levelOf would give: open items at 2 and 3 beside a locked one at 1 make 5. It
// works for both catalogues because it needs only what BaseShopData offers, and leaves the level
// lookup to the caller.
int SumOfUnlocked(const auto& catalogue, int furthestLevel, auto levelOf) {
    int total = 0;
    for (const BaseShopData& item : catalogue.Items()) {
        if (item.MeetsLevelRequirement(furthestLevel)) total += levelOf(item.itemKey);
    }
    return total;
}

}  // namespace

// A reference into the saved player data, so a setter called on the result changes the player's
// progress directly.
FW2VenueSaveData& VenueDataController::Progress(int venueID) {
    return Player().SaveData().VenueSaveDataForIndex(venueID);
}

const VenueData* VenueDataController::VenueDataForIndex(int venueID) const {
    return Service().VenueDataForID(venueID);
}

bool VenueDataController::VenueIsUnlocked(int venueID) const {
    return Progress(venueID).IsUnlocked();
}

// The venue is unlocked and saved before the signal goes out, so a listener that asks
// VenueIsUnlocked sees the new state.
void VenueDataController::UnlockVenue(int venueID) {
    Progress(venueID).UnlockVenue();
    Player().Save(SaveDataType::AlwaysLocal);
    MessageBroker::Publish(DidUnlockVenue{venueID});
}

int VenueDataController::FurthestVenueCompleted() const {
    return Player().SaveData().FurthestVenueCompleted();
}

// The saved data addresses an item by venue and save index, not by its key, so callers that hold a
// key translate it here first.
SaveItemID VenueDataController::GetSaveShopItemID(int venueID, std::string_view itemKey) const {
    return {venueID, Content(venueID).shopItems.SaveIndexForKey(itemKey)};
}

SaveItemID VenueDataController::GetSaveFurnishingID(int venueID, std::string_view itemKey) const {
    return {venueID, Content(venueID).furnishings.SaveIndexForKey(itemKey)};
}

int VenueDataController::GetShopItemLevel(int venueID, std::string_view itemKey) const {
    const ShopItemData& item = Content(venueID).ShopItemDataForKey(itemKey);
    // The stored number passes through the item's ClampLevel, so callers should read levels here
    // rather than from Progress.
    return item.ClampLevel(Progress(venueID).GetShopItemLevel(item.saveIndex));
}

// Only turns the key into a save index; the overload below does the lookup and the clamping for
// both.
int VenueDataController::GetFurnishingLevel(int venueID, std::string_view itemKey) const {
    return GetFurnishingLevel(venueID, Content(venueID).FurnishingDataForKey(itemKey).saveIndex);
}

int VenueDataController::GetFurnishingLevel(int venueID, int saveIndex) const {
    // The save index also serves as the position in the furnishing list, so the two must agree, or
    // the level would be clamped to another furnishing's range.
    const FurnishingData& furnishing = Content(venueID).FurnishingDataForIndex(saveIndex);
    return furnishing.ClampLevel(Progress(venueID).GetFurnishingLevel(saveIndex));
}

// Stores newLevel as given, since clamping happens on reading. The level is set before the signal,
// so a listener that asks for it gets the new one.
void VenueDataController::SetShopItemLevel(SaveItemID id, int newLevel) {
    Player().SaveData().SetShopItemLevel(id, newLevel);
    MessageBroker::Publish(OnShopItemUpgrade{id});
    Player().Save(SaveDataType::AlwaysLocal);
}

void VenueDataController::SetFurnishingLevel(SaveItemID id, int newLevel) {
    Player().SaveData().SetFurnishingLevel(id, newLevel);
    MessageBroker::Publish(OnFurnishingUpgrade{id});
    Player().Save(SaveDataType::AlwaysLocal);
}

bool VenueDataController::ShopItemIsUnlocked(int venueID, std::string_view itemKey, int furthestLevel) const {
    return Content(venueID).ShopItemDataForKey(itemKey).MeetsLevelRequirement(furthestLevel);
}

bool VenueDataController::FurnishingIsUnlocked(int venueID, std::string_view itemKey, int furthestLevel) const {
    return Content(venueID).FurnishingDataForKey(itemKey).MeetsLevelRequirement(furthestLevel);
}

bool VenueDataController::IsNewShopItem(int venueID, std::string_view itemKey) const {
    return Player().SaveData().IsNewShopItem(GetSaveShopItemID(venueID, itemKey));
}

bool VenueDataController::IsNewFurnishing(int venueID, std::string_view itemKey) const {
    return Player().SaveData().IsNewFurnishing(GetSaveFurnishingID(venueID, itemKey));
}

// Saved as SoftData, while unlocks and upgrades use AlwaysLocal.
void VenueDataController::SetSeenShopItem(int venueID, std::string_view itemKey) {
    Player().SaveData().SetSeenShopItem(GetSaveShopItemID(venueID, itemKey));
    Player().Save(SaveDataType::SoftData);
}

void VenueDataController::SetSeenFurnishing(int venueID, std::string_view itemKey) {
    Player().SaveData().SetSeenFurnishing(GetSaveFurnishingID(venueID, itemKey));
    Player().Save(SaveDataType::SoftData);
}

int VenueDataController::GetTotalShopItemLevels(int venueID, int furthestLevel) const {
    return SumOfUnlocked(Content(venueID).shopItems, furthestLevel,
                         [&](std::string_view key) { return GetShopItemLevel(venueID, key); });
}

int VenueDataController::GetTotalFurnishingLevels(int venueID, int furthestLevel) const {
    return SumOfUnlocked(Content(venueID).furnishings, furthestLevel,
                         [&](std::string_view key) { return GetFurnishingLevel(venueID, key); });
}

// The result is a pointer that may have to be tested: the value getters below pass it through
// Expect before they use it.
const ShopItemAttributeGroup* VenueDataController::GetShopAttributeGroup(int venueID, ShopItemType type) const {
    return Content(venueID).shopItems.GroupForType(type);
}

const FurnishingAttributeGroup* VenueDataController::GetFurnishingAttributeGroup(int venueID,
                                                                                 FurnishingType type) const {
    return Content(venueID).furnishings.GroupForType(type);
}

int VenueDataController::GetShopItemIntValueForKeys(int venueID, std::string_view levelSaveKey, ShopItemType groupType,
                                                    ShopItemAttributeType attributeType) const {
    // Drops the fraction, so 2.9 becomes 2. Read times and other fractional attributes through the
    // float version.
    return static_cast<int>(GetShopItemFloatValueForKeys(venueID, levelSaveKey, groupType, attributeType));
}

// The type chooses the group that holds the value, and levelSaveKey chooses the item whose level
// is used. Both matter where items share a type: in the potion shop RedColor takes Portions from
// red_tub and PreparationTime from red_pump. Passing the wrong one of these keys would raise no
// error here, but read the value at the other item's level.
float VenueDataController::GetShopItemFloatValueForKeys(int venueID, std::string_view levelSaveKey,
                                                        ShopItemType groupType,
                                                        ShopItemAttributeType attributeType) const {
    return Expect(GetShopAttributeGroup(venueID, groupType), "type of shop item")
        .FloatForType(attributeType, GetShopItemLevel(venueID, levelSaveKey));
}

int VenueDataController::GetFurnishingIntValueForKeys(int venueID, std::string_view levelSaveKey,
                                                      FurnishingType groupType,
                                                      FurnishingAttributeType attributeType) const {
    return static_cast<int>(GetFurnishingFloatValueForKeys(venueID, levelSaveKey, groupType, attributeType));
}

// Works like the shop version. Seven furnishings share the type VenueUpgrades, so MaxCombo has to
// be asked for with the key roof, ComboTime with countertop, and so on.
float VenueDataController::GetFurnishingFloatValueForKeys(int venueID, std::string_view levelSaveKey,
                                                          FurnishingType groupType,
                                                          FurnishingAttributeType attributeType) const {
    return Expect(GetFurnishingAttributeGroup(venueID, groupType), "type of furnishing")
        .FloatForType(attributeType, GetFurnishingLevel(venueID, levelSaveKey));
}

VenueDataController::Keys VenueDataController::SelectedWorkers(int venueID) const {
    return Progress(venueID).SelectedWorkers();
}

// Takes the keys by value and moves them on, so a caller that no longer needs its list can move it
// in without a copy.
void VenueDataController::SetSelectedWorkers(int venueID, Keys chosenWorkers) {
    Progress(venueID).SetSelectedWorkers(std::move(chosenWorkers));
}

VenueDataController::Keys VenueDataController::LastWorkersUsed(int venueID) const {
    return Progress(venueID).LastWorkersUsed();
}

void VenueDataController::SetLastWorkersUsed(int venueID, Keys workersUsed) {
    Progress(venueID).SetLastWorkersUsed(std::move(workersUsed));
}

int VenueDataController::AppetizersForVenue(int venueID) const {
    return Progress(venueID).AppetizerCount();
}

// Passes the count on as it is. EarnCollectorAmount cuts it to RoomForAppetizers beforehand, and
// any other caller has to mind the capacity itself.
void VenueDataController::EarnAppetizersForVenue(int venueID, int appetizerCount) {
    Player().SaveData().EarnAppetizerForVenue(venueID, appetizerCount);
}

void VenueDataController::UseAppetizersForVenue(int venueID, int appetizerCount) {
    Player().SaveData().UseAppetizerForVenue(venueID, appetizerCount);
}

// Empty once ClearVenueInfoSnapshot has run. The getter takes no venue, because one snapshot is
// kept for the player rather than one for each venue.
std::optional<FW2SnapshotVenueInfo> VenueDataController::GetVenueInfoSnapshot() const {
    return Snapshots().LastVenueInfo();
}

void VenueDataController::TakeVenueInfoSnapshot(int venueID) {
    Snapshots().SetLastVenueInfo(FW2SnapshotVenueInfo(venueID, VenueLevelInfo(venueID)));
}

void VenueDataController::ClearVenueInfoSnapshot() {
    Snapshots().SetLastVenueInfo(std::nullopt);
}

std::optional<FW2SnapshotVenueMapInfo> VenueDataController::GetVenueMapInfoSnapshot() const {
    return Snapshots().LastVenueMapInfo();
}

// Records the present, clamped level of just the furnishings named. Each key must belong to the
// venue, as GetFurnishingLevel looks it up there.
void VenueDataController::TakeVenueMapInfoSnapshot(int venueID, const Keys& furnishingKeys) {
    FW2SnapshotVenueMapInfo snapshot(venueID);
    for (const std::string& key : furnishingKeys) snapshot.AddEntry(key, GetFurnishingLevel(venueID, key));
    // The finished snapshot is stored before the signal, so a listener can fetch it at once.
    // Taking the venue info snapshot or clearing either one publishes nothing from here.
    Snapshots().SetLastVenueMapInfo(std::move(snapshot));
    MessageBroker::Publish<OnVenueSnapshotTaken>();
}

void VenueDataController::ClearVenueMapInfoSnapshot() {
    Snapshots().SetLastVenueMapInfo(std::nullopt);
}

}  // namespace Fizzwick2
