/*
 * Shows a level by switching pips, glows and connectors on or off.
 */
#include "ui/bars/LevelChainGroup.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(LevelChainGroup);

void LevelChainGroup::SetLevel(int level, bool showGlow) {
    // Level 3 lights pips 0 to 2, the glow at 2 and connectors 0 and 1; level 0 turns everything
    // off.
    for (int i = 0; i < std::ssize(_icons); ++i) _icons[i]->Owner()->SetActive(i < level);
    for (int i = 0; i < std::ssize(_glows); ++i) _glows[i]->SetActive(showGlow && i == level - 1);
    for (int i = 0; i < std::ssize(_connector); ++i) _connector[i]->Owner()->SetActive(i + 1 < level);
}

void LevelChainGroup::SetSprite(const Asset<Sprite>& icon, const Asset<Sprite>& connector) {
    for (const Ref<Image>& image : _icons) image->SetSprite(icon);
    for (const Ref<Image>& image : _connector) image->SetSprite(connector);
}

}  // namespace Fizzwick2
