#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "gamedata/catalogue/IconType.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/frames/WindowUIRoot.h"

namespace Fizzwick2 {

/// How much of something the player has done.
class ProfileStatItem : public Component {
public:
    void SetData(std::string titleTerm, int currentValue, int totalValue, IconType icon);

private:
    Ref<IconImage> _image;
    Ref<Label> _statTitle;
    Ref<ProgressGroup> _progressGroup;

    REFLECT(ProfileStatItem, Component, _image, _statTitle, _progressGroup);
};

/// The player's portrait, name, level and wealth, and their progress in the first venue.
class ProfileUIRoot : public WindowUIRoot {
public:
    void DidPressEditName();
    void DidPressBack() override;

private:
    Routine InitializeRoutine() override;
    void LoadPlayerProfile();
    void LoadStats();

    Ref<GameObject> _profileStatsContainer;
    Asset<Prefab> _profileStatItemPrefab;
    Ref<Image> _portrait;
    Ref<Label> _playerName;
    Ref<LevelProgressGroup> _progressGroup;
    Ref<Label> _coinsText;
    Ref<Label> _premiumText;

    REFLECT(ProfileUIRoot, WindowUIRoot, _profileStatsContainer, _profileStatItemPrefab, _portrait, _playerName,
            _progressGroup, _coinsText, _premiumText, DidPressEditName);
};

}  // namespace Fizzwick2
