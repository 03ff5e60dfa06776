/*
 * Passes progress, texts and sprites on to the parts of several kinds of bar. The longer overloads
 * set their own part and leave the rest to the shorter ones.
 */
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

namespace {

// Skips an absent image as well as a null sprite, so callers need not test either.
void Dress(const Ref<Image>& image, const Asset<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

REGISTER_COMPONENT(ProgressGroup);
REGISTER_COMPONENT(IconSpriteProgressGroup);
REGISTER_COMPONENT(LevelIconProgressGroup);
REGISTER_COMPONENT(LevelProgressGroup);

void ProgressGroup::SetProgress(float progress, std::string text) {
    SetProgress(progress);
    if (_barText) _barText->SetText(std::move(text));
}

void LevelIconProgressGroup::SetProgress(float progress, std::string text, std::string level) {
    SetProgress(progress, std::move(text));
    _levelText->SetText(std::move(level));
}

void LevelIconProgressGroup::SetSprites(const Asset<Sprite>& stroke, const Asset<Sprite>& pattern) {
    // Image and mask get the same sprite, so that their shapes agree.
    Dress(_strokeImage, stroke);
    Dress(_strokeMask, stroke);
    Dress(_patternImage, pattern);
}

void LevelIconProgressGroup::SetBG(const Asset<Sprite>& sprite) {
    Dress(_bgImage, sprite);
}

void LevelProgressGroup::SetProgress(int level, float progress, std::string text) {
    // The label is optional here, whereas LevelIconProgressGroup requires its own.
    if (_levelText) _levelText->SetText(std::to_string(level));
    SetProgress(progress, std::move(text));
}

}  // namespace Fizzwick2
