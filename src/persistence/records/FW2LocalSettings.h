/*
 * Keeps a player's switches, volumes and language choice, each in its own field behind a getter
 * and a setter. The setters store what they are given and leave the other fields alone, so keeping
 * a value in range is up to the caller.
 */
#pragma once

#include "persistence/records/BaseSaveable.h"

namespace Fizzwick2 {

/// The player's settings. They belong to this device and are not uploaded.
class FW2LocalSettings final : public BaseSaveable {
public:
    // Only 1 reads as on; a stored byte of 2 would count as off, like 0. The setter converts from
    // bool, so it writes just 0 or 1.
    bool OfferRewardedAds() const { return _ora == 1; }
    void SetOfferRewardedAds(bool offer) { _ora = offer; }
    bool BatterySaver() const { return _bs == 1; }
    void SetBatterySaver(bool enabled) { _bs = enabled; }
    bool UseNotifications() const { return _un == 1; }
    void SetUseNotifications(bool use) { _un = use; }

    /// Volumes run from 0 to 100.
    uint16_t BGLevel() const { return _bgVol; }
    // Stored without a clamp: 150 would come back from BGLevel as 150.
    void SetBGLevel(uint16_t volume) { _bgVol = volume; }
    uint16_t SFXLevel() const { return _sfxVol; }
    void SetSFXLevel(uint16_t volume) { _sfxVol = volume; }
    uint16_t DialogLevel() const { return _diaVol; }
    void SetDialogLevel(uint16_t volume) { _diaVol = volume; }
    // The switch is separate from the volume, so turning music off and on again keeps the level in
    // _bgVol.
    bool BGMEnabled() const { return _bgmEnabled; }
    void SetBGMEnabled(bool enabled) { _bgmEnabled = enabled; }
    bool SFXEnabled() const { return _sfxEnabled; }
    void SetSFXEnabled(bool enabled) { _sfxEnabled = enabled; }
    bool DialogEnabled() const { return _dialogEnabled; }
    void SetDialogEnabled(bool enabled) { _dialogEnabled = enabled; }

    bool ColorBlindEnabled() const { return _blm; }
    void SetColorBlindEnabled(bool enabled) { _blm = enabled; }
    /// A language code; empty for the device's language.
    const std::string& LanguageSelected() const { return _ls; }
    void SetLanguageSelected(std::string code) { _ls = std::move(code); }

private:
    // A new record offers rewarded ads and uses notifications, with the battery saver off.
    uint8_t _ora = 1;
    uint8_t _bs = 0;
    uint8_t _un = 1;
    uint16_t _bgVol = 100;
    bool _bgmEnabled = true;
    uint16_t _sfxVol = 100;
    bool _sfxEnabled = true;
    uint16_t _diaVol = 100;
    bool _dialogEnabled = true;
    bool _blm = false;
    std::string _ls;

    REFLECT_RECORD(FW2LocalSettings, _ora, _bs, _un, _bgVol, _bgmEnabled, _sfxVol, _sfxEnabled, _diaVol, _dialogEnabled,
                   _blm, _ls)
};

}  // namespace Fizzwick2
