/*
 * Matches a level scene's props and counter to the furnishing levels that the venue data gives.
 * LoadModuleSignal leads to LoadModule, which switches the three prop groups at once, while the
 * counter waits for its asset bundle and is dressed in the callback. LoadModule uses the
 * countertop level as an index, which is why Check asks for an entry for level 0 as well.
 */
#include "level/DecorationHandler.h"

#include "framework/assets/AssetLoader.h"
#include "gamedata/common/Require.h"
#include "gamedata/venues/VenueDataController.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DecorationHandler);

namespace {

constexpr float CounterWidth = 16 * PixelsPerUnit;
constexpr float FloorSize = 20 * PixelsPerUnit;

}  // namespace

void DecorationGroup::SetDecorationGroupLevel(int level) const {
    for (int index = 0; const DecorationLevel& props : decorations) {
        for (const Ref<GameObject>& prop : props) {
            // Levels add up: at level 1, lists 0 and 1 are on and list 2 is off. Props above the
            // level are switched off too, so a call can also lower it.
            if (prop) prop->SetActive(index <= level);
        }
        ++index;
    }
}

void CounterTopAsset::SetAssets(const CounterTopLevel& level) const {
    const auto dress = [&level](const Ref<SpriteRenderer>& renderer, const std::string& spriteKey) {
        if (renderer) renderer->SetSprite(level.GetSprite(spriteKey));
    };
    dress(counterTop, level.counterTopSpriteKey);
    dress(counterBottom, level.counterBottomSpriteKey);
    dress(leftCounter, level.leftCounterSpriteKey);
    dress(rightCounter, level.rightCounterSpriteKey);
    for (const Ref<SpriteRenderer>& renderer : {counterTop, counterBottom}) {
        // Runs after the sprites are set, and changes the width alone. A renderer without a sprite
        // keeps its size.
        if (renderer && renderer->GetSprite()) renderer->SetSize(Vec2(CounterWidth, renderer->Size().y));
    }
}

void DecorationHandler::Awake() {
    Receive<LoadModuleSignal>([this](const LoadModuleSignal& signal) { LoadModule(signal.currentVenue); });
}

void DecorationHandler::Check() const {
    RequireSize(_countertopGroup, Constants::VENUEITEMS_MAXLEVEL + 1, "countertopGroup, which starts at level 0,");
}

void DecorationHandler::LoadModule(int venueID) {
    const auto& venues = VenueDataController::Get();
    _lightingGroup.SetDecorationGroupLevel(venues.GetFurnishingLevel(venueID, "lighting"));
    _decorationsGroup.SetDecorationGroupLevel(venues.GetFurnishingLevel(venueID, "decoration"));
    _furnituresGroup.SetDecorationGroupLevel(venues.GetFurnishingLevel(venueID, "furniture"));

    const CounterTopLevel& counter = _countertopGroup.at(venues.GetFurnishingLevel(venueID, "countertop"));
    // The callback holds its own copy of the level's keys. If the load fails, the counter keeps
    // the sprites it has.
    AssetLoader::Instance()->LoadAssetBundle(counter.bundleName, this,
                                             [this, counter](const std::string& /*bundle*/, bool didLoad) {
                                                 if (didLoad) _countertopAssets.SetAssets(counter);
                                             });
}

void DecorationHandler::OnFloorReplace() {
    _floorRenderer->SetSize(Vec2(FloorSize, FloorSize));
}

}  // namespace Fizzwick2
