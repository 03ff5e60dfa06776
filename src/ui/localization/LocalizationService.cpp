#include "ui/localization/LocalizationService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/text/Localization.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {
namespace {

const Language& LanguageOf(std::string_view code) {
    const auto found = std::ranges::find(Localization::Languages, code, &Language::code);
    return found != Localization::Languages.end() ? *found : Localization::Languages.front();
}

}  // namespace

REGISTER_COMPONENT(LocalizationService);

std::string_view LocalizationService::GetLanguageForCode(std::string_view code) {
    return LanguageOf(code).name;
}

std::string_view LocalizationService::GetSystemLanguageCode() {
    const std::string_view device = Application::Device().language;
    if (device.starts_with("pt")) return "pt-BR";
    return LanguageOf(device.starts_with("zh") ? device : device.substr(0, device.find('-'))).code;
}

void LocalizationService::InitializeWithOnlineDependencies(bool /*isOnline*/) {
    // A save begun afresh on this device, such as one in place of a save that was lost, has no choice of its own yet:
    // the language that the device last had stays.
    auto& player = PlayerDataController::Get();
    if (player.LanguageSelected().empty())
        player.SetLanguageSelected(Runtime::Get<Preferences>().GetString(LanguagePreference));
    SetLanguage(player.LanguageSelected());
}

void LocalizationService::SetLanguage(std::string_view code) {
    const Language& language = LanguageOf(code);
    Log::Info("LOADED LANGUAGE: {} / {}", language.name, code);
    Localization::SetLanguage(language.name);
    auto& preferences = Runtime::Get<Preferences>();
    if (preferences.GetString(LanguagePreference, English) != language.code)
        preferences.SetString(LanguagePreference, language.code);
}

}  // namespace Fizzwick2
