#pragma once

#include "engine/animation/Animator.h"
#include "screens/collection/patrons/PatronCard.h"

namespace Fizzwick2 {

/// A guest's card in the party's summary. It is unseen until it streaks in, in the colour of its rarity.
class PatronPartyResultItem : public Component {
public:
    void SetDrawResult(const PatronDrawResult& result, PatronRarity rarity);
    void Show() { _animator->SetTrigger("show"); }

private:
    Ref<PatronDrawItem> _card;
    Ref<Animator> _animator;
    Ref<Image> _whiteOverlay;
    Ref<Image> _trail;

    REFLECT(PatronPartyResultItem, Component, _card, _animator, _whiteOverlay, _trail);
};

}  // namespace Fizzwick2
