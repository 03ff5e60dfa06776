/*
 * Declares the page that presents a single patron and sells their next level. Callers open it
 * through the Show overload that takes a patron; the private update methods then read the stored
 * patron and fetch their level afresh through LevelInfo, so no copy of the level can go stale.
 */
#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "screens/collection/patrons/PatronInfoItem.h"
#include "screens/collection/patrons/PatronStatsItem.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// All about one of the player's patrons, and the button that raises their level.
class PatronDetailsFrame : public SequenceFrame {
public:
    using BaseFrame::Show;
    // Without the using-declaration above, this overload would hide the inherited Show, which its
    // own body calls.
    void Show(const PatronData& patronData, bool playVoice);

    void DidPressUpgrade();
    void DidPressTokenIndicator();
    void DidPressBack() override;

private:
    void OnEnable() override;
    // Requires as many stat rows as there are stats to show, since they are paired by index.
    void Check() const override;

    void ShowIdentity();
    void UpdatePatronLevel();
    void UpdatePatronProgress();
    void SetUpgradeFree(bool free);
    Routine GiveTokens();
    PatronLevelInfo LevelInfo() const;

    Ref<Image> _backgroundFrame;
    Ref<Image> _rarityPlate;
    Ref<Label> _rarityText;
    Ref<Label> _patronName;
    Ref<Label> _patronTags;
    Ref<Label> _patronDescription;
    Ref<SkeletonGraphic> _spineGraphic;
    Ref<ShieldIconImage> _levelImage;
    std::vector<Ref<PatronStatsItem>> _items;
    Ref<PatronSkillItem> _skillItem;
    Ref<GameObject> _skillBG;  ///< Stands in for the ability row.
    Ref<ProgressGroup> _progressGroup;
    Ref<GameObject> _tokenIcon;  ///< Where gifted tokens fly.
    Ref<TooltipBubble> _levelBubble;
    LevelUpHint _levelUpHint;
    Ref<Image> _upgradeRoot;
    Asset<Sprite> _canAffordSprite;
    Asset<Sprite> _cantAffordSprite;
    Ref<Label> _upgradeCostTitle;
    Ref<Label> _upgradeCostText;
    Ref<GameObject> _freeIndicator;

    // Not owned, and null until Show is given a patron. The data must outlive its use here.
    const PatronData* _patronData = nullptr;
    // Waives the coin price, never the tokens.
    bool _overrideUpgradeCost = false;

    REFLECT(PatronDetailsFrame, SequenceFrame, _backgroundFrame, _rarityPlate, _rarityText, _patronName, _patronTags,
            _patronDescription, _spineGraphic, _levelImage, _items, _skillItem, _skillBG, _progressGroup, _tokenIcon,
            _levelBubble, _levelUpHint, _upgradeRoot, _canAffordSprite, _cantAffordSprite, _upgradeCostTitle,
            _upgradeCostText, _freeIndicator, DidPressUpgrade, DidPressTokenIndicator);
};

}  // namespace Fizzwick2
