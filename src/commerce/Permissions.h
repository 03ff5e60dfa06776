#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/Permissions.h"

namespace Fizzwick2 {

/// Asks the system for a storage permission, when it starts or from a button. It does not wait for the answer.
class Permissions : public Component {
public:
    bool checkOnStart = true;
    std::string permissionToAsk{Platform::ReadStoragePermission};

    static int GetAPILevel();
    void LoadPermissionNative() { Ask(Platform::ReadStoragePermission); }
    void LoadPermissionLibrary() { Ask(Platform::WriteStoragePermission); }

protected:
    void Start() override;

private:
    static void Ask(std::string_view permission);

    REFLECT(Permissions, Component, checkOnStart, permissionToAsk, LoadPermissionNative, LoadPermissionLibrary);
};

}  // namespace Fizzwick2
