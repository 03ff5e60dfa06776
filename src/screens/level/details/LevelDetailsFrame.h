#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelScreenSignals.h"
#include "screens/level/details/LevelRulesPanel.h"
#include "screens/level/details/WorkerButton.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// What a level asks and gives, who will work it, and the button that starts it.
class LevelDetailsFrame : public BaseFrame {
public:
    void ShowDetails(int venueID, int levelIndex, LevelDetailsSource source);
    /// Reads the venue's choice of workers again, and with it the price of playing.
    void UpdateWorkers();
    /// Their save keys.
    std::vector<std::string> SelectedWorkers() const;

    void DidPressPlay();
    void DidPressUpgrades() { Publish(DidPressLevelDetailsUpgrades{_venueID, _upgradesToShow}); }
    void DidPressHome();
    void DidPressWorkersInfo() { ToggleTimed(*_workersTooltipBubble); }

private:
    void OnEnable() override;
    void ShowBanner(const LevelConditions& conditions);
    void ShowRecord(const LevelConditions& conditions);
    void SetHighscoreValue(double score);
    void ShowButtons();
    void PlaySteps();

    /// The window's frame, which looks different for each type of level.
    Ref<Image> _frameImage;
    Ref<LevelTitleBanner> _banner;
    Ref<LevelRulesPanel> _rules;
    std::vector<Ref<GameObject>> _levelStars;  ///< The lit ones, each over its socket.
    Ref<GameObject> _challengeStar;
    Ref<GameObject> _normalRoot;
    Ref<GameObject> _challengeRoot;
    Ref<GameObject> _highscoreRoot;
    Ref<Label> _highscoreText;
    std::vector<Ref<WorkerButton>> _workerButtons;
    Ref<TooltipBubble> _workersTooltipBubble;
    Ref<GameObject> _manaCostItem;
    Ref<Label> _manaCostText;
    Ref<GameObject> _homeButton;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _upgradesButton;
    Ref<GameObject> _upgradesBadge;

    int _venueID = 0;
    int _levelIndex = 0;
    int _totalManaCost = 0;
    LevelDetailsSource _windowSource{};
    UpgradesToShow _upgradesToShow = UpgradesToShow::None;
    std::vector<const WorkerData*> _selectedWorkers;
    bool _isLeaving = false;

    REFLECT(LevelDetailsFrame, BaseFrame, _frameImage, _banner, _rules, _levelStars, _challengeStar, _normalRoot,
            _challengeRoot, _highscoreRoot, _highscoreText, _workerButtons, _workersTooltipBubble, _manaCostItem,
            _manaCostText, _homeButton, _closeButton, _upgradesButton, _upgradesBadge, DidPressPlay, DidPressUpgrades,
            DidPressHome, DidPressWorkersInfo);
};

}  // namespace Fizzwick2
