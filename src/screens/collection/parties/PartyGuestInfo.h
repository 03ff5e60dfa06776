#pragma once

#include "engine/animation/Animator.h"
#include "screens/collection/RewardBurst.h"
#include "screens/collection/patrons/TokenTally.h"
#include "ui/audio/IncrementingAudio.h"
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

/// The panels around a revealed guest: who they are above, and below either their tokens or word that they are new.
class PartyGuestInfo : public Component {
public:
    void Show(const PatronDrawResult& result);
    void Hide();

private:
    Routine CountUp(TokenTally tally);
    void ShowProgress(const PatronProgress& progress) { _tokenBar->SetProgress(progress.progress, progress.text); }

    Ref<GameObject> _topInfo;
    Ref<Label> _nameText;
    Ref<Label> _classText;
    OrderedMap<PatronRarity, Ref<GameObject>> _banners;
    Ref<ShieldIconImage> _levelShield;
    Ref<GameObject> _unlockedInfo;
    Ref<Animator> _bottomInfo;  ///< Its trigger "countup" marks a bar that has filled.
    Ref<ProgressGroup> _tokenBar;
    Ref<Label> _tokenIncreaseText;
    Ref<RewardBurst> _tokens;
    Ref<GameObject> _tokenSource;
    Ref<GameObject> _tokenDestination;
    Ref<IncrementingAudio> _tokenSound;

    REFLECT(PartyGuestInfo, Component, _topInfo, _nameText, _classText, _banners, _levelShield, _unlockedInfo,
            _bottomInfo, _tokenBar, _tokenIncreaseText, _tokens, _tokenSource, _tokenDestination, _tokenSound);
};

}  // namespace Fizzwick2
