#pragma once

#include <map>

#include "screens/collection/workers/WorkerDetailsFrame.h"
#include "screens/collection/workers/WorkerSummonItem.h"
#include "screens/collection/workers/WorkerSummonVisuals.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// Where the player picks the workers for a level. Play and Back both keep the choice for the venue.
class WorkerSummonFrame : public BaseFrame {
public:
    void ShowWorkers(int venueID, const std::vector<std::string>& workers);

    void DidPressPlay();
    void DidPressBack() override;
    /// Of the worker in that slot.
    void ShowWorkerDetails(int slot);

private:
    struct Candidate {
        const WorkerData* data = nullptr;
        Ref<WorkerSummonItem> card;
    };

    void OnEnable() override;
    void CreateCards();
    void OnWorkerPressed(const std::string& saveKey);
    void OnPlayRefused();
    void Select(const std::string& saveKey, bool playSFX);
    /// Those in later slots move up.
    void Deselect(int slot, bool instant, bool playSFX);
    void UpdateCost();

    /// In slot order.
    std::vector<std::string> SelectedWorkers() const;
    int SelectedCount() const { return static_cast<int>(SelectedWorkers().size()); }
    std::optional<int> SlotOf(const std::string& saveKey) const;
    int ManaCost() const;

    Asset<Prefab> _summonItem;
    Ref<GameObject> _summonRoot;
    Ref<GameObject> _manaCostItem;
    Ref<Label> _costText;
    Ref<WorkerDetailsFrame> _detailsFrame;
    std::vector<WorkerSummonVisuals> _slots;

    int _venueID = 0;
    int _maxWorkers = 0;
    std::map<std::string, Candidate> _candidates;
    bool _isClosing = false;

    REFLECT(WorkerSummonFrame, BaseFrame, _summonItem, _summonRoot, _manaCostItem, _costText, _detailsFrame, _slots,
            DidPressPlay, ShowWorkerDetails);
};

}  // namespace Fizzwick2
