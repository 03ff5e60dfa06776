#pragma once

#include "engine/ui/Image.h"
#include "framework/scenes/UIRoot.h"
#include "screens/market/MarketSignals.h"
#include "screens/player/header/ExperienceGauges.h"
#include "screens/player/header/HeaderCounter.h"
#include "ui/bars/ManaBar.h"

namespace Fizzwick2 {

/// The bar over the map and its screens: the player's portrait, level, mana, coins and gems. It shows the values of
/// the saved snapshots until it is asked to animate the difference. Other screens steer it by signals.
class PlayerHeaderUIRoot : public UIRoot {
public:
    void DidPressAvatar();
    void DidPressPlusCoins() { Publish(ShowMarketSignal{MarketTabs::Coins}); }
    void DidPressPlusGems() { Publish(ShowMarketSignal{MarketTabs::Gems}); }

private:
    Routine InitializeRoutine() override;
    void PoppedToTop() override { UpdatePlayerProfile(); }
    void OnDisable() override;

    void ListenForPanels();
    void ListenForValues();
    void ListenForAnimations();
    std::array<Ref<HeaderCounter>, 3> Counters() const { return {_coins, _gems, _mana}; }
    void UpdatePlayerProfile();
    void HandleQueuedBoostVisuals();
    void WantHeader(bool wanted);
    Routine AnimateResourceSequence(Vec2 source, bool includeXP);

    Ref<HeaderCounter> _coins;
    Ref<HeaderCounter> _gems;
    Ref<HeaderCounter> _mana;
    Ref<ManaCountdown> _manaCountdown;
    Ref<ExperienceGauges> _gauges;
    Ref<ResourceFlights> _flights;
    Ref<PlayerHeaderPanel> _containerPanel;
    Ref<PlayerHeaderPanel> _playerInfoPanel;
    Ref<PlayerHeaderPanel> _venuePPPanel;
    Ref<GameObject> _playButtonRoot;  ///< Where gains come from unless they say otherwise.
    Asset<Prefab> _questClaimedVFXPrefab;
    Ref<Image> _portrait;
    bool _isWanted = true;
    bool _isPinned = false;
    bool _playerInfoShown = false;
    bool _ppPanelShownState = false;
    bool _hasShownMap = false;
    int _sequences = 0;

    REFLECT(PlayerHeaderUIRoot, UIRoot, _coins, _gems, _mana, _manaCountdown, _gauges, _flights, _containerPanel,
            _playerInfoPanel, _venuePPPanel, _playButtonRoot, _questClaimedVFXPrefab, _portrait, DidPressAvatar,
            DidPressPlusCoins, DidPressPlusGems);
};

}  // namespace Fizzwick2
