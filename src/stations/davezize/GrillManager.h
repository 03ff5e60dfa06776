#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "stations/common/Stock.h"
#include "stations/davezize/Dragon.h"

namespace Fizzwick2 {

/// The fish basket and the dragons that a tap on it tosses fish to.
class GrillManager : public Component, public IGenericButtonDelegate {
public:
    /// Tosses a fish from the basket to the first free dragon, if there are both.
    void AddFish();
    /// Lays a cooked fish in the first free place, with no fire and at no cost to the basket.
    void AddCookedFish();
    const std::vector<Ref<Dragon>>& Dragons() const { return _dragons; }
    Ref<Dragon> FreeDragon() const;

private:
    void Awake() override;
    void DidPressButton(GenericButton& /*button*/) override { AddFish(); }
    void LoadModule();

    std::vector<Ref<Dragon>> _dragons;
    Ref<GenericButton> _fishButton;
    Ref<Stock> _stock;
    Asset<Prefab> _timerPrefab;

    std::vector<Ref<BurnTimer>> _timers;

    REFLECT(GrillManager, Component, _dragons, _fishButton, _stock, _timerPrefab, AddCookedFish);
};

}  // namespace Fizzwick2
