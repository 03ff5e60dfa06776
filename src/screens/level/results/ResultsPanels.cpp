/*
 * Plays the middle part of the results. After a win, animation events either flip the earned stars
 * or continue directly, and both ways end in Continue, which triggers the animator and the
 * workers' progress. After a loss there is only a graphic to fade in. Both panels hand over to
 * ResultsFrame::ContinueAnimation through ShowCards.
 */
#include "screens/level/results/ResultsPanels.h"

#include <array>

#include "framework/motion/Lerper.h"
#include "screens/level/results/ResultsFrame.h"
#include "screens/level/results/WorkerResultsContainer.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

// These three arrays are indexed by star slot, left to right in offset, so a fourth star would
// make at() throw.
constexpr std::array StarSounds{AudioId::Star1, AudioId::Star2, AudioId::Star3};
constexpr std::array StarVFXAngles{15.0f, 0.0f, -15.0f};
constexpr std::array StarVFXOffsets{-0.5f, 0.0f, 0.5f};
constexpr float StarGap = 0.5f;
constexpr float JumpTime = 0.666f;
constexpr Vec2 JumpScale{2, 2};
constexpr float ApplauseSeconds = 1;
constexpr float GraphicFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ResultsSuccessPanel);
REGISTER_COMPONENT(ResultsFailPanel);

void ResultsSuccessPanel::Initialize(const ResultsStartSignal& results) {
    _header->LoadLevelValues(results);
    for (const auto& [worker, sequence] : results.snapshotSequenceDict) _workerContainer->AddWorker(*worker, sequence);
}

int ResultsSuccessPanel::EarnedStars() const {
    return static_cast<int>(
        std::ranges::count_if(_header->Stars(), [](const auto& star) { return star->DidAchieve(); }));
}

Routine ResultsSuccessPanel::FlippingStars() {
    // AutoContinue handles this case. The two conditions exclude each other, so Continue runs once
    // even if both events fire. It also ensures that lastFlip is set below.
    if (EarnedStars() == 0) co_return;
    RoutineHandle lastFlip;
    for (int i = 0; i < std::ssize(_header->Stars()); ++i) {
        if (!_header->Stars()[i]->DidAchieve()) continue;
        lastFlip = StartRoutine(Flipping(i));
        // A flip's scaling takes 0.666 seconds, longer than this gap, so neighbours overlap. Three
        // stars start at about 0, 0.5 and 1 second.
        co_await Seconds(StarGap);
    }
    // The gap after the last star is shorter than its flip, so this waits for it to land before
    // any confetti.
    co_await lastFlip;
    if (EarnedStars() == std::ssize(_header->Stars())) SpawnConfetti();
    co_await Seconds(ApplauseSeconds);
    Continue();
}

Routine ResultsSuccessPanel::Flipping(int index) {
    // The slot, not the order of flipping, picks sound, angle and offset, so a lone middle star
    // uses index 1.
    const Ref<ResultsStar> star = _header->Stars()[index];
    star->Flip();
    const Ref<GameObject> burst = Instantiate(_starVFX, Owner());
    burst->SetPosition(star->Owner()->Position() + Vec2(StarVFXOffsets.at(index), 0));
    burst->SetLocalRotation(StarVFXAngles.at(index));
    AudioManager::Get().PlaySFX(StarSounds.at(index));
    // Half the time grows the star to double size and half brings it back, so it ends at scale 1.
    co_await Lerper::LerpingScale(star->Owner(), Vec2(1), JumpScale, JumpTime / 2, Curve::EaseOutExp);
    co_await Lerper::LerpingScale(star->Owner(), JumpScale, Vec2(1), JumpTime / 2, Curve::EaseInExp);
}

void ResultsSuccessPanel::SpawnConfetti() {
    AudioManager::Get().PlaySFX(AudioId::StarBurstFinal);
    _lingeringConfettiVFX->SetActive(true);
    _confettiVFX->Play();
}

void ResultsSuccessPanel::AutoContinue() {
    if (EarnedStars() == 0) Continue();
}

void ResultsSuccessPanel::Continue() {
    _animator->SetTrigger("continue");
    StartRoutine(_workerContainer->ShowingProgress());
}

void ResultsSuccessPanel::ShowCards() {
    _resultsFrame->ContinueAnimation();
}

void ResultsFailPanel::ShowGraphic() {
    StartRoutine(Lerper::LerpingColor(_graphic, Lerper::whiteClear, Color::White(), GraphicFadeSeconds));
}

void ResultsFailPanel::ShowCards() {
    _resultsFrame->ContinueAnimation();
}

}  // namespace Fizzwick2
