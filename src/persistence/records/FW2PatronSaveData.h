/*
 * Holds one patron's key, level, tokens and two flags, with the level and tokens clamped on their
 * way in.
 */
#pragma once

#include "gamedata/Constants.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/records/SavedLists.h"

namespace Fizzwick2 {

/// The progress of one patron.
class FW2PatronSaveData final : public BaseSaveable {
public:
    const std::string& SaveKey() const { return _key; }
    void SetSaveKey(std::string key) { _key = std::move(key); }
    /// 0 while the patron is locked.
    uint16_t Level() const { return _lvl; }
    // The parameter is wider than the field so that the clamp sees the real number; a bare cast to
    // 16 bits would turn 70000 into 4464.
    void SetLevel(int64_t level) { _lvl = ClampTo16Bits(level, Constants::MAX_PATRON_LEVEL); }
    uint16_t TokenCount() const { return _tkns; }
    void SetTokenCount(int64_t tokens) { _tkns = ClampTo16Bits(tokens); }
    /// Whether a patron party may draw this patron.
    bool Gachable() const { return _igch == 1; }
    void SetGachable(bool gachable) { _igch = gachable; }
    bool IsSeen() const { return _is == 1; }
    void SetIsSeen(bool seen) { _is = seen; }

    // Sends the loaded level through the setter again, which brings one above MAX_PATRON_LEVEL
    // back into range.
    void OnPostDeserialize() override { SetLevel(_lvl); }

private:
    std::string _key;
    uint16_t _lvl = 0;
    uint16_t _tkns = 0;
    uint8_t _igch = 0;
    uint8_t _is = 0;

    REFLECT_RECORD(FW2PatronSaveData, _key, _lvl, _tkns, _igch, _is)
};

}  // namespace Fizzwick2
