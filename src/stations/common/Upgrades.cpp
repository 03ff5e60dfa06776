/*
 * Turns a venue and a shop key into the numbers and pictures for the player's present upgrade. The
 * values are asked of the data controllers on each call and nothing is cached here. Int and Float
 * first look up the item's type, which the controller wants beside the key, while Level needs the
 * key alone. UpgradeLook brings the two halves together: on LoadModuleSignal it finds the highest
 * level among its items and picks a sprite or skin by it.
 */
#include "stations/common/Upgrades.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(UpgradeLook);

namespace {

ShopItemType TypeOfItem(const Upgrade& upgrade) {
    const auto& shop = Expect(VenueDataController::Get().VenueDataForIndex(upgrade.venue), "venue").shopItems;
    return Expect(shop.Find(upgrade.key), "shop item", upgrade.key).itemType;
}

}  // namespace

int Upgrade::Level() const {
    return VenueDataController::Get().GetShopItemLevel(venue, key);
}

int Upgrade::Int(ShopItemAttributeType attribute) const {
    return VenueDataController::Get().GetShopItemIntValueForKeys(venue, key, TypeOfItem(*this), attribute);
}

float Upgrade::Float(ShopItemAttributeType attribute) const {
    return VenueDataController::Get().GetShopItemFloatValueForKeys(venue, key, TypeOfItem(*this), attribute);
}

bool HasCompletedLevel(int venue, int levelIndex) {
    return VenueDataController::Get().GetLevelStars(venue, levelIndex) > 0;
}

bool IsActive(WorkerAbility ability) {
    return WorkerDataController::Get().AbilityIsActive(ability);
}

// A mastery value of 20 turns 10 seconds into 8, and 0 leaves the time as it is.
float Hastened(float seconds, WorkerAbility mastery) {
    return seconds * (1 - static_cast<float>(WorkerDataController::Get().GetAbilityValue(mastery)) / 100);
}

LevelSprites LevelSprites::FromNode(const Node& node) {
    LevelSprites sprites;
    // Levels are filled in from 1 upwards, so level 1 lands at index 0, which At relies on.
    for (int level = 1; level <= Constants::VENUEITEMS_MAXLEVEL; ++level) {
        std::string name = node.AsText();
        // Every `#` becomes one digit, so this works for levels 1 to 9.
        std::ranges::replace(name, '#', static_cast<char>('0' + level));
        ReadInto(Node(name, node.Where()), sprites.levels.emplace_back());
    }
    return sprites;
}

void UpgradeLook::Awake() {
    Receive<LoadModuleSignal>([this](const LoadModuleSignal& signal) { Dress(signal.currentVenue); });
}

void UpgradeLook::Dress(int venue) {
    // Starting from 1 gives an object with no items the look of level 1.
    int level = 1;
    for (const std::string& key : _item) level = std::max(level, Upgrade{venue, key}.Level());
    if (const auto renderer = GetComponent<SpriteRenderer>()) return renderer->SetSprite(_sprite.At(level));
    GetComponent<Skeleton>()->SetSkin(fmt::format("lvl{}", level));
}

}  // namespace Fizzwick2
