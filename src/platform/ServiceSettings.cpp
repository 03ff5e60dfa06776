/*
 * Registers the settings as a table and hands out the one loaded from `services/settings`; `Get`
 * throws std::runtime_error when that asset tests false, so callers need no check.
 */
#include "platform/ServiceSettings.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Platform {

REGISTER_TABLE(ServiceSettings);

const ServiceSettings& ServiceSettings::Get() {
    struct Loaded {
        Engine::Asset<ServiceSettings> settings = Engine::Assets::Load<ServiceSettings>("services/settings");
    };
    const auto& settings = Engine::Runtime::Get<Loaded>().settings;
    if (!settings) throw std::runtime_error("The settings of the outside services are missing");
    return *settings;
}

}  // namespace Platform
