#pragma once

#include "framework/scenes/SceneBehaviour.h"

namespace Fizzwick2 {

enum class SettingsLoadSource { MainMenu, Map };

/// Tells the settings screen where it was opened from.
struct SettingsUISceneData : ISceneData {
    explicit SettingsUISceneData(SettingsLoadSource source) : loadSource(source) {}

    SettingsLoadSource loadSource;
};

}  // namespace Fizzwick2
