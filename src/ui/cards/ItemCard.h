#pragma once

#include <string>

#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

enum class ItemCardType { AvatarPortrait, Default };

/// A reward card whose amount counts up.
class BaseItemCard : public Component {
public:
    static constexpr float INCREMENT_TIME = 0.75f;
    static constexpr float INCREMENT_TIME_RECIPROCAL = 1.33f;

    ItemCardType CardType() const { return _cardType; }
    void SetCardType(ItemCardType type);
    void PlayCardSFX();
    void StartIncrementing(int target);
    bool IsIncrementing() const { return _incrementing.IsRunning(); }

protected:
    virtual void SetValueIncremented(int /*animatedValue*/) {}
    void OnDisable() override;

private:
    Routine Increment(int target);

    Ref<GameObject> _defaultRoot;  ///< Either may be absent.
    Ref<GameObject> _avatarRoot;
    ItemCardType _cardType = ItemCardType::Default;
    RoutineHandle _incrementing;

    REFLECT(BaseItemCard, Component, _defaultRoot, _avatarRoot, PlayCardSFX);
};

/// The card of a level-up reward: an icon with an amount, or an avatar.
class LevelUpItem : public BaseItemCard {
public:
    void SetAvatar(Asset<Sprite> sprite);
    /// The amount shows once CountUp is called.
    void SetReward(const IconSprite& icon, int amount);
    void CountUp();

private:
    void SetValueIncremented(int animatedValue) override { _text->SetText(std::to_string(animatedValue)); }

    Ref<Label> _text;
    Ref<IconImage> _iconImage;
    Ref<Image> _portrait;
    int _value = 0;

    REFLECT(LevelUpItem, BaseItemCard, _text, _iconImage, _portrait, CountUp);
};

}  // namespace Fizzwick2
