#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"
#include "gamedata/levels/LevelConditions.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

struct VenueData;

/// One goal or rule of a level.
class PreGameItem : public Component {
public:
    void SetText(std::string text) { _text->SetText(std::move(text)); }
    void SetIcon(const IconSprite& icon) { _iconImage->SetIconSprite(icon, IconSpriteSize::XLSprite); }

private:
    Ref<Label> _text;
    Ref<IconImage> _iconImage;

    REFLECT(PreGameItem, Component, _text, _iconImage);
};

/// Names a level and lists what it asks for, before it begins and while it is paused.
class LevelBriefing : public Component {
public:
    void Describe(const VenueData& venue, const LevelConditions& conditions);

private:
    void AddRow(const Asset<Prefab>& rowTemplate, const IconSprite& icon, std::string text);

    Ref<Label> _titleText;
    Ref<Label> _levelText;
    Ref<Label> _goalText;
    Asset<Prefab> _goalTemplate;
    Asset<Prefab> _ruleTemplate;
    Ref<GameObject> _conditionRoot;

    REFLECT(LevelBriefing, Component, _titleText, _levelText, _goalText, _goalTemplate, _ruleTemplate, _conditionRoot);
};

}  // namespace Fizzwick2
