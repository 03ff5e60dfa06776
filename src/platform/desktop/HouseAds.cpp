#include "platform/desktop/HouseAds.h"

namespace Platform {

HouseAds::HouseAds(LocalWorld& world, std::function<void(bool)> pauseApplication)
    : _world(world), _pauseApplication(std::move(pauseApplication)) {}

bool HouseAds::IsRewardedVideoAvailable() const {
    return !_appKey.empty() && !_isShowing && _world.IsOnline();
}

void HouseAds::ShowRewardedVideo(const std::string& placement) {
    const Fault fault = _world.faults.For("ShowRewardedVideo");
    if (fault == Fault::Stall || std::exchange(_isShowing, true)) return;

    const auto finish = [=, this] {
        Report(AdEvent::Ended);
        Report(AdEvent::Rewarded, "1 " + placement);
        Report(AdEvent::Closed);
        Resume();
    };
    _world.mailbox.Post([=, this] {
        _pauseApplication(true);
        if (fault != Fault::None) {
            Report(AdEvent::ShowFailed, "509 There is no ad to show");
            return Resume();
        }
        Report(AdEvent::Opened);
        Report(AdEvent::Started);
        const auto finished = [=, this] { _world.mailbox.Post(finish); };
        screen ? screen(finished) : finished();
    });
}

void HouseAds::Report(AdEvent event, const std::string& detail) const {
    if (_listener) _listener(event, detail);
}

void HouseAds::Resume() {
    _isShowing = false;
    _pauseApplication(false);
}

}  // namespace Platform
