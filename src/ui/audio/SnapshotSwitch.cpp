/*
 * Blends the mixer to one snapshot by giving it weight 1 and the rest 0, and keeps a history one
 * step deep.
 */
#include "ui/audio/SnapshotSwitch.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Common {

void SnapshotSwitch::Switch(const AudioMixerSnapshot& snapshot, float seconds) {
    _previousSnapshotIndex = _currentSnapshotIndex;
    BlendTo(IndexOf(snapshot), seconds);
}

void SnapshotSwitch::SwitchOff(const AudioMixerSnapshot& snapshot, float seconds) {
    // Still None after a first Switch, so going back takes a second.
    if (_previousSnapshotIndex == None)
        return Log::Error("Failed to switch off snapshot {}. Previous snapshot does not have an entry.", snapshot.name);
    // With previous 0 and this snapshot at 1, the mix goes to 0 and previous becomes 1.
    BlendTo(std::exchange(_previousSnapshotIndex, IndexOf(snapshot)), seconds);
}

int SnapshotSwitch::IndexOf(const AudioMixerSnapshot& snapshot) const {
    const auto found = std::ranges::find(_snapshots, snapshot.name, &AudioMixerSnapshot::name);
    return found == _snapshots.end() ? None : static_cast<int>(found - _snapshots.begin());
}

void SnapshotSwitch::BlendTo(int index, float seconds) {
    std::vector<float> weights(_snapshots.size());
    // For None all weights stay zero.
    if (index != None) weights[index] = 1;
    Runtime::Get<AudioMixer>().TransitionToSnapshots(_snapshots, weights, seconds);
    _currentSnapshotIndex = index;
}

}  // namespace Common
