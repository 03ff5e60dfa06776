/*
 * Checks a permission with the platform and requests it only when it is not yet granted.
 */
#include "commerce/Permissions.h"

namespace Fizzwick2 {

using Platform::IPermissions;

REGISTER_COMPONENT(Permissions);

int Permissions::GetAPILevel() {
    return Runtime::Use<IPermissions>().ApiLevel();
}

void Permissions::Start() {
    constexpr int FirstLevelThatAsks = 23;
    if (!checkOnStart) return;
    Log::Info("Running Android with API Level of {}", GetAPILevel());
    // Android asks for storage permissions at run time from level 23 on: level 22 stops here
    // without asking, 23 goes on to `Ask`.
    if (GetAPILevel() >= FirstLevelThatAsks) Ask(permissionToAsk);
}

void Permissions::Ask(std::string_view permission) {
    const bool isGranted = Runtime::Use<IPermissions>().Check(permission) == Platform::PermissionState::Granted;
    Log::Info("Has {} {}", permission, isGranted);
    if (isGranted) return;
    Log::Info("Trying to Get {}", permission);
    Runtime::Use<IPermissions>().Request(permission);
}

}  // namespace Fizzwick2
