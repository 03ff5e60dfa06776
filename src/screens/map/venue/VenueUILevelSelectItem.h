#pragma once

#include <vector>

#include "screens/map/venue/VenueUIScrollItem.h"

namespace Fizzwick2 {

struct VenueData;

/// The cell of a level or a challenge.
class VenueUILevelSelectItem : public VenueUIScrollItem {
public:
    void SetLevelData(const VenueData& venue, int level);
    void DidPressScrollerItem() override;

private:
    Ref<Label> _levelText;
    Ref<Image> _levelImage;
    std::vector<Ref<GameObject>> _stars;
    Ref<GameObject> _nextMark;  ///< On the level that is next to play.

    int _venue = 0;
    int _level = 0;

    REFLECT(VenueUILevelSelectItem, VenueUIScrollItem, _levelText, _levelImage, _stars, _nextMark);
};

/// The row of the classic and endless modes.
class VenueUISpecialModesRow : public VenueUIScrollItem {
public:
    void SetSpecialData(const VenueData& venue);
    void DidPressClassicMode();
    void DidPressEndlessMode();

private:
    void Update() override;

    Ref<GameObject> _classicButton, _endlessButton;
    Ref<Label> _classicModeScore, _endlessModeScore;
    Ref<TooltipBubble> _endlessTooltip;  ///< Endless's own; the cell's bubble is classic's.

    const VenueData* _venue = nullptr;
    bool _endlessTooltipWasShown = false;

    REFLECT(VenueUISpecialModesRow, VenueUIScrollItem, _classicButton, _endlessButton, _classicModeScore,
            _endlessModeScore, _endlessTooltip, DidPressClassicMode, DidPressEndlessMode);
};

}  // namespace Fizzwick2
