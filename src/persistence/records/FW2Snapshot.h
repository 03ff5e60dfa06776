/*
 * Holds up to three independent sets of earlier values: the player's resources and level, one
 * venue's level, and the item levels on a venue's map. Each sits in its own optional, so one can
 * be set, replaced or cleared without touching the others. A reader asks whether a snapshot is
 * there before it uses the values inside.
 */
#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "gamedata/common/LevelExpInfo.h"
#include "persistence/records/BaseSaveable.h"

namespace Fizzwick2 {

/// The player's resources and level before a change.
class FW2SnapshotPlayerInfo {
public:
    FW2SnapshotPlayerInfo() = default;
    FW2SnapshotPlayerInfo(int coins, int premium, int mana, LevelExpInfo levelInfo)
        : _lvc(coins), _lvp(premium), _lvm(mana), _lpe(levelInfo) {}

    int Coins() const { return _lvc; }
    int Premium() const { return _lvp; }
    int Mana() const { return _lvm; }
    LevelExpInfo LastPlayerEXP() const { return _lpe; }

private:
    int32_t _lvc = 0;
    int32_t _lvp = 0;
    int32_t _lvm = 0;
    LevelExpInfo _lpe;

    REFLECT_RECORD(FW2SnapshotPlayerInfo, _lvc, _lvp, _lvm, _lpe)
};

/// A venue's level before a change.
class FW2SnapshotVenueInfo {
public:
    FW2SnapshotVenueInfo() = default;
    // The venue id is narrowed to 16 bits, so it must lie between 0 and 65535.
    FW2SnapshotVenueInfo(int venueID, LevelExpInfo levelInfo) : lve(levelInfo), _vID(static_cast<uint16_t>(venueID)) {}

    int VenueID() const { return _vID; }
    LevelExpInfo LastVenueInfo() const { return lve; }

private:
    LevelExpInfo lve;
    uint16_t _vID = 0;

    REFLECT_RECORD(FW2SnapshotVenueInfo, lve, _vID)
};

/// The levels, by item key, of what the map shows of a venue before a change.
class FW2SnapshotVenueMapInfo {
public:
    // The default argument makes this the default constructor as well, and explicit keeps a plain
    // int from turning into a snapshot unnoticed.
    explicit FW2SnapshotVenueMapInfo(int venueID = 0) : _vID(static_cast<uint16_t>(venueID)) {}

    int VenueID() const { return _vID; }
    bool ContainsKey(const std::string& key) const { return _levelDict.contains(key); }
    // A key that was not recorded reads as level 0, the same as an entry stored with 0;
    // ContainsKey tells the two apart.
    int LevelForKey(const std::string& key) const { return ContainsKey(key) ? _levelDict.at(key) : 0; }
    // Adding a key again replaces its level. The level is cut to 16 bits without a clamp.
    void AddEntry(const std::string& key, int level) { _levelDict[key] = static_cast<uint16_t>(level); }

private:
    // Needs no initial value here, since the constructor sets it.
    uint16_t _vID;
    OrderedMap<std::string, uint16_t> _levelDict;

    REFLECT_RECORD(FW2SnapshotVenueMapInfo, _vID, _levelDict)
};

/// Values from just before a change, saved so that the screens can count up from them even after a restart.
class FW2Snapshot final : public BaseSaveable {
public:
    bool HasPlayerInfoSnapshot() const { return _lpi.has_value(); }
    // Returns a reference to the member, so a later SetLastPlayerInfo changes what the caller
    // sees. Copy it to keep the old values.
    const std::optional<FW2SnapshotPlayerInfo>& LastPlayerInfo() const { return _lpi; }
    // Replaces the whole snapshot; passing std::nullopt clears it, after which
    // HasPlayerInfoSnapshot is false.
    void SetLastPlayerInfo(std::optional<FW2SnapshotPlayerInfo> snapshot) { _lpi = snapshot; }

    bool HasVenueInfoSnapshot() const { return _lvi.has_value(); }
    const std::optional<FW2SnapshotVenueInfo>& LastVenueInfo() const { return _lvi; }
    void SetLastVenueInfo(std::optional<FW2SnapshotVenueInfo> snapshot) { _lvi = snapshot; }

    bool HasVenueMapInfoSnapshot() const { return _lvl.has_value(); }
    const std::optional<FW2SnapshotVenueMapInfo>& LastVenueMapInfo() const { return _lvl; }
    // Moved rather than copied, because this snapshot carries a map of strings.
    void SetLastVenueMapInfo(std::optional<FW2SnapshotVenueMapInfo> snapshot) { _lvl = std::move(snapshot); }

private:
    // All three start empty, so a new record reports no snapshots.
    std::optional<FW2SnapshotPlayerInfo> _lpi;
    std::optional<FW2SnapshotVenueInfo> _lvi;
    std::optional<FW2SnapshotVenueMapInfo> _lvl;

    REFLECT_RECORD(FW2Snapshot, _lpi, _lvi, _lvl)
};

}  // namespace Fizzwick2
