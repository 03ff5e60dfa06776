#pragma once

#include "framework/services/DataService.h"
#include "guidance/tutorial/ITutorialOverlay.h"
#include "guidance/tutorial/TutorialSequence.h"

namespace Fizzwick2 {

/// Knows which tutorials the player has still to see, and records those that start and are completed.
class TutorialService : public DataService {
public:
    using Sequences = std::vector<Asset<TutorialSequence>>;

    void Initialize() override;
    void InitializeWithOnlineDependencies(bool /*isOnline*/) override { UpdateTutorialLists(); }
    void OnConnectedOnline() override { UpdateTutorialLists(); }
    void OnDataSynced() override { UpdateTutorialLists(); }
    void OnServiceReset() override { UpdateTutorialLists(); }

    /// The level counts from 1.
    Sequences GetDavezizeTutorials(int level) const;
    Sequences GetGeneralInGameTutorials() const;
    Sequences GetUITutorials() const;

    void TutorialStarted(const TutorialSequence& sequence);
    void TutorialFinished(const Asset<TutorialSequence>& sequence);
    /// The scene is left. A level quit from its pause menu has no results, and counts as lost.
    void ForgetQueuedCompletions() { _queuedCompletedTutorials.clear(); }

    Ref<ITutorialOverlay> activeTutorialOverlay;
    Asset<OrderList> activeOrderListOverride;
    UIFocusTarget activeUIFocusTarget = UIFocusTarget::None;
    VenueUITutorialType activeVenueUIStep = VenueUITutorialType::None;

private:
    void UpdateTutorialLists();
    void TutorialCompleted(const TutorialSequence& sequence);
    static Sequences Reached(const std::vector<TutorialSequenceWrapper>& wrappers);

    Asset<TutorialSequenceList> _tutorialList;

    // The entries of the list that are not completed.
    std::vector<DavezizeTutorialWrapper> _davezizeTutorials;
    std::vector<TutorialSequenceWrapper> _generalInGameTutorials;
    std::vector<TutorialSequenceWrapper> _uiTutorials;
    /// Finished during this level, and completed if it is won.
    Sequences _queuedCompletedTutorials;

    REFLECT(TutorialService, DataService, _tutorialList);
};

}  // namespace Fizzwick2
