#pragma once

#include "platform/AdNetwork.h"
#include "platform/desktop/LocalWorld.h"

namespace Platform {

/// An ad network whose one video is the game's own. A showing goes: application paused, opened, started, ended,
/// rewarded, closed, application resumed. It shows nothing under an app key that is not 8 lower-case hexadecimal
/// digits, as the network would know no such app.
class HouseAds final : public IAdNetwork {
public:
    using Screen = std::function<void(std::function<void()> finished)>;

    HouseAds(LocalWorld& world, std::function<void(bool paused)> pauseApplication);

    /// Shows the ad. Without one a showing is over at once.
    Screen screen;

    const std::string& AppKey() const { return _appKey; }

    void Initialize(const std::string& appKey) override { _appKey = appKey; }
    /// Complains of a key that the network would refuse, and logs every event from now on.
    void EnableDiagnostics() override;
    void SetListener(Listener listener) override { _listener = std::move(listener); }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool) override {}

private:
    void Report(AdEvent event, const std::string& detail = {}) const;
    void Resume();

    LocalWorld& _world;
    std::function<void(bool)> _pauseApplication;
    Listener _listener;
    std::string _appKey;
    bool _isShowing = false;
    bool _isVerbose = false;
};

}  // namespace Platform
