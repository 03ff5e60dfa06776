#pragma once

#include "engine/particles/ParticleSystem.h"
#include "stations/common/Dispenser.h"
#include "stations/common/Refillable.h"
#include "stations/common/Upgrades.h"

namespace Fizzwick2 {

/// One measure of essence on its way from a tub to a flask.
class TransferCup : public Portion {
public:
    int FillValue() const { return GetOrderValue(); }

    /// Of the tub that it came from. The better the tub, the livelier the drink.
    int tubLevel = 1;

    REFLECT(TransferCup, Portion);
};

/// The pipe and handle over a tub.
class Pump : public Component {
public:
    void PlayPump(float refillDuration);
    void Stop();

private:
    Routine Pumping(float duration);

    Ref<Animator> _animator;

    REFLECT(Pump, Component, _animator);
};

/// A tub of one essence. It starts every level empty, is filled by its pump, and hands out cups.
class Tub : public Dispenser, public IRefillable {
public:
    int Supply() const override { return _portions; }
    int FillValue() const { return _fillValue; }
    bool IsRefilling() const { return _refillRoutine.IsRunning(); }
    void DidPressRefill() override;

private:
    void Awake() override;
    void ListenToTutorial();
    void Prepare(Portion& portion) override;
    void Consume() override;

    Upgrade ShopItem(std::string_view part) const;
    void LoadModule();
    void CheckIfEmpty();
    Routine Scoop();
    Routine RefillTub();
    void Fill();
    void Stop();
    void UpdateFillGraphic(float portions);

    /// The essence's bit of an order value.
    int _fillValue = 0;
    /// Begins the keys of its shop items: red_tub, red_pump and red_essence.
    std::string _color;
    LevelSprites _cupSprite;
    Ref<Refillable> _refillable;
    Ref<Pump> _pump;
    /// The surface, and where it lies when the tub is empty, at its last portion, half full and full.
    Ref<GameObject> _liquid;
    Ref<GameObject> _positionEmpty, _positionAlmost, _positionMid, _positionFull;
    Ref<SpriteRenderer> _gauge;
    /// Those of the first level, what the second adds, and the third.
    std::vector<Ref<ParticleSystem>> _liquidParticles;
    /// Covers a tub that is not open yet.
    Ref<GameObject> _lid;

    int _portions = 0;
    float _shownPortions = 0;
    int _maxStock = 1;
    int _tubLevel = 1;
    float _restockTime = 0;
    float _refillTimeMultiplier = 1;
    RoutineHandle _refillRoutine;
    RoutineHandle _scoopRoutine;

    REFLECT(Tub, Dispenser, _fillValue, _color, _cupSprite, _refillable, _pump, _liquid, _positionEmpty,
            _positionAlmost, _positionMid, _positionFull, _gauge, _liquidParticles, _lid);
};

}  // namespace Fizzwick2
