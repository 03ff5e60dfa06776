#pragma once

#include <functional>
#include <string>

namespace Platform {

enum class AdEvent { Opened, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };

/// Rewarded videos. The application is paused while one shows, and resumed after its last event.
class IAdNetwork {
public:
    /// `detail` is for the log: the reward, the error or the new availability.
    using Listener = std::function<void(AdEvent event, const std::string& detail)>;

    virtual ~IAdNetwork() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    /// Checks the integration and turns the adapters' debug output on.
    virtual void EnableDiagnostics() = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Platform
