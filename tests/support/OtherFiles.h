#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Testing {

/// Something that may be where a file should be, and is not a regular file.
struct OtherKind {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    /// Whether it is still there as it was made.
    std::function<bool(const std::filesystem::path&)> isLeft;
};

/// A pipe, the zero device and a folder.
std::vector<OtherKind> OtherKinds();

/// The sanitizers' runtime opens descriptors of its own to check a call, so with none to spare it reports its own
/// check as a fault.
constexpr bool CanUseUpDescriptors = !__has_feature(address_sanitizer);

/// Leaves no descriptor to spare, so that the next file opened finds none.
void UseUpDescriptors();

}  // namespace Testing
