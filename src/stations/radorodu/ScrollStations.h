#pragma once

#include <vector>

#include "stations/common/Timers.h"
#include "stations/dragdrop/DropArea.h"
#include "stations/radorodu/Scroll.h"
#include "stations/radorodu/Slots.h"

namespace Fizzwick2 {

/// A station with a row of slots that scrolls are dropped into.
class ScrollRack : public Component, public IDropDelegate {
public:
    bool HasRoom() const { return _slots.FirstFree().has_value(); }

    bool ShouldAllowDrop(Draggable& draggable, bool& lowPriority) override;
    void DidDrop(Draggable& draggable) override;
    void DidRemove(Draggable& draggable) override;
    void Check() const override;

protected:
    /// Returns how many slots can be used.
    virtual int LoadModule() = 0;
    virtual bool Takes(const Scroll& scroll) const = 0;
    /// The scroll lies in its slot already.
    virtual void DidTake(Scroll& scroll) = 0;

private:
    void Awake() override;

    std::vector<Ref<GameObject>> _scrollSlots;
    Slots _slots;

    REFLECT(ScrollRack, Component, _scrollSlots);
};

/// The oven that cures wet scrolls. They can stay in it for as long as the player likes.
class CuringStation : public ScrollRack {
public:
    void DidRemove(Draggable& draggable) override;
    void Check() const override;

private:
    int LoadModule() override;
    bool Takes(const Scroll& scroll) const override { return !scroll.IsCured(); }
    void DidTake(Scroll& scroll) override;
    Routine Cure(Ref<Scroll> scroll);

    /// One of each for every slot.
    std::vector<Ref<Timer>> _timers;
    std::vector<Ref<GameObject>> _doneSigns;

    float _cureDuration = 0;

    REFLECT(CuringStation, ScrollRack, _timers, _doneSigns);
};

/// Where cured scrolls wait until they are wanted.
class ScrollTable : public ScrollRack {
private:
    int LoadModule() override;
    bool Takes(const Scroll& scroll) const override;
    void DidTake(Scroll& scroll) override;

    REFLECT(ScrollTable, ScrollRack);
};

}  // namespace Fizzwick2
