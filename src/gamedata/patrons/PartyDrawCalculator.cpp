/*
 * Draws the next patron of a party, either a known one who brings coins or a new one who then
 * joins the known queue. The odds come from the party's tables and the current luck, and the
 * outcome changes the luck for the next draw. The caller's queues and luck factor are updated in
 * place.
 */
#include "gamedata/patrons/PartyDrawCalculator.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "framework/random/WeightedRandomizer.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {

namespace {

struct Discovery {
    PatronDrawType type;
    PatronRarity rarity;
    float chance = 0;
};

using Discoveries = std::array<Discovery, 4>;

Discoveries CalculateOdds(const PatronPartyData& party, const DiscoverablePatrons& discoverable, int luckFactor,
                          float gachaMultiplier) {
    Discoveries discoveries{{{PatronDrawType::NewCommon, PatronRarity::Common},
                             {PatronDrawType::NewRare, PatronRarity::Rare},
                             {PatronDrawType::NewEpic, PatronRarity::Epic},
                             {PatronDrawType::NewLegendary, PatronRarity::Legendary}}};
    for (auto& [type, rarity, chance] : discoveries) {
        // A rarity with nobody left keeps a chance of 0, so it is never offered and DrawPatron
        // finds a stranger in the queue it takes from.
        if (!discoverable.contains(rarity) || discoverable.at(rarity).empty()) continue;
        chance = party.baseProbabilities.at(type) +
                 party.luckfactorRatio.at(type) * static_cast<float>(luckFactor) * gachaMultiplier;
    }
    return discoveries;
}

PatronDrawType DrawType(const Discoveries& discoveries) {
    WeightedRandomizer<PatronDrawType> randomizer;
    const auto offer = [&](PatronDrawType type, float chance) {
        // The cast cuts off fractions, so a very small chance can end up with a weight of 0.
        if (chance > 0) randomizer.AddOption(type, static_cast<int>(chance * PartyDrawCalculator::PATRON_ODDS_SCALER));
    };

    float anyDiscovery = 0;
    for (const Discovery& discovery : discoveries) anyDiscovery += discovery.chance;
    // Known patrons get what remains: discoveries of 0.05 and 0.10 leave 0.85. At a sum of 1 or
    // more they are not offered.
    offer(PatronDrawType::KnownPatrons, 1 - std::clamp(anyDiscovery, 0.0f, 1.0f));
    for (const Discovery& discovery : discoveries | std::views::reverse) offer(discovery.type, discovery.chance);
    return randomizer.GetOne();
}

}  // namespace

std::string TakeTurn(PatronQueue& patrons) {
    // Moves the front to the back: A, B, C becomes B, C, A and returns A. An empty queue throws.
    patrons.push_back(patrons.at(0));
    patrons.pop_front();
    return patrons.back();
}

PatronDrawResult PartyDrawCalculator::DrawPatron(const PatronPartyData& party, DiscoverablePatrons& discoverable,
                                                 PatronQueue& known, int& luckFactor, float gachaMultiplier) {
    const Discoveries discoveries = CalculateOdds(party, discoverable, luckFactor, gachaMultiplier);
    const PatronDrawType type = DrawType(discoveries);
    // The odds above used the old luck. The effect loses its fraction before it is added.
    luckFactor =
        std::clamp(luckFactor + static_cast<int>(party.luckFactorDrawEffect.at(type)), 0, Constants::MAX_LUCK_FACTOR);

    const Discovery* discovery = FindBy(discoveries, &Discovery::type, type);
    if (!discovery) return {type, TakeTurn(known), party.perPatronCoinRange.Draw()};

    PatronQueue& strangers = discoverable.at(discovery->rarity);
    // Copy first, then pop, because the pop destroys the front entry.
    known.push_back(strangers.front());
    strangers.pop_front();
    return {type, known.back(), 0};
}

}  // namespace Fizzwick2
