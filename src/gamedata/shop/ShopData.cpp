/*
 * Reads an upgrade step's flat node into separate cost and reward values, and tells internal
 * attributes by how their enum name ends.
 */
#include "gamedata/shop/ShopData.h"

namespace Fizzwick2 {

namespace {

struct WrittenStep {
    int coins = 0;
    int gems = 0;
    int xp = 0;
    int pp = 0;

    REFLECT_RECORD(WrittenStep, coins, gems, xp, pp);
};

}  // namespace

ShopPurchaseValues ShopPurchaseValues::FromNode(const Node& node) {
    const auto step = Read<WrittenStep>(node);
    // The third resource of a step's cost is always 0, as no written key feeds it.
    return {{step.coins, step.gems, 0}, {step.xp, step.pp}};
}

bool ShopItemAttribute::IsInternal() const {
    return EnumName(type).ends_with("Internal");
}

}  // namespace Fizzwick2
