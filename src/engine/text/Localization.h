#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

struct Language {
    std::string_view code;  ///< Also its folder in content/text.
    std::string_view name;
};

/// The texts that players read, by term and language. A key is a term with or without "Strings/" before it.
namespace Localization {

inline constexpr std::string_view KeyPrefix = "Strings/";
/// Of the baked files, which are named "<language code>/<area>".
inline constexpr std::string_view Kind = "text";

inline constexpr std::array<Language, 11> Languages{{
    {"en", "English"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt-BR", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"zh-CN", "Chinese Simplified"},
    {"zh-TW", "Chinese Traditional"},
}};

/// The text in the current language, or else in English. An unknown term is logged once and stands in for its text;
/// an empty term has an empty text.
const std::string& Translate(std::string_view key);
/// Whether English, which has every term, has this one.
bool HasTerm(std::string_view key);

const Language& CurrentLanguage();
/// By name; a region after it, as in "Portuguese (Brazil)", is ignored.
bool HasLanguage(std::string_view name);
/// By name. Changes nothing and returns false for a language that the game does not have.
bool SetLanguage(std::string_view name);
Event<>& LanguageChanged();

/// Loads every language, logging repeated terms, missing glyphs, and translations that are absent or unlike the
/// English.
void CheckTexts();

}  // namespace Localization
}  // namespace Engine
