#pragma once

#include "engine/animation/Animator.h"
#include "screens/collection/patrons/PatronCard.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/scroller/QuillScrollerItem.h"
#include "ui/tooltips/TooltipBubble.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {

/// What stands beside a token bar: a token, or once there are enough an arrow, which leaps if the coins are there too.
struct LevelUpHint {
    Ref<GameObject> patronIcon;
    Ref<Animator> arrowAnimator;
    Ref<Animator> glintAnimator;

    void Show(const PatronData& patron) const;

    REFLECT_RECORD(LevelUpHint, patronIcon, arrowAnimator, glintAnimator);
};

/// A patron's cell in a grid. Pressing it opens their details, or tells how to meet one who is locked.
class PatronInfoItem : public QuillScrollerItem {
public:
    void SetPatronData(const PatronData& patron);
    void DidPressButton();

    Ref<GameObject> ButtonRoot() const { return _buttonReference->Owner(); }

private:
    void OnEnable() override;
    void SetPatronEarned(bool earned);
    void SetPatronLockCondition(const PatronLockCondition& condition, bool rewardCompleted);

    Ref<PatronCard> _card;
    Ref<ProgressGroup> _progressGroup;
    LevelUpHint _levelUpHint;
    Ref<ShieldIconImage> _shieldIcon;
    Ref<GameObject> _newRoot;
    Ref<GameObject> _lockText;     ///< The mark of those whom parties bring.
    Ref<GameObject> _lockedImage;  ///< The mark of those whom a level brings.
    Ref<TooltipBubble> _bubble;
    Ref<QuillButton> _buttonReference;

    const PatronData* _patron = nullptr;
    bool _isEarned = false;

    REFLECT(PatronInfoItem, QuillScrollerItem, _card, _progressGroup, _levelUpHint, _shieldIcon, _newRoot, _lockText,
            _lockedImage, _bubble, _buttonReference, DidPressButton);
};

}  // namespace Fizzwick2
