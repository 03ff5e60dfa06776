/*
 * Keeps handles to the shared lists of icons, avatars, levels, patron rarities and shop entries,
 * and does no work of its own. The handles are private and have no accessors, so other code gets
 * at them through GameDataController, the one friend.
 */
#pragma once

#include "framework/services/DataService.h"
#include "gamedata/catalogue/GameConditionReferenceList.h"
#include "gamedata/catalogue/ReferenceLists.h"
#include "gamedata/player/AvatarList.h"
#include "gamedata/shop/ShopReferenceList.h"

namespace Fizzwick2 {

/// Holds the read-only lists by which the screens show things.
class GameDataService : public DataService {
    friend class GameDataController;

    Asset<AvatarMasterList> _avatarMasterList;
    Asset<GameConditionReferenceList> _referenceList;
    Asset<InGameReferenceList> _gameReferenceList;
    Asset<PatronRarityReferenceList> _patronRarityReferenceList;
    Asset<LevelDataReferenceList> _levelReferenceList;
    Asset<IconReferenceList> _iconReferenceList;
    Asset<LevelGaugeReferenceList> _levelGaugeList;
    Asset<ShopReferenceList> _shopReferenceList;

    // Names each handle again, so a new list has to be added both as a field and here.
    REFLECT(GameDataService, DataService, _avatarMasterList, _referenceList, _gameReferenceList,
            _patronRarityReferenceList, _levelReferenceList, _iconReferenceList, _levelGaugeList, _shopReferenceList);
};

}  // namespace Fizzwick2
