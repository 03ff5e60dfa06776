#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/Backend.h"

namespace Platform {

/// Unguessable hexadecimal digits. They do not come from the game's generator, so that ids never disturb a replay.
std::string RandomId(int digits);
/// Hexadecimal digits that follow from the seeds alone, for an id that the player sees: a run seeded alike shows the
/// same. Nor do they come from the game's generator.
std::string SeededId(int digits, std::initializer_list<std::uint32_t> seeds);

/// What a token of the local social network says. The network issues it and the local backend reads it.
struct LocalToken {
    FacebookInfo user;
    UtcTime expires;

    std::string Issue() const;
    static std::optional<LocalToken> Read(const std::string& text);
};

}  // namespace Platform
