/*
 * Plays out a rewarded video as a fixed run of events that go through the world's mailbox, not out
 * of the call that asks for the video. The first letter pauses the application and opens the
 * showing, the screen calls back when the ad is over, and a second letter rewards, closes and
 * resumes. One flag keeps another showing from starting in between.
 */
#include "platform/desktop/HouseAds.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace Platform {
namespace {

constexpr std::size_t AppKeyDigits = 8;
// Report picks a name by the value of the event, so these must stand in the order of AdEvent.
constexpr std::array EventNames{"opened", "closed",   "availability changed", "started",
                                "ended",  "rewarded", "show failed"};

bool IsWellFormedKey(const std::string& key) {
    return key.size() == AppKeyDigits &&
           std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

HouseAds::HouseAds(LocalWorld& world, std::function<void(bool)> pauseApplication)
    : _world(world), _pauseApplication(std::move(pauseApplication)) {}

// The key is looked at once, here, so Initialize has to come first: until then the key is empty
// and is refused.
void HouseAds::EnableDiagnostics() {
    if (!IsWellFormedKey(_appKey))
        Engine::Log::Error("The ad network refuses the app key: it is not 8 lower-case hexadecimal digits");
    _isVerbose = true;
}

bool HouseAds::IsRewardedVideoAvailable() const {
    return IsWellFormedKey(_appKey) && !_isShowing && _world.IsOnline();
}

void HouseAds::ShowRewardedVideo(const std::string& placement) {
    const Fault fault = _world.faults.For("ShowRewardedVideo");
    // A stall is tested first, so that it leaves the flag alone and a later call can still show a
    // video. The exchange then tests and sets the flag in one step.
    if (fault == Fault::Stall || std::exchange(_isShowing, true)) return;

    const auto finish = [=, this] {
        Report(AdEvent::Ended);
        // The detail is an amount and the placement: for a placement "shop" it reads "1 shop".
        Report(AdEvent::Rewarded, "1 " + placement);
        Report(AdEvent::Closed);
        Resume();
    };
    _world.mailbox.Post([=, this] {
        _pauseApplication(true);
        if (fault != Fault::None) {
            // A failed showing has paused the application already, so it has to go through Resume
            // as well.
            Report(AdEvent::ShowFailed, "509 There is no ad to show");
            return Resume();
        }
        Report(AdEvent::Opened);
        Report(AdEvent::Started);
        // The ending is posted rather than run here, so that even without a screen it comes in a
        // letter of its own.
        const auto finished = [=, this] { _world.mailbox.Post(finish); };
        screen ? screen(finished) : finished();
    });
}

void HouseAds::Report(AdEvent event, const std::string& detail) const {
    if (_isVerbose)
        Engine::Log::Info("House ad {}{}{}", EventNames.at(static_cast<std::size_t>(event)), detail.empty() ? "" : ": ",
                          detail);
    if (_listener) _listener(event, detail);
}

void HouseAds::Resume() {
    _isShowing = false;
    _pauseApplication(false);
}

}  // namespace Platform
