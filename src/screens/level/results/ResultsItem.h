#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "ui/cards/ItemCard.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A card of the results. It pops up a while after it first becomes active, and explains itself when pressed.
class ResultsItem : public BaseItemCard {
public:
    enum class ResultItemType { Check, Fail, Text };

    void SetImage(const IconSprite& icon) { _iconImage->SetIconSprite(icon, IconSpriteSize::XLSprite); }
    void SetPlate(Asset<Sprite> plate) { _plate->SetSprite(std::move(plate)); }
    void SetShowDelay(float seconds) { _showDelay = seconds; }
    void SetMode(ResultItemType type);

    /// What CountUp counts to.
    void SetValue(int value) { _value = value; }
    void SetTextColor(Color color) { _text->SetColor(color); }
    void CountUp();

    /// A row whose message is "0" is left out.
    void AddToolTip(std::string label, const IconSprite* icon = nullptr, std::string message = {},
                    std::optional<Color> color = {});
    void DidPressItem() { _bubble->OnShowTooltip(); }

private:
    void Start() override;
    void SetValueIncremented(int animatedValue) override { _text->SetText(std::to_string(animatedValue)); }

    Ref<IconImage> _iconImage;
    Ref<Image> _plate;
    Ref<Label> _text;
    Ref<TooltipBubble> _bubble;
    Ref<GameObject> _check;
    Ref<GameObject> _fail;
    Ref<Animator> _animator;

    float _showDelay = 0;
    int _value = 0;

    REFLECT(ResultsItem, BaseItemCard, _iconImage, _plate, _text, _bubble, _check, _fail, _animator, CountUp,
            DidPressItem);
};

}  // namespace Fizzwick2
