#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A portrait that can be marked as the chosen one.
class AvatarItem : public Component {
public:
    void SetAvatar(Asset<Sprite> sprite) { _image->SetSprite(std::move(sprite)); }
    void SetSelected(bool selected) { _selectedRoot->SetActive(selected); }

private:
    Ref<Image> _image;
    Ref<GameObject> _selectedRoot;

    REFLECT(AvatarItem, Component, _image, _selectedRoot);
};

/// A line of text behind a small picture.
class BulletItem : public Component {
public:
    void SetText(std::string text) { _text->SetText(std::move(text)); }
    void SetBullet(Asset<Sprite> sprite) { _bullet->SetSprite(std::move(sprite)); }

private:
    Ref<Image> _bullet;
    Ref<Label> _text;

    REFLECT(BulletItem, Component, _bullet, _text);
};

}  // namespace Fizzwick2
