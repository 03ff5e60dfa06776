/*
 * Lets the player put workers into a venue's slots and hands the choice over on Play or Back.
 * ShowWorkers sets the slot limit, creates a card for each candidate and restores an earlier
 * selection. Presses on cards arrive as signals and pass through Select and Deselect, which keep
 * the card's mark and the slot in step. Filled slots stay packed from the first one on, and the
 * counting and lookup of slots depend on that. _isClosing blocks further input once the player has
 * left.
 */
#include "screens/collection/workers/WorkerSummonFrame.h"

#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/level/LevelScreenSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(WorkerSummonFrame);

void WorkerSummonFrame::OnEnable() {
    BaseFrame::OnEnable();
    ReceiveWhileEnabled<DidPressWorkerItem>([this](const DidPressWorkerItem& item) { OnWorkerPressed(item.saveKey); });
    ReceiveWhileEnabled<UpdateResourceEvent>(&WorkerSummonFrame::UpdateCost);
    ReceiveWhileEnabled<CantAffordManaWorkers>(&WorkerSummonFrame::OnPlayRefused);
}

void WorkerSummonFrame::ShowWorkers(int venueID, const std::vector<std::string>& workers) {
    const int slotCount = static_cast<int>(_slots.size());
    _venueID = venueID;
    // The smaller of the two limits holds: 3 slots and a furnishing value of 5 give 3, while a
    // value of 2 leaves the third slot locked.
    _maxWorkers = std::min(slotCount, VenueDataController::Get().GetFurnishingIntValueForKeys(
                                          venueID, "mana", FurnishingType::Mana, FurnishingAttributeType::MaxWorkers));
    for (int slot = 0; slot < slotCount; ++slot) {
        _slots[slot].Deselect(true, false);
        _slots[slot].slotVisual->SetUnlocked(slot < _maxWorkers);
    }
    // Has to precede the restoring below, because Select looks its card up among the candidates.
    CreateCards();
    for (const std::string& key : workers) {
        // Skips saved keys that are no candidates here, repeated keys and those beyond the limit.
        if (_candidates.contains(key) && !SlotOf(key) && SelectedCount() < _maxWorkers) Select(key, false);
    }
    UpdateCost();
    Show();
}

void WorkerSummonFrame::CreateCards() {
    const auto requirement = [](const WorkerData* worker) { return worker->unlock.levelRequirement; };
    const int furthest = VenueDataController::Get().FurthestLevelCompleted(_venueID);
    auto workers = WorkerDataController::Get().AvailableWorkersForVenue(_venueID);
    // Workers that need the same level keep the order in which the controller listed them.
    std::ranges::stable_sort(workers, {}, requirement);
    for (const WorkerData* worker : workers) {
        const auto card = Instantiate<WorkerSummonItem>(_summonItem, _summonRoot);
        // Reaching the required level is enough: a requirement of 5 is met once level 5 is the
        // furthest completed.
        card->SetWorkerData(*worker, furthest >= requirement(worker));
        _candidates[worker->workerSaveKey] = {worker, card};
    }
}

void WorkerSummonFrame::OnWorkerPressed(const std::string& saveKey) {
    // With no slots to use, the swap below would ask for slot -1.
    if (_isClosing || _maxWorkers == 0) return;
    if (const auto slot = SlotOf(saveKey)) {
        Deselect(*slot, false, true);
        AudioManager::Get().PlaySFX(AudioId::WorkerDeselect);
    } else {
        // When full, the newcomer replaces the last worker: with a limit of 3, pressing D turns A,
        // B, C into A, B, D.
        if (SelectedCount() >= _maxWorkers) Deselect(_maxWorkers - 1, true, false);
        AudioManager::Get().PlaySFX(AudioId::WorkerSelect);
        Select(saveKey, true);
    }
    UpdateCost();
}

void WorkerSummonFrame::Select(const std::string& saveKey, bool playSFX) {
    const Candidate& candidate = _candidates.at(saveKey);
    candidate.card->SetSelected(true);
    // Since the slots are packed, the number selected is also the index of the first free slot.
    // The caller must have made sure that there is one.
    _slots.at(SelectedCount()).Select(*candidate.data, playSFX);
}

void WorkerSummonFrame::Deselect(int slot, bool instant, bool playSFX) {
    // The card comes first, because its key is read from the worker still in the slot.
    _candidates.at(_slots[slot].workerData->workerSaveKey).card->SetSelected(false);
    _slots[slot].Deselect(instant, playSFX);
    // Closes the gap one step at a time: removing A from A, B, C moves B to slot 0 and C to slot
    // 1, and empties slot 2.
    for (int next = slot + 1; next < _maxWorkers && _slots[next].workerData; ++next) {
        _slots[next - 1].Select(*_slots[next].workerData, false);
        _slots[next].Deselect(true, false);
    }
}

std::vector<std::string> WorkerSummonFrame::SelectedWorkers() const {
    std::vector<std::string> keys;
    for (const WorkerSummonVisuals& slot : _slots) {
        if (slot.workerData) keys.push_back(slot.workerData->workerSaveKey);
    }
    return keys;
}

std::optional<int> WorkerSummonFrame::SlotOf(const std::string& saveKey) const {
    const auto keys = SelectedWorkers();
    const auto found = std::ranges::find(keys, saveKey);
    // The position among selected keys equals the slot number only because no empty slot lies
    // between filled ones.
    return found == keys.end() ? std::nullopt : std::optional(static_cast<int>(found - keys.begin()));
}

int WorkerSummonFrame::ManaCost() const {
    int cost = 0;
    for (const WorkerSummonVisuals& slot : _slots) cost += slot.workerData ? slot.workerData->manaCost : 0;
    return cost;
}

// Runs after each change of selection and also when resources change, so the colour follows the
// player's current mana.
void WorkerSummonFrame::UpdateCost() {
    const int cost = ManaCost();
    _manaCostItem->SetActive(cost > 0);
    _costText->SetText(std::to_string(cost));
    _costText->SetColor(PlayerDataController::Get().CanAffordMana(cost) ? Color::White()
                                                                        : Constants::CANT_AFFORD_COLOR);
}

void WorkerSummonFrame::DidPressPlay() {
    if (_isClosing) return;
    // Checks the workers' mana alone. This frame hears the signal too, but OnPlayRefused then
    // finds _isClosing false and does nothing.
    if (!PlayerDataController::Get().CanAffordMana(ManaCost())) return Publish(CantAffordManaWorkers{ManaCost()});
    // Set before the game is asked to start, so that a refusal in answer finds the flag set and
    // can undo it.
    _isClosing = true;
    VenueDataController::Get().SetSelectedWorkers(_venueID, SelectedWorkers());
    AudioManager::Get().StopSummonBGM();
    Publish<ForcePlayGame>();
}

void WorkerSummonFrame::OnPlayRefused() {
    // The level details add the level's own cost, and so may refuse a Play that this screen let through.
    if (std::exchange(_isClosing, false)) AudioManager::Get().PlaySummonBGM();
}

void WorkerSummonFrame::DidPressBack() {
    // Only the first press gets through; one after an accepted Play is ignored as well.
    if (std::exchange(_isClosing, true)) return;
    VenueDataController::Get().SetSelectedWorkers(_venueID, SelectedWorkers());
    Publish<CloseWorkerSummon>();
}

void WorkerSummonFrame::ShowWorkerDetails(int slot) {
    // An empty slot has no worker, so pressing it opens nothing.
    if (const WorkerData* worker = _slots.at(slot).workerData) _detailsFrame->Show(*worker);
}

}  // namespace Fizzwick2
