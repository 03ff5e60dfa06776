#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/frames/PopupFrame.h"

namespace Fizzwick2 {

/// A popup of the need-more screen, all of which close together.
class NeedMoreFrame : public PopupFrame {
public:
    void DidPressBack() override;

    REFLECT(NeedMoreFrame, PopupFrame);
};

/// Sells the missing coins for gems.
class NeedMoreCoinsFrame : public NeedMoreFrame {
public:
    using NeedMoreFrame::Show;
    void Show(int coins);
    void DidPressGet();

private:
    Ref<Label> _coinCount;
    Ref<Label> _gemCount;
    int _coinsNeeded = 0;

    REFLECT(NeedMoreCoinsFrame, NeedMoreFrame, _coinCount, _gemCount, DidPressGet);
};

/// Points the way to the market.
class NeedMoreGemsFrame : public NeedMoreFrame {
public:
    void DidPressGet();

    REFLECT(NeedMoreGemsFrame, NeedMoreFrame, DidPressGet);
};

/// Offers some mana for a video, or a full refill for gems. Its screen grants them.
class NeedMoreManaFrame : public NeedMoreFrame {
public:
    using NeedMoreFrame::Show;
    void Show(int manaRequired);
    void DidPressFreeRefill();
    void DidPressGemRefill();

private:
    Ref<Label> _missingText;
    Ref<Label> _freeManaCount;
    Ref<Label> _paidManaCount;
    Ref<Label> _paidGemsCost;
    Ref<Button> _freeButton;
    Ref<Button> _paidButton;
    int _manaFromAd = 0;
    int _manaFromGems = 0;

    REFLECT(NeedMoreManaFrame, NeedMoreFrame, _missingText, _freeManaCount, _paidManaCount, _paidGemsCost, _freeButton,
            _paidButton, DidPressFreeRefill, DidPressGemRefill);
};

/// Says why a video brought no reward.
class AdNoticeFrame : public NeedMoreFrame {
public:
    /// Resolves when the player dismisses the notice, or it is hidden. Hiding it is then up to the caller.
    Promise ShowDeferred();
    void DidPressBack() override { _deferred.Resolve(); }

private:
    void OnDisable() override;

    Deferred _deferred;

    REFLECT(AdNoticeFrame, NeedMoreFrame);
};

using NoAvailableAdsFrame = AdNoticeFrame;
using FailedAdsFrame = AdNoticeFrame;

/// Explains that videos need the storage permission. One of its buttons must be pressed.
class PermissionAdsFrame : public AdNoticeFrame {
public:
    /// `showSettings` is for a player who has refused for good.
    Promise ShowDeferred(bool showSettings);
    void DidPressOk();
    void DidPressIgnore() { DidPressBack(); }
    void DidPressSettings();
    bool TryCloseWindow() override { return true; }

private:
    Ref<GameObject> _askRoot;
    Ref<GameObject> _settingsRoot;

    REFLECT(PermissionAdsFrame, AdNoticeFrame, _askRoot, _settingsRoot, DidPressOk, DidPressIgnore, DidPressSettings);
};

}  // namespace Fizzwick2
