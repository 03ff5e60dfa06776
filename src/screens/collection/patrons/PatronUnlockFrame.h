#pragma once

#include "screens/collection/patrons/PatronLevelUpFrame.h"

namespace Fizzwick2 {

/// Introduces a patron who was a level's reward. Its template is collection/patron_unlock.
class PatronUnlockFrame : public PatronLevelUpFrame {
public:
    using PatronLevelUpFrame::Show;
    void Show(const PatronData& patronData) override;
    void AnimateStats() override;

private:
    void Cheer() override;

    Ref<Label> _patronRarityText;

    REFLECT(PatronUnlockFrame, PatronLevelUpFrame, _patronRarityText);
};

}  // namespace Fizzwick2
