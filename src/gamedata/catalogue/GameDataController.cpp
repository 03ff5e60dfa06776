/*
 * Reads the catalogue's lists through the service and finds single icons in them. The service has
 * to be there with its lists set before the first call. What the list getters return is a
 * reference into the service's data, not a copy.
 */
#include "gamedata/catalogue/GameDataController.h"

#include "gamedata/catalogue/GameDataService.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

// Registers the service, the component that holds the lists; the controller only reads from it.
REGISTER_COMPONENT(GameDataService);

const GameConditionReferenceList& GameDataController::GameConditionList() const {
    return *Service()._referenceList;
}

const IconReferenceList& GameDataController::IconList() const {
    return *Service()._iconReferenceList;
}

const PatronRarityReferenceList& GameDataController::RarityList() const {
    return *Service()._patronRarityReferenceList;
}

const InGameReferenceList& GameDataController::InGameList() const {
    return *Service()._gameReferenceList;
}

const LevelDataReferenceList& GameDataController::LevelList() const {
    return *Service()._levelReferenceList;
}

const AvatarMasterList& GameDataController::AvatarList() const {
    return *Service()._avatarMasterList;
}

const LevelGaugeReferenceList& GameDataController::LevelGaugeList() const {
    return *Service()._levelGaugeList;
}

const ShopReferenceList& GameDataController::ShopList() const {
    return *Service()._shopReferenceList;
}

const IconSprite& GameDataController::IconSpriteForIcon(IconType iconType) const {
    // An icon type without an entry is an error that carries the type's name, so callers get no
    // null to handle.
    return Expect(IconList().ObjectForKey(iconType), "icon", EnumName(iconType)).iconSprite;
}

const IconSprite& GameDataController::IconSpriteForChestType(ChestType chestType) const {
    switch (chestType) {
        case ChestType::Bronze: return IconSpriteForIcon(IconType::Chest_Bronze);
        case ChestType::Silver: return IconSpriteForIcon(IconType::Chest_Silver);
        case ChestType::Gold: return IconSpriteForIcon(IconType::Chest_Gold);
        // Covers Wooden and any type added later without a case of its own.
        default: return IconSpriteForIcon(IconType::Chest_Wooden);
    }
}

std::vector<AvatarIndex> GameDataController::GetLockedChestAvatarReward() const {
    const auto earned = PlayerDataController::Get().EarnedAvatarList();
    // A copy, because the erase below must not remove avatars from the shared list.
    auto locked = AvatarList().chestAvatarKeys;
    // With keys 1, 2 and 3 and avatar 2 earned, 1 and 3 remain in their order; once all are earned
    // the result is empty.
    std::erase_if(locked, [&](AvatarIndex avatar) { return earned.contains(avatar); });
    return locked;
}

}  // namespace Fizzwick2
