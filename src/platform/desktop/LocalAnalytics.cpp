/*
 * Turns each analytics call into one JSON object, told apart by its "event" field, and appends it
 * as a line to a file of limited size. LocalAnalytics only builds the objects, while EventLog
 * looks after the file. The log is held by reference, so it must outlive the sink and can be
 * shared with other writers.
 */
#include "platform/desktop/LocalAnalytics.h"

#include <nlohmann/json.hpp>

namespace Platform {

using nlohmann::json;

// These let the enums below go into a JSON object as words. A value without an entry is written as
// the first one, so "undefined" has to stay at the head of each list.
NLOHMANN_JSON_SERIALIZE_ENUM(ProgressionStatus, {{ProgressionStatus::Undefined, "undefined"},
                                                 {ProgressionStatus::Start, "start"},
                                                 {ProgressionStatus::Complete, "complete"},
                                                 {ProgressionStatus::Fail, "fail"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ResourceFlow, {{ResourceFlow::Undefined, "undefined"},
                                            {ResourceFlow::Source, "source"},
                                            {ResourceFlow::Sink, "sink"}})

EventLog::EventLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : _file(std::move(file), maxBytes), _maxBytes(maxBytes) {}

// Each event takes one line, as JSON escapes the line breaks inside a text. Bytes that are not
// valid UTF-8 become replacement characters, where dump would otherwise throw.
void EventLog::Append(const json& line) {
    // A lost event is not worth troubling the player for.
    const std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
    _file.Change([&](const std::filesystem::path& file) {
        std::error_code missing;
        // With a limit of 524288 bytes, a file of 524200 takes a line of 88 but is set aside
        // before one of 89. For a file that is not there the size is the largest number and the
        // sum wraps round, so the error is tested too, after the call that sets it.
        if (std::filesystem::file_size(file, missing) + text.size() > _maxBytes && !missing) {
            const std::filesystem::path old = file.string() + ".old";
            Engine::RequireRegularOrMissing(old);
            // Renaming replaces the former old file, which is how the oldest events are dropped.
            std::filesystem::rename(file, old);
        }
        Engine::AppendToFile(file, text);
    });
}

void LocalAnalytics::SetCustomId(const std::string& id) {
    _log.Append({{"event", "custom_id"}, {"id", id}});
}

void LocalAnalytics::SetFacebookId(const std::string& id) {
    _log.Append({{"event", "social_id"}, {"id", id}});
}

void LocalAnalytics::Initialize() {
    _log.Append({{"event", "initialize"}});
}

void LocalAnalytics::Design(const std::string& id, std::optional<float> value) {
    json line{{"event", "design"}, {"id", id}};
    // A missing value leaves the field out, so that a reader can tell it from a zero.
    if (value) line["value"] = *value;
    _log.Append(line);
}

void LocalAnalytics::Progression(ProgressionStatus status, const std::vector<std::string>& steps,
                                 std::optional<int> score) {
    json line{{"event", "progression"}, {"status", status}, {"steps", steps}};
    if (score) line["score"] = *score;
    _log.Append(line);
}

void LocalAnalytics::Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                              const std::string& itemId) {
    // A float is widened to a double on its way into the object: 0.5 stays 0.5, but 0.1 is written
    // as 0.10000000149011612.
    _log.Append({{"event", "resource"},
                 {"flow", flow},
                 {"currency", currency},
                 {"amount", amount},
                 {"itemType", itemType},
                 {"itemId", itemId}});
}

void LocalAnalytics::Business(const BusinessEvent& event) {
    // The receipt and its signature prove a payment, so they stay out of a readable file.
    _log.Append({{"event", "business"},
                 {"currency", event.currency},
                 {"amount", event.amount},
                 {"itemType", event.itemType},
                 {"itemId", event.itemId},
                 {"cartType", event.cartType}});
}

void LocalAnalytics::Error(ErrorSeverity severity, const std::string& message) {
    _log.Append({{"event", "error"}, {"severity", severity}, {"message", message}});
}

}  // namespace Platform
