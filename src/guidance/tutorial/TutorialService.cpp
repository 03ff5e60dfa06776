/*
 * Keeps the lessons that are still to be seen and writes progress to the player's data.
 * UpdateTutorialLists filters the full list by the completed keys, and the getters then narrow the
 * result by onboarding step at the time of the call. A finished lesson is completed at once or
 * queued until the results signal, depending on its flags. TutorialCompleted does the saving and
 * takes the lesson out of the lists.
 */
#include "guidance/tutorial/TutorialService.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "level/LevelSignals.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {
namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

// True only if the key was added, which lets callers report or save just the first time.
bool AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (Contains(keys, key)) return false;
    keys.push_back(key);
    return true;
}

bool IsReached(const TutorialSequenceWrapper& wrapper) {
    // Reaching the required step itself is enough.
    return OnBoardingController::Get().CurrentStep() >= wrapper.onBoardingRequirement;
}

}  // namespace

REGISTER_COMPONENT(TutorialService);

void TutorialService::Initialize() {
    Receive<ResultsStartSignal>([this](const ResultsStartSignal& results) {
        // The exchange empties the queue before the loop, so a lost level drops its lessons and
        // the next level starts with none queued.
        for (const auto& sequence : std::exchange(_queuedCompletedTutorials, {})) {
            if (results.didComplete) TutorialCompleted(*sequence);
        }
    });
}

void TutorialService::UpdateTutorialLists() {
    const auto& completed = PlayerDataController::Get().PlayerTutorialData().CompletedTutorials();
    // Takes the wrappers by value, so that erasing leaves the table whole. Starting from the full
    // list each time also brings a lesson back when its key is no longer among the completed ones.
    const auto pending = [&](auto wrappers) {
        std::erase_if(wrappers,
                      [&](const auto& each) { return Contains(completed, each.tutorial->TutorialSaveString()); });
        return wrappers;
    };
    _davezizeTutorials = pending(_tutorialList->davezizeTutorials);
    _generalInGameTutorials = pending(_tutorialList->generalInGameTutorials);
    _uiTutorials = pending(_tutorialList->uiTutorials);
}

TutorialService::Sequences TutorialService::Reached(const std::vector<TutorialSequenceWrapper>& wrappers) {
    Sequences sequences;
    for (const auto& wrapper : wrappers) {
        if (IsReached(wrapper)) sequences.push_back(wrapper.tutorial);
    }
    return sequences;
}

TutorialService::Sequences TutorialService::GetDavezizeTutorials(int level) const {
    // General lessons come first, then those for the level. An entry for level 3 with Greater is
    // offered at level 4 but not at 3.
    Sequences sequences = GetGeneralInGameTutorials();
    for (const auto& wrapper : _davezizeTutorials) {
        if (IsReached(wrapper) && wrapper.CheckLevel(level)) sequences.push_back(wrapper.tutorial);
    }
    return sequences;
}

TutorialService::Sequences TutorialService::GetGeneralInGameTutorials() const {
    return Reached(_generalInGameTutorials);
}

TutorialService::Sequences TutorialService::GetUITutorials() const {
    return Reached(_uiTutorials);
}

void TutorialService::TutorialStarted(const TutorialSequence& sequence) {
    auto& player = PlayerDataController::Get();
    if (!sequence.saveAnalyticsOnStart) return;
    // Reported once per save key: a lesson that plays again after a lost level stops here.
    if (!AddOnce(player.PlayerTutorialData().TutorialsStarted(), sequence.TutorialSaveString())) return;
    AnalyticsController::Get().TriggerTutorialStarted(sequence.analyticsID.text);
    player.Save(SaveDataType::SoftData);
}

void TutorialService::TutorialFinished(const Asset<TutorialSequence>& sequence) {
    // This flag wins if both are set. With neither, nothing is recorded and the lesson stays on
    // offer.
    if (sequence->saveKeyOnSequenceFinished) {
        TutorialCompleted(*sequence);
    } else if (sequence->saveKeyOnLevelFinished) {
        _queuedCompletedTutorials.push_back(sequence);
    }
}

void TutorialService::TutorialCompleted(const TutorialSequence& sequence) {
    // Key and step reach the file in one save. With the key alone, the level would repeat without its tutorial for
    // ever.
    auto& player = PlayerDataController::Get();
    // The key goes in before UpdateStep runs, as the step's save has to carry it.
    const bool isNew = AddOnce(player.PlayerTutorialData().CompletedTutorials(), sequence.TutorialSaveString());
    if (sequence.saveOnBoardingStep) {
        OnBoardingController::Get().UpdateStep(sequence.onBoardingStepToSave);
    } else if (isNew) {
        player.Save(SaveDataType::AlwaysLocal);
    }

    // Matching by id takes the lesson off the lists right away, without waiting for the next
    // UpdateTutorialLists.
    const auto isThisOne = [&](const TutorialSequenceWrapper& wrapper) { return wrapper.tutorial->id == sequence.id; };
    std::erase_if(_davezizeTutorials, isThisOne);
    std::erase_if(_generalInGameTutorials, isThisOne);
    std::erase_if(_uiTutorials, isThisOne);
}

}  // namespace Fizzwick2
