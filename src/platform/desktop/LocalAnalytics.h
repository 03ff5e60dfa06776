#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Files.h"
#include "platform/AnalyticsSink.h"

namespace Platform {

/// A file of JSON lines. When it is full it becomes "<name>.old", so that two files' worth is all that is ever kept.
class EventLog {
public:
    explicit EventLog(std::filesystem::path file, std::uintmax_t maxBytes = 512 * 1024);

    void Append(const nlohmann::json& line);

private:
    Engine::KeptFile _file;
    std::uintmax_t _maxBytes;
};

/// Writes analytics calls down. Nothing leaves the machine.
class LocalAnalytics final : public IAnalyticsSink {
public:
    explicit LocalAnalytics(EventLog& log) : _log(log) {}

    void SetCustomId(const std::string& id) override;
    void SetFacebookId(const std::string& id) override;
    void Initialize() override;

    void Design(const std::string& id, std::optional<float> value) override;
    void Progression(ProgressionStatus status, const std::vector<std::string>& steps,
                     std::optional<int> score) override;
    void Resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                  const std::string& itemId) override;
    void Business(const BusinessEvent& event) override;
    void Error(ErrorSeverity severity, const std::string& message) override;

private:
    EventLog& _log;
};

}  // namespace Platform
