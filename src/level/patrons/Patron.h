#pragma once

#include "gamedata/patrons/PatronTypes.h"
#include "level/patrons/Mood.h"
#include "level/patrons/Walking.h"
#include "stations/dragdrop/DropArea.h"

namespace Engine {
class Collider;
}

namespace Fizzwick2 {

class ModuleManager;
class OrderBubble;
class PatronAnimator;
class PatronEffects;
class PatronManager;
struct PatronData;

enum class PatronState { Entering, Waiting, Exiting };

/// Who comes, where they sit and what they want.
struct PatronVisit {
    const PatronData* patron = nullptr;
    int seat = 0;
    std::vector<int> orders;
    /// Seconds that the level adds to the patron's patience, and the least that it may come to.
    int patienceModifier = 0;
    int minimumPatience = 0;
    bool spawnAngry = false;
};

/// A customer: walks in, orders, takes what is dropped on them for as long as their patience lasts, pays and leaves.
class Patron : public Component, public IDropDelegate {
public:
    /// Sends the patron on their way to their seat.
    void Initialize(PatronVisit visit, PatronManager& manager, ModuleManager& session);
    /// Removes the patron on the spot, with their bubble.
    void EndGameCleanup();

    const PatronData& Data() const { return *_visit.patron; }
    int CounterPosition() const { return _visit.seat; }
    PatronState State() const { return _state; }
    /// Those that are still open, in the order of the bubble.
    const std::vector<int>& GetOrders() const { return _orders; }
    Ref<DropArea> GetDropArea() const { return _dropArea; }

    /// In seconds.
    float Patience() const { return _patience; }
    float MaxPatience() const { return _maxPatience; }
    void SetPatienceScale(float scale) { _patience = _maxPatience * scale; }
    PatronHappiness Happiness() const { return MoodFor(_patienceRatio); }

    /// An index of -1 means all of them.
    void SetOrderHighlight(bool highlighted, int orderIndex);

    bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority) override;
    void DidDrop(Draggable& draggable) override;
    void OnDropAreaSelect(Draggable& draggable) override;
    void OnDropAreaDeselect(Draggable& draggable) override;

private:
    Routine WalkIn();
    void GiveOrder();
    Routine PatienceRoutine();
    void LosePatience(float seconds);
    void RestorePatience(int seconds);

    std::optional<int> OrderFilledBy(const Draggable& item) const;
    void EatAppetizer();
    void ProcessOrder(int orderIndex, int orderValue);

    void Leave();
    void LeavePayment();
    int Fees() const;
    float TipOn(float payment) const;
    void GiveExperience() const;
    Routine WalkOut();

    float WalkSpeed() const;

    Ref<PatronAnimator> _animator;
    Ref<DropArea> _dropArea;
    Ref<Collider> _dropCollider;

    Ref<PatronManager> _manager;
    Ref<ModuleManager> _session;
    PatronVisit _visit;
    WalkingLane _lane;
    /// Only for a patron who does not walk.
    Ref<PatronEffects> _effects;
    /// Only while the patron waits; after that it may be someone else's.
    Ref<OrderBubble> _bubble;

    PatronState _state = PatronState::Entering;
    int _actingPatronLevel = 1;
    std::vector<int> _orders;
    int _totalBill = 0;
    float _tipBonusFromAppetizer = 0;
    float _maxPatience = 0;
    float _patience = 0;
    /// As last shown, so patience that an item has just restored does not count yet.
    float _patienceRatio = 1;
    float _timeWaited = 0;

    REFLECT(Patron, Component, _animator, _dropArea, _dropCollider);
};

}  // namespace Fizzwick2
