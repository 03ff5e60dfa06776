/*
 * Declares one venue's place on the map, with the references listed in REFLECT and the state built
 * at run time. LoadVenueData has to run before the other public methods, since they reach the
 * venue through the pointer it stores.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/Prefab.h"
#include "framework/SignalComponent.h"
#include "screens/map/world/MapFurnishingItem.h"
#include "screens/map/world/MapVenueBanner.h"
#include "screens/map/world/MapVenueButtonNotifGroup.h"

namespace Fizzwick2 {

class FW2SnapshotVenueMapInfo;
struct VenueData;

/// A venue on the map: its picture, made of six furnishings, its banner and its two collectors.
class MapVenueItem : public BaseDisposable {
public:
    void LoadVenueData(const VenueData& venue);
    /// Builds the furnishings that have risen above the snapshot's levels.
    void SetSnapshotData(const FW2SnapshotVenueMapInfo& snapshot);

    void DidPressCoinsCollector() { Collect(CollectorType::Coins, *_coinsNotifGroup); }
    void DidPressAppetizerCollector();

private:
    void OnApplicationFocus(bool focused) override;

    int VenueID() const;
    void LoadMapPrefab(const std::string& key, Ref<GameObject> root);
    void AnimateFurnishing(const std::string& key);
    void CheckLock();
    void CheckCollectibleStatus();
    // Const here covers only this item: the group is changed through the reference.
    void UpdateCollectorButton(CollectorType type, MapVenueButtonNotifGroup& group) const;
    // Returns the claimed amount, which the appetizer handler uses and the coins handler ignores.
    int Collect(CollectorType type, MapVenueButtonNotifGroup& group) const;

    Ref<MapVenueBanner> _banner;
    Asset<Prefab> _buildingVFX;
    Ref<GameObject> _coinsRoot, _manaRoot, _appetizerRoot, _footpathRoot, _roofRoot, _signageRoot;
    Ref<GameObject> _lockedRoot;
    Ref<MapVenueButtonNotifGroup> _coinsNotifGroup, _appetizerNotifGroup;

    // Not owned. Null until LoadVenueData, which OnApplicationFocus checks for.
    const VenueData* _currentVenueData = nullptr;
    // By the furnishing key given to LoadMapPrefab, such as "roof" or "mana".
    std::map<std::string, Ref<MapFurnishingItem>> _furnishingCache;

    REFLECT(MapVenueItem, BaseDisposable, _banner, _buildingVFX, _coinsRoot, _manaRoot, _appetizerRoot, _footpathRoot,
            _roofRoot, _signageRoot, _lockedRoot, _coinsNotifGroup, _appetizerNotifGroup, DidPressCoinsCollector,
            DidPressAppetizerCollector);
};

}  // namespace Fizzwick2
