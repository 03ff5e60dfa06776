/*
 * Yields a displayable player id: the live session's id, else the stored one marked with a
 * trailing "*", else a placeholder when neither exists.
 */
#include "online/PlayerIdText.h"

#include "engine/core/Preferences.h"
#include "online/PlayFabManager.h"

namespace Quillbyte {

std::string PlayerIdText() {
    if (PlayFabManager::HasInstance() && !PlayFabManager::Instance()->PlayFabId().empty()) {
        return PlayFabManager::Instance()->PlayFabId();
    }
    const Preferences& preferences = Runtime::Get<Preferences>();
    return preferences.HasKey(PlayerIdPreference) ? preferences.GetString(PlayerIdPreference) + "*" : NoPlayerIdText;
}

}  // namespace Quillbyte
