#pragma once

#include <chrono>
#include <filesystem>

namespace Testing {

/// Stands between SQLite and the disk while it lives, for the files whose paths begin with `prefix`, such as a database
/// and its journals. Their writes can be made slow, as on a disk that hangs, or fail, as on one that is full, and the
/// files can be kept from being written. Others pass through untouched. Only one lives at a time; its end lets any
/// write that it holds go on at once.
class FaultyDisk {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit FaultyDisk(const std::filesystem::path& prefix);
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    /// Every write from now on takes this long before it is made.
    void SlowWrites(Duration delay);
    /// Every write from now on fails for want of space, until `false`; so does one held up now, when it ends.
    void Fill(bool full);
    /// Every database opened from now on may only be read, as one that the game's user may not write.
    void Protect();
    /// Waits until a write is being held up, or the patience runs out.
    bool AwaitHeldWrite(Duration patience);
    /// Waits until no write is held up, or the patience runs out.
    static bool AwaitNoHeldWrite(Duration patience);
};

}  // namespace Testing
