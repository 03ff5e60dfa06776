/*
 * Shows the explanation one frame after loading. On OK it turns to the system for the permission,
 * then resolves the deferred of whoever loaded the screen.
 */
#include "screens/map/notices/PermissionRequestUIRoot.h"

#include "engine/core/Runtime.h"
#include "platform/Permissions.h"
#include "screens/map/PermissionRequestData.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PermissionRequestUIRoot);

Routine PermissionRequestUIRoot::InitializeRoutine() {
    co_await NextFrame();
    ShowUI();
}

void PermissionRequestUIRoot::DidPressOk() {
    auto& permissions = Runtime::Use<Platform::IPermissions>();
    // After a refusal Android may no longer show its own dialog, so the settings are where the
    // player can still grant it.
    if (permissions.Check(Platform::WriteStoragePermission) == Platform::PermissionState::Denied) {
        permissions.OpenSettings();
    } else {
        permissions.Request(Platform::WriteStoragePermission);
    }
    if (const auto* request = SceneData<PermissionRequestData>()) request->onCompleteDeferred.Resolve();
}

}  // namespace Fizzwick2
