/*
 * Makes hexadecimal ids, random or repeatable from seeds, through one digit loop, and turns tokens
 * into JSON text and back.
 */
#include "platform/desktop/LocalIdentity.h"

#include <random>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

std::string HexDigits(int digits, auto& generator) {
    std::string id(digits, '0');
    for (char& digit : id) digit = "0123456789ABCDEF"[generator() % 16];
    return id;
}

}  // namespace

std::string RandomId(int digits) {
    std::random_device entropy;
    return HexDigits(digits, entropy);
}

std::string SeededId(int digits, std::initializer_list<std::uint32_t> seeds) {
    std::seed_seq sequence(seeds);
    // The standard fixes this generator's output, so equal seeds in equal order give equal digits.
    std::mt19937 generator(sequence);
    return HexDigits(digits, generator);
}

std::string LocalToken::Issue() const {
    // Read takes the first three by position; the random fourth keeps tokens for one user and
    // expiry distinct.
    return nlohmann::json::array({user.id, user.fullName, expires.Ticks(), RandomId(32)}).dump();
}

std::optional<LocalToken> LocalToken::Read(const std::string& text) {
    try {
        const auto parts = nlohmann::json::parse(text);
        return LocalToken{.user = {.id = parts.at(0), .fullName = parts.at(1)},
                          .expires = UtcTime::FromTicks(parts.at(2), Engine::DateTimeKind::Utc)};
    } catch (const nlohmann::json::exception&) {
        // Malformed JSON, a wrong type or a two-element array, which lacks index 2, ends here.
        return std::nullopt;
    }
}

}  // namespace Platform
