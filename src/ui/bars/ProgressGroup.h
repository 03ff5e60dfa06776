#pragma once

#include <string>

#include "ui/bars/StretchBar.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// A bar with a text on it.
class ProgressGroup : public Component {
public:
    float Progress() const { return _progressBar->Progress(); }
    void SetProgress(float progress) { _progressBar->SetProgress(progress); }
    void SetProgress(float progress, std::string text);

private:
    Ref<StretchBar> _progressBar;
    Ref<Label> _barText;  ///< May be absent.

    REFLECT(ProgressGroup, Component, _progressBar, _barText);
};

/// With an icon beside the bar.
class IconSpriteProgressGroup : public ProgressGroup {
public:
    void SetImage(const IconSprite& icon, IconSpriteSize size = IconSpriteSize::AspectFit) {
        _image->SetIconSprite(icon, size);
    }

private:
    Ref<IconImage> _image;

    REFLECT(IconSpriteProgressGroup, ProgressGroup, _image);
};

/// With a level on a shield, which can be dressed for a rarity.
class LevelIconProgressGroup : public IconSpriteProgressGroup {
public:
    using ProgressGroup::SetProgress;
    void SetProgress(float progress, std::string text, std::string level);
    /// A null sprite changes nothing.
    void SetSprites(const Asset<Sprite>& stroke, const Asset<Sprite>& pattern);
    void SetBG(const Asset<Sprite>& sprite);

private:
    Ref<Label> _levelText;
    Ref<Image> _strokeImage;  ///< Each of the four may be absent.
    Ref<Image> _strokeMask;
    Ref<Image> _patternImage;
    Ref<Image> _bgImage;

    REFLECT(LevelIconProgressGroup, IconSpriteProgressGroup, _levelText, _strokeImage, _strokeMask, _patternImage,
            _bgImage);
};

/// With a level number on its emblem.
class LevelProgressGroup : public ProgressGroup {
public:
    using ProgressGroup::SetProgress;
    void SetProgress(int level, float progress, std::string text);

    Ref<GameObject> IconRoot() const { return _iconRoot; }

private:
    Ref<Label> _levelText;  ///< May be absent.
    Ref<GameObject> _iconRoot;

    REFLECT(LevelProgressGroup, ProgressGroup, _levelText, _iconRoot);
};

}  // namespace Fizzwick2
