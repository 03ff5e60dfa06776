#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Texture;
}

namespace Quillbyte {

/// Requests answer through two callbacks, on the main thread. Either may be empty. They can come after the asker is
/// gone, so bind them to their owner.
template <class... Values>
using ResultCallback = std::function<void(const Values&...)>;
using ErrorCallback = std::function<void(const std::string& message)>;

using Picture = std::shared_ptr<const Engine::Texture>;

/// Calls a callback unless it is empty.
template <class Callback, class... Values>
void Notify(const Callback& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

inline constexpr const char* NotLoggedInMessage = "PlayFab is not logged in";
inline constexpr const char* OfflineMessage = "Device is offline";
inline constexpr const char* NoTextureMessage = "Failed to fetch texture";
inline constexpr const char* UnsafeNameMessage = "The name cannot be used for a file";

}  // namespace Quillbyte
