#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Refusal.h"
#include "platform/desktop/MessageBox.h"

namespace Fizzwick2 {

/// Shows a title and a text to the player, and returns once they have closed it.
using Show = std::function<void(const std::string& title, std::string_view text)>;

/// Lets every sentence that the run ends on be shown to the player in a window that they close, in the language that
/// they chose, as well as on the console, even once the run has used up the descriptors that it may have. `dataFolder`
/// is the one named on the command line, if any, by which the device's preferences are found before the game has
/// chosen its folders.
void ShowRefusalsToThePlayer(const std::filesystem::path& dataFolder, Show show = Platform::ShowMessage);

/// The sentence in the language of the code, such as "es", or in English where that language has not its term. The
/// texts are read from the baked content, which need not be mounted yet; without them it is English.
std::string Told(const Engine::Sentence& sentence, std::string_view languageCode);

/// The code of the language that the game was last shown in on this device, from the preferences in the settings
/// folder, which are only read.
std::string ChosenLanguage(const std::filesystem::path& settingsFolder);

}  // namespace Fizzwick2
