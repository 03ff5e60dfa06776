#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"
#include "gamedata/shop/ShopTypes.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

/// One thing in a venue's shop, as far as the player has upgraded it.
struct Upgrade {
    int venue = 0;
    std::string key;

    /// From 1.
    int Level() const;
    int Int(ShopItemAttributeType attribute) const;
    float Float(ShopItemAttributeType attribute) const;
};

/// Whether the level with this index has a star, which is what opens stations: see UnlockLevelIndex.
bool HasCompletedLevel(int venue, int levelIndex);
bool IsActive(WorkerAbility ability);
/// A station's time, less the percentage that a worker's mastery takes off.
float Hastened(float seconds, WorkerAbility mastery);

/// A picture for each level of an upgrade. Content gives one name with `#` for the level: `counter/cork_bin_#`.
struct LevelSprites {
    std::vector<Asset<Sprite>> levels;

    static LevelSprites FromNode(const Node& node);
    const Asset<Sprite>& At(int level) const { return levels.at(level - 1); }

    REFLECT_RECORD(LevelSprites, levels);
};

/// Dresses its object for the level of a shop item when a level of the game is loaded; with several items, for the
/// highest. It sets the sprite of a SpriteRenderer, or else the skin of a skeleton to lvl1, lvl2 or lvl3.
class UpgradeLook : public Component {
private:
    void Awake() override;
    void Dress(int venue);

    std::vector<std::string> _item;
    LevelSprites _sprite;

    REFLECT(UpgradeLook, Component, _item, _sprite);
};

}  // namespace Fizzwick2
