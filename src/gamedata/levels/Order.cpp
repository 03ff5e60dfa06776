/*
 * Turns the written form of an order into a bit mask and judges such masks. Parse gives each
 * ingredient its bits and moves the colours after a slash into the upper layer. CanBeMade then
 * tests whether a venue's stations could produce the mask, and FirstLevelOffering finds when the
 * last station it needs is open. Parsing accepts combinations that no venue can make, so a parsed
 * order still needs the second test.
 */
#include "gamedata/levels/Order.h"

#include <algorithm>
#include <bit>
#include <span>

#include "gamedata/Constants.h"
#include "gamedata/common/Lookup.h"

namespace Fizzwick2 {

using namespace Constants;

namespace {

struct Ingredient {
    std::string_view name;
    int bits;
};

// Mixed colours are the union of their parts, so `orange` and `red+yellow` give the same value.
constexpr Ingredient Ingredients[] = {
    {"empty", 0},
    {"red", RED},
    {"yellow", YELLOW},
    {"blue", BLUE},
    {"orange", RED | YELLOW},
    {"purple", RED | BLUE},
    {"green", YELLOW | BLUE},
    {"cork", CORK},
    {"ribbon", RIBBON},
    {"fish", FISH},
    {"scroll", SCROLL},
    {"guts", GUTS_SIGIL},
    {"zeal", ZEAL_SIGIL},
    {"calm", CALM_SIGIL},
    {"fire", FIRE_STONE},
    {"ice", ICE_STONE},
    {"earth", EARTH_STONE},
    {"raging", RAGING_RUNE},
    {"echoing", ECHOING_RUNE},
    {"lasting", LASTING_RUNE},
    {"any", ANY},
    {"appetizer", APPETIZER},
};

/// Ingredients that wait for a star on one level.
struct Gate {
    int bits;
    // This level needs a star first, so the ingredient is available from the next level on.
    int levelIndex;
};

/// The yellow tub has no lock, but stays dry until the tutorial after the second level.
constexpr int YellowTubLevelIndex = 1;

// Each layer has its own yellow bit, so the first gate lists both. Orange and green contain yellow
// and wait for it too.
constexpr Gate PotionGates[] = {
    {YELLOW | SECOND_YELLOW, YellowTubLevelIndex},
    {CORK, UnlockLevelIndex::CorkBin},
    {RIBBON, UnlockLevelIndex::RibbonBin},
    {SECOND_LAYER_COLORS, UnlockLevelIndex::DoubleShelf},
};

constexpr Gate EnchantmentGates[] = {
    {ICE_STONE, UnlockLevelIndex::IceStoneTable},    {RAGING_RUNE, UnlockLevelIndex::RagingCarver},
    {FIRE_STONE, UnlockLevelIndex::FireStoneTable},  {LASTING_RUNE, UnlockLevelIndex::LastingCarver},
    {ZEAL_SIGIL, UnlockLevelIndex::YellowSquid},     {EARTH_STONE, UnlockLevelIndex::EarthStoneTable},
    {ECHOING_RUNE, UnlockLevelIndex::EchoingCarver},
};

bool HasOnly(int value, int mask) {
    return (value & ~mask) == 0;
}

}  // namespace

std::optional<int> Order::Parse(std::string_view text) {
    int value = 0;
    bool upperLayer = text.starts_with('/');
    // `<=` allows one more pass after a trailing separator: `red+` then looks up an empty name and
    // is refused.
    for (std::size_t start = upperLayer ? 1 : 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("+/", start), text.size());
        const auto* ingredient = FindBy(Ingredients, &Ingredient::name, text.substr(start, end - start));
        if (!ingredient) return std::nullopt;

        // Only colours move up. In `purple/yellow+ribbon` the yellow is shifted, while the ribbon
        // keeps its bit.
        const bool lifted = upperLayer && HasOnly(ingredient->bits, FIRST_LAYER_COLORS);
        const int bits = lifted ? ingredient->bits << SECOND_LAYER_SHIFT : ingredient->bits;
        // Catches overlaps as well as plain repeats: `red+orange` shares the red bit. In `red/red`
        // the second red is shifted, so it passes.
        if (value & bits) return std::nullopt;
        value |= bits;

        // The exchange runs only at a slash. It returns true if the upper layer had already begun,
        // so a second slash is refused, also after a leading one.
        if (text.substr(end).starts_with('/') && std::exchange(upperLayer, true)) return std::nullopt;
        start = end + 1;
    }
    return value;
}

Order Order::FromNode(const Node& node) {
    const auto text = Read<std::string>(node);
    const auto value = Parse(text);
    // The dereference below relies on Fail not returning.
    if (!value)
        node.Fail("'" + text + "' is not an order; write one like red+cork, orange/blue, scroll+guts or ice+raging");
    return {*value};
}

bool CanBeMade(VenueEnum venue, int orderValue) {
    if (orderValue == ANY) return true;
    if (venue == VenueEnum::PotionShop) {
        // Fish stands alone, and a flask needs a colour in its lower layer: `red+fish` and `/red`
        // are both refused.
        return orderValue == FISH || ((orderValue & FIRST_LAYER_COLORS) &&
                                      HasOnly(orderValue, FIRST_LAYER_COLORS | SECOND_LAYER_COLORS | CORK | RIBBON));
    }
    if (orderValue & SCROLL) return (orderValue & SIGILS) && HasOnly(orderValue, SCROLL | SIGILS);
    // Exactly one stone, with or without runes: `ice+raging` passes, but `ice+fire` and a rune
    // alone do not.
    return std::has_single_bit(static_cast<unsigned>(orderValue & STONES)) && HasOnly(orderValue, STONES | RUNES);
}

int FirstLevelOffering(VenueEnum venue, int orderValue) {
    int first = 0;
    // The arrays differ in length, so one branch is made a span to give both a common type.
    for (const Gate& gate : venue == VenueEnum::PotionShop ? std::span<const Gate>(PotionGates) : EnchantmentGates) {
        // The latest gate decides: red+cork+ribbon meets gates 8 and 12, giving 9 and then 13.
        // Without a gated ingredient the result stays 0.
        if (orderValue & gate.bits) first = std::max(first, gate.levelIndex + 1);
    }
    return first;
}

}  // namespace Fizzwick2
