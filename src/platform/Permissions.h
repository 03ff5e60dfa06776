#pragma once

#include <string_view>

namespace Platform {

inline constexpr std::string_view ReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view WriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

/// `Denied` is a refusal for good, which only the system's settings can undo.
enum class PermissionState { Denied, Granted, ShouldAsk };

/// The system's run-time permissions.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual int ApiLevel() const = 0;
    virtual PermissionState Check(std::string_view permission) const = 0;
    /// Asks the player through the system's dialog; `Check` tells the answer once it is given.
    virtual void Request(std::string_view permission) = 0;
    /// Opens the app's page in the system's settings.
    virtual void OpenSettings() = 0;
};

}  // namespace Platform
