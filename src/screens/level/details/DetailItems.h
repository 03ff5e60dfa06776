#pragma once

#include <string>
#include <vector>

#include "engine/ui/layout/LayoutElement.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// Hides a shown bubble, and shows a hidden one for a few seconds.
void ToggleTimed(TooltipBubble& bubble);

/// An icon with an optional text, which explains itself when pressed.
class LevelDetailItem : public Component {
public:
    /// An empty text is hidden, and an item without a tooltip ignores presses.
    void SetDetail(const IconSprite& icon, std::string text = {}, std::string tooltip = {}, float labelWidth = 0);
    void SetText(std::string text);
    void AddTooltipObjects(const std::vector<Ref<GameObject>>& rows);
    void DidPressItem();

protected:
    Ref<Label> _text;

private:
    Ref<IconImage> _iconImage;
    Ref<TooltipBubble> _tooltipBubble;  ///< May be absent.

    REFLECT(LevelDetailItem, Component, _iconImage, _text, _tooltipBubble, DidPressItem);
};

/// An item that lights up when a furnishing has improved its value.
class GlowDetailItem : public LevelDetailItem {
public:
    void SetGlow(bool isGlowing);

private:
    Ref<GameObject> _glowRoot;
    Color _normalColor;
    Color _glowColor;

    REFLECT(GlowDetailItem, LevelDetailItem, _glowRoot, _normalColor, _glowColor);
};

/// One column of a level's rules, under its heading.
class GoalGroupItem : public Component {
public:
    void Show(std::string heading, float width);
    void OnGoalPress();

    Ref<GameObject> groupRoot;
    bool shouldShowTooltip = false;

private:
    Ref<Label> _label;
    Ref<LayoutElement> _layoutElement;
    Ref<TooltipBubble> _bubble;

    REFLECT(GoalGroupItem, Component, groupRoot, _label, _layoutElement, _bubble, OnGoalPress);
};

/// The ribbon that names a level and its venue.
class LevelTitleBanner : public Component {
public:
    void DidPressInfo() { _bubble->OnShowTooltip(); }

    std::vector<Ref<Image>> bannerSprites;
    Ref<Label> title;
    Ref<Label> subtitle;
    Ref<GameObject> infoButton;

private:
    Ref<TooltipBubble> _bubble;

    REFLECT(LevelTitleBanner, Component, bannerSprites, title, subtitle, infoButton, _bubble, DidPressInfo);
};

}  // namespace Fizzwick2
