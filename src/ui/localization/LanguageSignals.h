#pragma once

#include <string>

namespace Fizzwick2 {

/// The language was changed.
struct DidChangeLanguage {
    std::string languageCode;
};

/// A language button was pressed.
struct SetLanguageData {
    std::string languageCode;
};

}  // namespace Fizzwick2
