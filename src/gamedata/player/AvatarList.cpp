/*
 * Flattens the lists of a master table into one sequence, finds avatars in it by id, and checks
 * that each avatar id other than None and the markers has data. Each lookup builds the sequence
 * anew.
 */
#include "gamedata/player/AvatarList.h"

#include "gamedata/Constants.h"
#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(AvatarList);
REGISTER_TABLE(AvatarMasterList);

// The pointers lead into the lists' own items, so they hold only while those lists stay loaded and
// unchanged.
std::vector<const AvatarData*> AvatarMasterList::Avatars() const {
    std::vector<const AvatarData*> avatars;
    for (const auto& list : avatarListList) {
        if (!list) continue;
        for (const AvatarData& avatar : list->items) avatars.push_back(&avatar);
    }
    return avatars;
}

const AvatarData* AvatarMasterList::AvatarDataForIndex(AvatarIndex id) const {
    const AvatarData* found = nullptr;
    for (const AvatarData* avatar : Avatars()) {
        // There is no early exit, so that a later list can override an earlier one.
        if (avatar->key == id) found = avatar;
    }
    return found;
}

void AvatarMasterList::Check() const {
    using enum AvatarIndex;
    for (const AvatarIndex id : EnumValues<AvatarIndex>()) {
        const bool isAvatar = id != None && id != SPECIAL_MARKER && id != PATRON_MARKER && id != WORKER_MARKER;
        Require(!isAvatar || ContainsKey(id), "no list has the avatar {}", EnumName(id));
    }
}

}  // namespace Fizzwick2
