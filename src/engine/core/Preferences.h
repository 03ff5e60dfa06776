#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Files.h"

namespace Engine {

/// A few texts that belong to the device rather than to the player's save. The run's own:
/// `Runtime::Get<Preferences>()`.
class Preferences {
public:
    /// In the settings folder.
    static constexpr std::string_view FileName = "preferences.json";

    /// The preferences in the application's persistent-data folder.
    Preferences();
    /// A missing or damaged file holds no preferences. One that cannot be read is left as it is.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// A change is written at once. False when that failed; it then lasts for this run only.
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

private:
    bool Write();

    KeptFile _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Engine
