/*
 * Tells the name chooser whether the player may leave without confirming a name.
 */
#pragma once

#include "framework/scenes/SceneBehaviour.h"

namespace Fizzwick2 {

struct NameChooserUISceneData : ISceneData {
    explicit NameChooserUISceneData(bool mayCancel) : allowCancel(mayCancel) {}

    bool allowCancel;
};

}  // namespace Fizzwick2
