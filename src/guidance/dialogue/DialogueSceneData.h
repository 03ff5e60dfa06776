#pragma once

#include "framework/scenes/ISceneData.h"

namespace Fizzwick2 {

/// What the dialogue overlay is loaded with.
struct DialogueSceneData : Quillbyte::ISceneData {
    explicit DialogueSceneData(bool isInGame) : inGame(isInGame) {}

    /// Over a level rather than over the map.
    bool inGame;
};

}  // namespace Fizzwick2
