/*
 * Reads a JSON object of texts once, when constructed, and answers from memory after that. A
 * change goes to the map first, and Write then replaces the file's text with the whole map.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Room for far more keys than the game keeps.
constexpr std::uintmax_t LargestPreferencesFile = 1024 * 1024;

}  // namespace

Preferences::Preferences() : Preferences(Application::SettingsFolder() / FileName) {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file), LargestPreferencesFile) {
    const auto text = _file.Read();
    if (!text) return;
    // With exceptions turned off, a syntax error gives a discarded value, which is no object and
    // so ends in the branch below.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("{} is damaged; going on without it", _file.Path().string());
        return;
    }
    // Entries that are not texts are skipped, so the next Write drops them from the file.
    for (const auto& [key, value] : stored.items())
        if (value.is_string()) _values[key] = value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(fallback);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = value;
    return Write();
}

bool Preferences::DeleteKey(std::string_view key) {
    // A key that was not there counts as success and causes no write.
    return _values.erase(std::string(key)) == 0 || Write();
}

bool Preferences::Write() {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return _file.Write(nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Engine
