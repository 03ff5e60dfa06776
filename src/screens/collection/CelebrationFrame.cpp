/*
 * Starts the figure and the stinger, after which the show animation's events bring on the confetti
 * and the banner. Closing takes the same path as the continue button, so a wired host callback
 * goes before the plain back press.
 */
#include "screens/collection/CelebrationFrame.h"

#include "screens/collection/CastDisplay.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

const Vec2 BackgroundDrift{0.125f, 0};

}  // namespace

void CelebrationFrame::Celebrate(const SpineAssetKey& figure, std::string_view animation) {
    Hide();  // So that the next in a queue gets the whole animation too.
    Show();
    TakeBackKey();
    ShowFigure(*_spineGraphic, figure, animation);
    AudioManager::Get().PlayStingerBGM(AudioId::StingerPatronUp);
}

void CelebrationFrame::SpawnConfettiVFX() {
    AudioManager::Get().PlayLongSFX(AudioId::Cheer);
    _confettiVFX->Play();
    _scrollingBG->StartScroll(BackgroundDrift);
}

void CelebrationFrame::SpawnBannerVFX() {
    AudioManager::Get().PlaySFX(AudioId::Magical);
    _bannerVFX->Play();
}

void CelebrationFrame::DidPressContinue() {
    _onContinue.IsEmpty() ? DidPressBack() : _onContinue();
}

bool CelebrationFrame::TryCloseWindow() {
    // Until the animation is done, or once hiding has begun, the request does nothing, yet still
    // returns true.
    if (_doneAnimating && !IsHiding()) DidPressContinue();
    return true;
}

}  // namespace Fizzwick2
