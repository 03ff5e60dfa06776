#pragma once

#include <string>

#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A named skill or statistic that explains itself in a bubble when pressed.
class StatsSkillItem : public Component {
public:
    void SetSkillInfo(const IconSprite& icon, std::string name, std::string description,
                      IconSpriteSize size = IconSpriteSize::AspectFit, float labelWidth = 0);
    /// An empty value hides the label.
    void SetSecondaryText(std::string value, Color color);
    void DidPressItem();

private:
    Ref<TooltipBubble> _bubble;
    Ref<Label> _titleText;
    Ref<Label> _valueText;  ///< May be absent.
    Ref<IconImage> _skillImage;

    REFLECT(StatsSkillItem, Component, _bubble, _titleText, _valueText, _skillImage, DidPressItem);
};

using WorkerSkillItem = StatsSkillItem;

}  // namespace Fizzwick2
