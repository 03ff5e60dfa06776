/*
 * Answers questions about permissions from a map of exceptions, and passes links to the desktop
 * through SDL. A permission that is not in the map counts as granted, so granting one means
 * erasing its entry. A link must pass a test of its scheme before it is remembered or opened.
 */
#include "platform/desktop/DesktopSystem.h"

#include <algorithm>
#include <array>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/Log.h"

namespace Platform {

PermissionState DesktopPermissions::Check(std::string_view permission) const {
    const auto state = states.find(permission);
    return state == states.end() ? PermissionState::Granted : state->second;
}

void DesktopPermissions::Request(std::string_view permission) {
    // ShouldAsk can only come from an entry, as an absent permission counts as granted, so the
    // search finds one to erase.
    if (Check(permission) == PermissionState::ShouldAsk) states.erase(states.find(permission));
}

void DesktopLinks::Open(const std::string& url) {
    // The desktop's handler would also run a program or take an option.
    static constexpr std::array Schemes{"https://", "http://", "mailto:", "market://"};
    // The test is exact, from the first character on: a scheme in capitals or after a space is
    // refused.
    if (std::ranges::none_of(Schemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
        return Engine::Log::Warning("Refusing to open {}: it is not a web, mail or store address", url);
    }
    _lastOpened = url;
    Engine::Log::Info("Opening {}", url);
    if (_reallyOpen && SDL_OpenURL(url.c_str()) != 0) Engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Platform
