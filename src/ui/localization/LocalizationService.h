#pragma once

#include "framework/services/DataController.h"
#include "framework/services/DataService.h"

namespace Fizzwick2 {

/// Applies the player's choice of language, which the save holds as a code such as "pt-BR".
class LocalizationService : public DataService {
public:
    /// The device's preferences keep the language applied last as well, so that a refusal that ends the run before the
    /// save is read, or because it cannot be, is told in it.
    static constexpr std::string_view LanguagePreference = "language";
    static constexpr std::string_view English = "en";

    /// "English" for any code that the game does not have.
    static std::string_view GetLanguageForCode(std::string_view code);
    /// The device's language, or "en".
    static std::string_view GetSystemLanguageCode();

    void InitializeWithOnlineDependencies(bool isOnline) override;
    void SetLanguage(std::string_view code);

    REFLECT(LocalizationService, DataService);
};

class LocalizationController : public ControllerOf<LocalizationController, LocalizationService> {
public:
    void SetLanguage(std::string_view code) { Service().SetLanguage(code); }
};

}  // namespace Fizzwick2
