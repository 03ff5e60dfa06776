#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/assets/AssetKey.h"

namespace Fizzwick2 {

/// The props of one furnishing, written as a list of lists: those of level 0, those that level 1 adds, and so on.
struct DecorationGroup {
    using DecorationLevel = std::vector<Ref<GameObject>>;

    std::vector<DecorationLevel> decorations;

    void SetDecorationGroupLevel(int level) const;

    REFLECT_RECORD(DecorationGroup, decorations);
};

/// The sprites of the counter at one level, by their names in one atlas.
struct CounterTopLevel : AssetKey {
    std::string counterTopSpriteKey;
    std::string counterBottomSpriteKey;
    std::string leftCounterSpriteKey;
    std::string rightCounterSpriteKey;

    REFLECT(CounterTopLevel, AssetKey, counterTopSpriteKey, counterBottomSpriteKey, leftCounterSpriteKey,
            rightCounterSpriteKey);
};

/// The renderers of the counter. A scene may leave any of them out.
struct CounterTopAsset {
    Ref<SpriteRenderer> counterTop;
    Ref<SpriteRenderer> counterBottom;
    Ref<SpriteRenderer> leftCounter;
    Ref<SpriteRenderer> rightCounter;

    void SetAssets(const CounterTopLevel& level) const;

    REFLECT_RECORD(CounterTopAsset, counterTop, counterBottom, leftCounter, rightCounter);
};

/// Dresses a venue's level scene to match the furnishings that the player has bought.
class DecorationHandler : public Component {
public:
    void LoadModule(int venueID);
    void OnFloorReplace();
    void Check() const override;

protected:
    void Awake() override;

private:
    DecorationGroup _lightingGroup;
    DecorationGroup _decorationsGroup;
    DecorationGroup _furnituresGroup;
    /// From level 0.
    std::vector<CounterTopLevel> _countertopGroup;
    CounterTopAsset _countertopAssets;
    Ref<SpriteRenderer> _floorRenderer;

    REFLECT(DecorationHandler, Component, _lightingGroup, _decorationsGroup, _furnituresGroup, _countertopGroup,
            _countertopAssets, _floorRenderer, OnFloorReplace);
};

}  // namespace Fizzwick2
