#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Common {

/// Lets an animation event, `Switch(2)`, pick the sprite of the renderer on its object.
class EventSpriteSwitcher : public Component {
    void Switch(int spriteIndex) {
        if (spriteIndex < 0 || spriteIndex >= std::ssize(_sprites)) {
            return Log::Error("{} has no sprite {}", Owner()->Path(), spriteIndex);
        }
        GetComponent<SpriteRenderer>()->SetSprite(_sprites[spriteIndex]);
    }

    std::vector<Asset<Sprite>> _sprites;

    REFLECT(EventSpriteSwitcher, Component, _sprites, Switch);
};

REGISTER_COMPONENT(EventSpriteSwitcher);

}  // namespace Common
