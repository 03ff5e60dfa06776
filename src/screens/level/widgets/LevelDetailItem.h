#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/icons/IconImage.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// Hides a shown bubble, and shows a hidden one for a few seconds.
void ToggleBriefly(TooltipBubble& bubble);

/// An icon with a figure, which may explain itself when pressed.
class LevelDetailItem : public Component {
public:
    /// An empty text is hidden, and an empty tooltip is none.
    void SetDetail(const IconSprite& icon, std::string text, std::string tooltip = {});
    void SetText(std::string text);
    void SetTextColor(Color color) { _text->SetColor(color); }

    /// Adds a copy of a row's template to the tooltip, for the caller to fill.
    template <class Row>
    Ref<Row> AddTooltipRow(const Asset<Prefab>& rowTemplate) {
        const auto row = Instantiate<Row>(rowTemplate);
        _tooltipBubble->AddTooltipObject(row->Owner());
        return row;
    }

    /// Switched off, presses reach whatever is behind it.
    void SetInteractable(bool interactable) { _button->SetEnabled(interactable); }
    void DidPressItem();

private:
    Ref<IconImage> _iconImage;
    Ref<Label> _text;
    Ref<TooltipBubble> _tooltipBubble;  ///< This and the button may be absent.
    Ref<Button> _button;

    REFLECT(LevelDetailItem, Component, _iconImage, _text, _tooltipBubble, _button, DidPressItem);
};

/// A detail that glows while a furnishing improves it.
class GlowDetailItem : public LevelDetailItem {
public:
    void SetGlow(bool glows);

private:
    Ref<GameObject> _glowRoot;
    Color _normalColor;
    Color _glowColor;

    REFLECT(GlowDetailItem, LevelDetailItem, _glowRoot, _normalColor, _glowColor);
};

}  // namespace Fizzwick2
