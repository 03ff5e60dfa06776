#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Links.h"
#include "platform/Permissions.h"

namespace Platform {

/// A desktop grants everything. Tests set other states; a permission that may be asked for is then given when asked.
class DesktopPermissions final : public IPermissions {
public:
    int apiLevel = 33;
    std::map<std::string, PermissionState, std::less<>> states;

    int ApiLevel() const override { return apiLevel; }
    PermissionState Check(std::string_view permission) const override;
    void Request(std::string_view permission) override;
    void OpenSettings() override { states.clear(); }
};

/// Hands addresses to the desktop's own handlers, with no shell in between.
class DesktopLinks final : public ILinks {
public:
    /// Unless `reallyOpen` is set, addresses are only remembered.
    explicit DesktopLinks(bool reallyOpen) : _reallyOpen(reallyOpen) {}

    const std::string& LastOpened() const { return _lastOpened; }

    void Open(const std::string& url) override;

private:
    bool _reallyOpen;
    std::string _lastOpened;
};

}  // namespace Platform
