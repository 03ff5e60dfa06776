/*
 * Declares the quest cell, which borrows its quest data and reads the quest's state from the stats
 * whenever it needs it.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "gamedata/quests/QuestTypes.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "screens/map/shop/AmountTag.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/scroller/QuillScrollerItem.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {

struct VenueQuestData;

/// The cell of a venue quest.
class VenueUIQuestItem : public QuillScrollerItem {
public:
    // Call this before anything else, and again whenever the quest's state may have changed.
    void LoadQuestData(int venueID, const VenueQuestData& quest);
    /// Claims a completed quest.
    void DidPressScrollerItem() override;

private:
    QuestStatus Status() const;
    // Redraws the parts that depend on the state, using the venue and quest last loaded.
    void UpdateQuestStatus();

    // Needs a sprite for each quest type that may be loaded.
    OrderedMap<QuestType, Asset<Sprite>> _medals;
    Ref<Image> _medal;  ///< Faded until the quest is claimed.
    Ref<Label> _titleText, _descriptionText, _bestText;
    Ref<GameObject> _unclaimedRoot, _claimedRoot;
    Ref<ProgressGroup> _progressGroup;
    Ref<QuillButton> _buttonReference;
    Ref<AmountTag> _coins, _gems, _mana, _xp, _pp;
    Ref<TutorialMaterialSwitcher> _focus;

    int _venueID = 0;
    // Not owned; null until LoadQuestData.
    const VenueQuestData* _questData = nullptr;

    REFLECT(VenueUIQuestItem, QuillScrollerItem, _medals, _medal, _titleText, _descriptionText, _bestText,
            _unclaimedRoot, _claimedRoot, _progressGroup, _buttonReference, _coins, _gems, _mana, _xp, _pp, _focus);
};

}  // namespace Fizzwick2
