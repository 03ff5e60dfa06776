#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "gamedata/common/DictionaryList.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

struct AvatarData {
    AvatarIndex key = AvatarIndex::None;
    /// A note for designers.
    std::string description;
    AvatarUnlockMode unlock = AvatarUnlockMode::LevelProgress;
    Asset<Sprite> sprite;

    REFLECT_RECORD(AvatarData, key, description, unlock, sprite);
};

/// The avatars of one kind.
struct AvatarList : DictionaryList<AvatarData, AvatarIndex> {
    REFLECT(AvatarList, Table, items);
};

/// Every avatar, list by list, in the order of the picker.
struct AvatarMasterList : Table {
    std::vector<Asset<AvatarList>> avatarListList;
    /// The avatars that chests can award.
    std::vector<AvatarIndex> chestAvatarKeys;

    std::vector<const AvatarData*> Avatars() const;
    int AvatarCount() const { return static_cast<int>(Avatars().size()); }
    const AvatarData& AvatarDataForIndex(int position) const { return *Avatars().at(position); }
    /// Null when no list has it; of two that do, the later counts.
    const AvatarData* AvatarDataForIndex(AvatarIndex id) const;
    bool ContainsKey(AvatarIndex id) const { return AvatarDataForIndex(id) != nullptr; }

    void Check() const override;

    REFLECT(AvatarMasterList, Table, avatarListList, chestAvatarKeys);
};

}  // namespace Fizzwick2
