#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "framework/Prelude.h"

namespace Common {

/// Moves the mixer between snapshots and remembers the one before, so that a passing layer can be switched off again.
class SnapshotSwitch {
public:
    SnapshotSwitch() = default;
    explicit SnapshotSwitch(std::vector<AudioMixerSnapshot> snapshots) : _snapshots(std::move(snapshots)) {}

    void Switch(const AudioMixerSnapshot& snapshot, float seconds);
    /// Goes back to the snapshot before, whether or not this one is current, and remembers this one in its place.
    void SwitchOff(const AudioMixerSnapshot& snapshot, float seconds);

private:
    static constexpr int None = -1;

    int IndexOf(const AudioMixerSnapshot& snapshot) const;
    void BlendTo(int index, float seconds);

    std::vector<AudioMixerSnapshot> _snapshots;
    int _previousSnapshotIndex = None;
    int _currentSnapshotIndex = None;
};

}  // namespace Common
