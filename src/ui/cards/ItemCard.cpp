/*
 * Counts a card's amount up over time while a shared sound loops. LevelUpItem stores the amount in
 * SetReward, CountUp passes it to StartIncrementing, and the routine reports each step through the
 * virtual SetValueIncremented, which writes the label.
 */
#include "ui/cards/ItemCard.h"

#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(LevelUpItem);

void BaseItemCard::SetCardType(ItemCardType type) {
    _cardType = type;
    if (_defaultRoot) _defaultRoot->SetActive(type == ItemCardType::Default);
    if (_avatarRoot) _avatarRoot->SetActive(type == ItemCardType::AvatarPortrait);
}

void BaseItemCard::PlayCardSFX() {
    AudioManager::Get().PlaySFX(AudioId::ShowCard);
}

void BaseItemCard::StartIncrementing(int target) {
    if (!Owner()->IsActiveInHierarchy()) return SetValueIncremented(target);
    // Restarting a running count keeps the loop that already plays instead of starting it again.
    if (!IsIncrementing()) AudioManager::Get().PlaySharedLoop(AudioId::Increment);
    RestartRoutine(_incrementing, Increment(target));
}

Routine BaseItemCard::Increment(int target) {
    for (float elapsed = 0; elapsed < INCREMENT_TIME; elapsed += Time::Delta()) {
        // For a target of 10, 0.3 seconds in gives 0.3 * 1.33 * 10 = 3.99, shown as 3. The exact
        // target is set after the loop.
        SetValueIncremented(FloorToInt(Lerp(0.0f, static_cast<float>(target), elapsed * INCREMENT_TIME_RECIPROCAL)));
        co_await NextFrame();
    }
    SetValueIncremented(target);
    AudioManager::Get().StopSharedLoop(AudioId::Increment, false);
}

void BaseItemCard::OnDisable() {
    // A count cut short never reaches its own stop, so the sound ends here.
    AudioManager::Get().StopSharedLoop(AudioId::Increment, true);
}

void LevelUpItem::SetAvatar(Asset<Sprite> sprite) {
    SetCardType(ItemCardType::AvatarPortrait);
    _portrait->SetSprite(std::move(sprite));
    // Zero makes CountUp do nothing, so an avatar card never counts.
    _value = 0;
}

void LevelUpItem::SetReward(const IconSprite& icon, int amount) {
    SetCardType(ItemCardType::Default);
    _text->SetText({});
    _iconImage->SetIconSprite(icon, IconSpriteSize::XLSprite);
    _iconImage->SetRootSize(static_cast<float>(IconSprite::GetTargetSizeForSpriteMode(IconSpriteSize::XLSprite)));
    _value = amount;
}

void LevelUpItem::CountUp() {
    if (_value != 0) StartIncrementing(_value);
}

}  // namespace Fizzwick2
