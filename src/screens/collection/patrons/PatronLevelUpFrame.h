#pragma once

#include "screens/collection/CelebrationFrame.h"
#include "screens/collection/patrons/PatronStatsItem.h"

namespace Fizzwick2 {

/// Celebrates the level that a patron has just reached, counting their stats up to it.
class PatronLevelUpFrame : public CelebrationFrame {
public:
    using BaseFrame::Show;
    virtual void Show(const PatronData& patronData);

    void AnimateStats() override;
    void DidPressBack() override;
    /// For developers: no button is wired to it.
    void DidPressLevelCheat();

protected:
    virtual void Cheer();
    int Level() const;

    std::vector<Ref<PatronStatsItem>> _items;

private:
    void Check() const override;
    Routine CountStatsUp();

    Ref<Label> _patronNameText;
    Ref<Label> _patronTagsText;
    Ref<ShieldIconImage> _shieldImage;
    Ref<PatronSkillItem> _skillItem;

    const PatronData* _patronData = nullptr;

    REFLECT(PatronLevelUpFrame, CelebrationFrame, _items, _patronNameText, _patronTagsText, _shieldImage, _skillItem,
            DidPressLevelCheat);
};

}  // namespace Fizzwick2
