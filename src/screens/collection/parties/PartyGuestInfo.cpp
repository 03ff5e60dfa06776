/*
 * Fills the panels around a revealed guest and animates the tokens they bring. Show clears the
 * last guest through Hide, writes name, class, banner and level, then either shows the unlocked
 * panel and ends, or starts CountUp for a guest already known. CountUp sends token icons to the
 * bar and fills it once they arrive.
 */
#include "screens/collection/parties/PartyGuestInfo.h"

#include "engine/core/Format.h"
#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "gamedata/catalogue/GameDataController.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr int FewestTokens = 4;
constexpr int MostTokens = 15;

}  // namespace

REGISTER_COMPONENT(PartyGuestInfo);

void PartyGuestInfo::Show(const PatronDrawResult& result) {
    const PatronData& patron = PatronDataController::Get().GetPatronDataForSaveKey(result.key);
    const TokenTally tally(result);
    Hide();
    _topInfo->SetActive(true);
    _nameText->SetTerm(patron.PatronShortName());
    _classText->SetText(Translate(patron.patronClass, patron.patronGender));
    for (const auto& [rarity, banner] : _banners) banner->SetActive(rarity == patron.rarity);
    _levelShield->SetIconSprite(std::to_string(tally.Level()),
                                GameDataController::Get().IconSpriteForPatronLevel(tally.Level()));
    if (result.type != PatronDrawType::KnownPatrons) return _unlockedInfo->SetActive(true);

    _bottomInfo->Owner()->SetActive(true);
    _tokenIncreaseText->SetText(Format("+{0}", result.tokens));
    StartRoutine(CountUp(tally));
}

void PartyGuestInfo::Hide() {
    // Stopping CountUp midway skips its own last lines, so the icons and the looping-in-progress
    // sound have to be ended here.
    StopAllRoutines();
    _tokens->Clear();
    _tokenSound->Stop();
    _topInfo->SetActive(false);
    _bottomInfo->Owner()->SetActive(false);
    _unlockedInfo->SetActive(false);
}

Routine PartyGuestInfo::CountUp(TokenTally tally) {
    ShowProgress(tally.At(0));
    AudioManager::Get().PlaySFX(AudioId::BurstMagical);
    AudioManager::Get().PlaySFXDelayed(AudioId::BurstToken, Constants::BURST_UNIQUE_DELAY);
    // The icons only suggest the gain: 2 tokens send 4 icons, 9 send 9 and 40 send 15. The exact
    // number stands in _tokenIncreaseText.
    _tokens->Spawn(std::clamp(tally.Gain(), FewestTokens, MostTokens), _tokenSource->Position());
    co_await _tokens->Launch(_tokenDestination->Position());

    _tokenSound->Play();
    co_await Lerper::Lerping(this, _tokens->LaunchSeconds(), Curve::Linear,
                             [&](float share) { ShowProgress(tally.At(share)); });
    _tokenSound->Stop();
    if (tally.At(1).progress >= 1) _bottomInfo->SetTrigger("countup");
}

}  // namespace Fizzwick2
