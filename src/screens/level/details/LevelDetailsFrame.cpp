/*
 * Fills the window for one level and turns a press on play into a started game. ShowDetails stores
 * the venue, level and source that the other methods read, then fills the banner, record, rules
 * and worker buttons. UpdateWorkers rebuilds the crew and its price, and has to run before
 * playing, since the mana check, the payment and the equipping use what it stored. Playing and
 * going home share one flag, so whichever comes first shuts out the other.
 */
#include "screens/level/details/LevelDetailsFrame.h"

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialHooks.h"
#include "level/LevelSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/level/Catalogue.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

const VenueData& VenueOf(int venueID) {
    return Expect(VenueDataController::Get().VenueDataForIndex(venueID), "venue");
}

}  // namespace

REGISTER_COMPONENT(LevelDetailsFrame);

void LevelDetailsFrame::OnEnable() {
    BaseFrame::OnEnable();
    ReceiveWhileEnabled<ForcePlayGame>([this] {
        // The choice of workers is read afresh, so a forced start pays for and equips the current
        // one. It still has to pass the mana check.
        UpdateWorkers();
        DidPressPlay();
    });
}

void LevelDetailsFrame::ShowDetails(int venueID, int levelIndex, LevelDetailsSource source) {
    _venueID = venueID;
    _levelIndex = levelIndex;
    _windowSource = source;
    const auto& venues = VenueDataController::Get();
    const LevelConditions conditions = venues.GetLevelConditionsForLevel(venueID, levelIndex);
    ShowBanner(conditions);
    ShowRecord(conditions);
    // Both calls append rows and remove none, so a window is meant to show a single level.
    _rules->AddModifiers(conditions);
    _rules->AddConditions(venueID, conditions);

    const int slots = WorkerSlotsOf(venueID);
    // With 2 slots and 3 buttons, the first two unlock and the third stays locked. UpdateWorkers
    // comes afterwards because the look of an empty button depends on its lock.
    for (int slot = 0; const Ref<WorkerButton>& button : _workerButtons) {
        button->UnlockButton(slot++ < slots);
        button->SetTooltipText(slots);
    }
    UpdateWorkers();
    ShowButtons();
    Show();
}

void LevelDetailsFrame::ShowBanner(const LevelConditions& conditions) {
    const auto& type = LookOf(conditions.levelType);
    _banner->title->SetText(Translate(VenueOf(_venueID).venueName));
    _banner->subtitle->SetText(LevelText(conditions, &LevelTypeStrings::levelKey));
    _banner->infoButton->SetActive(conditions.levelType == LevelType::Endless);
    _frameImage->SetSprite(type.detailsFrameSprite);
    for (const Ref<Image>& image : _banner->bannerSprites) image->SetSprite(type.detailsBannerSprite);
}

void LevelDetailsFrame::ShowRecord(const LevelConditions& conditions) {
    const auto& venues = VenueDataController::Get();
    bool isPerfect = false;
    switch (conditions.levelType) {
        case LevelType::Normal: {
            const int stars = venues.GetLevelStars(_venueID, _levelIndex);
            // A record of 2 lights the stars at 0 and 1. The level is perfect when the record
            // equals the number of star objects.
            for (int i = 0; i < std::ssize(_levelStars); ++i) _levelStars[i]->SetActive(i < stars);
            isPerfect = stars == std::ssize(_levelStars);
            _normalRoot->SetActive(true);
            break;
        }
        case LevelType::Challenge:
            isPerfect = venues.ChallengeIsCompleted(_venueID, conditions.levelValue);
            _challengeStar->SetActive(isPerfect);
            _challengeRoot->SetActive(true);
            break;
        case LevelType::Classic: return SetHighscoreValue(venues.ClassicHighScore(_venueID));
        case LevelType::Endless: return SetHighscoreValue(venues.EndlessHighScore(_venueID));
    }
    if (isPerfect) Publish<TutorialMapThreeStarLevelOpened>();
}

void LevelDetailsFrame::SetHighscoreValue(double score) {
    // The fraction is dropped, so 1250.7 reads 1250, and 0.6 shows the dashes of a missing score.
    const auto whole = static_cast<std::int64_t>(score);
    _highscoreText->SetText(whole == 0 ? "----" : std::to_string(whole));
    _highscoreRoot->SetActive(true);
}

void LevelDetailsFrame::ShowButtons() {
    using enum LevelDetailsSource;
    // A paused level offers home but no close button, results offer both, and any other source
    // offers close and upgrades.
    const bool isInLevel = _windowSource == PauseReplay || _windowSource == Results;
    _homeButton->SetActive(isInLevel);
    _upgradesButton->SetActive(!isInLevel);
    _closeButton->SetActive(_windowSource != PauseReplay);
    // Kept for a press on the upgrades button, which sends it along.
    _upgradesToShow = FindUpgrade(_venueID, Budget::Affordable);
    _upgradesBadge->SetActive(_upgradesToShow != UpgradesToShow::None);
}

void LevelDetailsFrame::UpdateWorkers() {
    const auto& venues = VenueDataController::Get();
    const auto available = WorkerDataController::Get().AvailableWorkersForVenue(_venueID);
    _selectedWorkers.clear();
    // Saved keys keep their order. A worker who is not available for the venue is passed over, and
    // so are those beyond the number of buttons.
    for (const std::string& key : venues.SelectedWorkers(_venueID)) {
        const auto worker = std::ranges::find(available, key, &WorkerData::workerSaveKey);
        if (worker != available.end() && _selectedWorkers.size() < _workerButtons.size())
            _selectedWorkers.push_back(*worker);
    }

    int cost = venues.GetManaCostForLevel(_venueID, _levelIndex);
    for (const WorkerData* worker : _selectedWorkers) cost += worker->manaCost;
    for (std::size_t i = 0; i < _workerButtons.size(); ++i)
        _workerButtons[i]->SetSelected(i < _selectedWorkers.size() ? _selectedWorkers[i] : nullptr);

    // A level price of 5 with workers of 3 and 4 gives 12, unless the cap is lower; a negative sum
    // costs 0.
    _totalManaCost = std::clamp(cost, 0, Constants::MAX_MANA_FOR_LEVEL);
    _manaCostItem->SetActive(_totalManaCost != 0);
    _manaCostText->SetText(std::to_string(_totalManaCost));
}

std::vector<std::string> LevelDetailsFrame::SelectedWorkers() const {
    std::vector<std::string> keys;
    for (const WorkerData* worker : _selectedWorkers) keys.push_back(worker->workerSaveKey);
    return keys;
}

void LevelDetailsFrame::DidPressPlay() {
    if (_isLeaving) return;
    // A refusal leaves the flag unset, so play can be pressed again once there is enough mana.
    if (!PlayerDataController::Get().CanAffordMana(_totalManaCost))
        return Publish(CantAffordManaWorkers{_totalManaCost});
    _isLeaving = true;
    PlaySteps();
}

void LevelDetailsFrame::PlaySteps() {
    if (_totalManaCost != 0) {
        PlayerDataController::Get().SpendMana(_totalManaCost);
        PlayerDataController::Get().Save(SaveDataType::SoftData);
        Log::Info("Spent {} Mana For Workers", _totalManaCost);
    }

    auto& workers = WorkerDataController::Get();
    // The abilities of an earlier crew are cleared even when nobody is selected now.
    workers.ClearActiveWorkerAbilities();
    for (const WorkerData* worker : _selectedWorkers) {
        workers.EquipWorker(*worker);
        AnalyticsController::Get().TriggerWorkerSummoned("worker." + worker->workerKey);
    }
    // Playing without workers leaves the last crew on record.
    if (!_selectedWorkers.empty()) VenueDataController::Get().SetLastWorkersUsed(_venueID, SelectedWorkers());

    Time::SetScale(1);
    // The signal holds the venue in 16 bits, so its ID must stay between 0 and 65535.
    Publish(EnterGameSignal{static_cast<std::uint16_t>(_venueID), _levelIndex});
}

void LevelDetailsFrame::DidPressHome() {
    if (std::exchange(_isLeaving, true)) return;
    Time::SetScale(1);
    // A level that has shown its results is over already, and cannot be quit.
    if (_windowSource == LevelDetailsSource::PauseReplay) Publish<WillQuitGame>();
    Publish(EnterMapSignal{});
}

}  // namespace Fizzwick2
