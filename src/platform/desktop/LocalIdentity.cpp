#include "platform/desktop/LocalIdentity.h"

#include <random>

#include <nlohmann/json.hpp>

namespace Platform {

std::string RandomId(int digits) {
    std::random_device entropy;
    std::string id(digits, '0');
    for (char& digit : id) digit = "0123456789ABCDEF"[entropy() % 16];
    return id;
}

std::string LocalToken::Issue() const {
    return nlohmann::json::array({user.id, user.fullName, expires.Ticks(), RandomId(32)}).dump();
}

std::optional<LocalToken> LocalToken::Read(const std::string& text) {
    try {
        const auto parts = nlohmann::json::parse(text);
        return LocalToken{.user = {.id = parts.at(0), .fullName = parts.at(1)},
                          .expires = UtcTime::FromTicks(parts.at(2), Engine::DateTimeKind::Utc)};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Platform
