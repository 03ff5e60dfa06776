/*
 * Converts between a save record's metadata and the "Metadata" section of the backend's user data.
 * GetUserData writes the section as compact JSON, and IngestUserData reads it back through AsText,
 * with ParseTimestamp trying several date forms in turn.
 */
#include "persistence/PlayFabData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"

namespace Quillbyte {
namespace {

using namespace PlayFabConstants;

constexpr const char* MetadataSection = "Metadata";

// The order of the patterns decides ambiguous dates: 03/04/2024 is taken month first, as 4 March,
// while 25/12/2024 has no such month and falls through to the day-first pattern. When nothing
// fits, the answer is the current time.
DateTime ParseTimestamp(std::string_view text) {
    if (const auto time = DateTime::ParseExact(text, SAVEFILE_DATETIME_FORMAT, DateTimeKind::Utc)) {
        Log::Info("Parsed with format {}", SAVEFILE_DATETIME_FORMAT);
        return *time;
    }
    for (const std::string_view pattern : SAVEFILE_DATETIME_READER) {
        if (const auto time = DateTime::ParseExact(text, pattern, DateTimeKind::Utc)) {
            Log::Info("Parsed with reader format ");
            return *time;
        }
    }
    if (const auto time = DateTime::Parse(text)) {
        Log::Info("Parsed with generic format");
        return time->ToLocalTime().ToUniversalTime();
    }
    Log::Info("Can't parse timestamp, defaulting to now");
    return Clock::UtcNow();
}

// A number such as 12 becomes "12", so a version may be stored as text or as a number. An object
// or array gives an empty text.
std::string AsText(const nlohmann::json& value) {
    if (value.is_string()) return value;
    return value.is_primitive() ? value.dump() : "";
}

}  // namespace

// The pattern prints its Z as a plain letter, so the time has to be converted to UTC first.
// Fractions of a second are lost.
std::string PlayFabData::GetSaveDataTimestampString() const {
    return DataTimestamp().ToUniversalTime().ToString(SAVEFILE_DATETIME_FORMAT);
}

UserDataSections PlayFabData::GetUserData() const {
    const nlohmann::ordered_json metadata{{"Timestamp", GetSaveDataTimestampString()},
                                          {"AppVersion", ApplicationVersion()},
                                          {"DataModelVersion", DataModelVersion()},
                                          {"Created", CreatedDate().ToString(SAVEFILE_DATETIME_FORMAT)}};
    return {{MetadataSection, metadata.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)}};
}

bool PlayFabData::IngestUserData(const UserDataSections& userData) {
    for (const auto& [name, text] : userData) Log::Info("key: {} val: {}", name, text);
    const auto section = userData.find(MetadataSection);
    if (section == userData.end()) return true;
    // Broken JSON gives a discarded node here instead of an exception. It contains no member, so
    // the checks below pass over it and the record stays unchanged.
    const auto metadata = nlohmann::json::parse(section->second, nullptr, false);
    if (metadata.contains("Timestamp")) SetDataTimestamp(ParseTimestamp(AsText(metadata["Timestamp"])));
    if (metadata.contains("AppVersion")) SetApplicationVersion(AsText(metadata["AppVersion"]));
    if (metadata.contains("DataModelVersion")) SetDataModelVersion(AsText(metadata["DataModelVersion"]));
    return true;
}

}  // namespace Quillbyte
