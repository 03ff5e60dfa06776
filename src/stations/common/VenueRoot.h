#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "framework/input/InputSignals.h"
#include "framework/pools/RecyclableList.h"
#include "framework/scenes/SceneRoot.h"

namespace Fizzwick2 {

/// The root of a scene whose world is touched. It is the only way by which a finger reaches a TouchComponent.
class WorldRoot : public SceneRoot {
protected:
    /// From now on a touch that begins goes to at most `reach` things under it, nearest first, and what the finger
    /// does afterwards is republished in world units.
    void OpenInput(int reach);
    void LockInput();
    /// The canvases in a world sort among its sprites, by orders of their own.
    void InitializeCanvas() override {}

private:
    void OnTouchBegan(const TouchPoint& touch);
    template <class ScreenSignal, class WorldSignal>
    void Republish();

    bool _inputLocked = true;
    std::vector<Ref<Collider>> _touchHits;

    REFLECT(WorldRoot, SceneRoot);
};

/// The root of a venue's level scene: it fills the pools, and lets touches in for as long as the shop is open.
class VenueRoot : public WorldRoot {
protected:
    Routine InitializeRoutine() override;

private:
    std::vector<Asset<RecyclableList>> _pools;

    REFLECT(VenueRoot, WorldRoot, _pools);
};

/// The root of a bare world with no level in it, whose Play button leads back to the map.
class GameRoot : public WorldRoot {
private:
    Routine InitializeRoutine() override;

    REFLECT(GameRoot, WorldRoot);
};

}  // namespace Fizzwick2
