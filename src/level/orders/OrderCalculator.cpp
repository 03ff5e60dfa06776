/*
 * Looks up the price, patience and tip bonus of an order whose value is a set of bits. The tables
 * tie bits to shop items, and PriceOf adds up the items whose bits are present. CalculatePatience
 * and CalculateTipBonus go through BaseOf instead, which finds the one item that the order is
 * built on. No result is stored here, so each answer reflects what VenueDataController returns at
 * that moment.
 */
#include "level/orders/OrderCalculator.h"

#include <bit>
#include <span>

#include "gamedata/Constants.h"
#include "gamedata/venues/VenueDataController.h"

namespace Fizzwick2::OrderCalculator {
namespace {

using namespace Constants;
using Attribute = ShopItemAttributeType;

/// The shop item behind some bits of an order.
struct Ingredient {
    int bits;
    const char* key;
    ShopItemType type;

    int Value(int venue, Attribute attribute) const {
        return VenueDataController::Get().GetShopItemIntValueForKeys(venue, key, type, attribute);
    }
};

// Both appetizers share one bit, so the value alone cannot tell them apart; the venue decides.
constexpr Ingredient Berries{APPETIZER, "berries", ShopItemType::Appetizer};
constexpr Ingredient Nuts{APPETIZER, "nuts", ShopItemType::Appetizer};
constexpr Ingredient Fish{FISH, "fish", ShopItemType::Grill};
// No bit marks a single flask. With 0 here PriceOf would count no portions of it, so PotionBase
// picks it when nothing else fits.
constexpr Ingredient SingleFlask{0, "single_bottle", ShopItemType::SinglePotion};
constexpr Ingredient DoubleFlask{SECOND_LAYER_COLORS, "double_bottle", ShopItemType::DoublePotion};

constexpr Ingredient FlaskExtras[] = {
    {RED | SECOND_RED, "red_essence", ShopItemType::RedColor},
    {YELLOW | SECOND_YELLOW, "yellow_essence", ShopItemType::YellowColor},
    {BLUE | SECOND_BLUE, "blue_essence", ShopItemType::BlueColor},
    {CORK, "cork", ShopItemType::Cork},
    {RIBBON, "ribbon", ShopItemType::Ribbon},
};

constexpr Ingredient EnchantmentBases[] = {
    {SCROLL, "scroll", ShopItemType::Scroll},
    {FIRE_STONE, "firestone", ShopItemType::FireStone},
    {ICE_STONE, "icestone", ShopItemType::IceStone},
    {EARTH_STONE, "earthstone", ShopItemType::EarthStone},
};

constexpr Ingredient EnchantmentExtras[] = {
    {GUTS_SIGIL, "red_squid", ShopItemType::RedSquid},
    {ZEAL_SIGIL, "yellow_squid", ShopItemType::YellowSquid},
    {CALM_SIGIL, "blue_squid", ShopItemType::BlueSquid},
    {RAGING_RUNE, "raging_carver", ShopItemType::RagingCarver},
    {ECHOING_RUNE, "echoing_carver", ShopItemType::EchoingCarver},
    {LASTING_RUNE, "lasting_carver", ShopItemType::LastingCarver},
};

/// An essence in both layers of a flask is paid for twice.
int PriceOf(std::span<const Ingredient> ingredients, int venue, int orderValue) {
    int price = 0;
    for (const Ingredient& ingredient : ingredients) {
        // An order with RED and SECOND_RED has two bits in common with the red entry, so at a
        // price of 4 it adds 8. With just one of them it adds 4.
        const int portions = std::popcount(static_cast<unsigned>(orderValue & ingredient.bits));
        if (portions > 0) price += portions * ingredient.Value(venue, Attribute::Price);
    }
    return price;
}

const Ingredient& PotionBase(int orderValue) {
    // An exact match, unlike the flask test below, for which one bit of the second layer is
    // enough.
    if (orderValue == FISH) return Fish;
    return orderValue & DoubleFlask.bits ? DoubleFlask : SingleFlask;
}

/// What the item is, leaving aside what was put in or on it. Null if the venue sells no such thing.
const Ingredient* BaseOf(int venue, int orderValue) {
    if (VenueEnum{venue} == VenueEnum::PotionShop) return orderValue == APPETIZER ? &Berries : &PotionBase(orderValue);
    if (VenueEnum{venue} != VenueEnum::EnchantmentShop) return nullptr;
    if (orderValue == APPETIZER) return &Nuts;
    // The first match in table order wins. A value with extras but no base bit finds nothing, and
    // CalculatePatience turns that null into 0.
    const auto* base = std::ranges::find_if(EnchantmentBases, [=](const auto& one) { return orderValue & one.bits; });
    return base == std::end(EnchantmentBases) ? nullptr : base;
}

}  // namespace

int CalculatePrice(int venue, int orderValue) {
    switch (VenueEnum{venue}) {
        case VenueEnum::PotionShop:
            return PotionBase(orderValue).Value(venue, Attribute::Price) + PriceOf(FlaskExtras, venue, orderValue);
        case VenueEnum::EnchantmentShop:
            return PriceOf(EnchantmentBases, venue, orderValue) + PriceOf(EnchantmentExtras, venue, orderValue);
        default: return 0;
    }
}

int CalculatePatience(int venue, int orderValue) {
    const Ingredient* base = BaseOf(venue, orderValue);
    return base ? base->Value(venue, Attribute::PatienceRestored) : 0;
}

int CalculateTipBonus(int venue, int orderValue) {
    // Other orders skip the lookup. An appetizer in a venue without a shop still gets null from
    // BaseOf, and so 0.
    const Ingredient* appetizer = orderValue == APPETIZER ? BaseOf(venue, orderValue) : nullptr;
    return appetizer ? appetizer->Value(venue, Attribute::GratuityBonus) : 0;
}

}  // namespace Fizzwick2::OrderCalculator
