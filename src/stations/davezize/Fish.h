#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/orders/OrderValue.h"
#include "stations/common/Upgrades.h"
#include "stations/dragdrop/AutoDraggable.h"
#include "stations/dragdrop/Draggable.h"

namespace Fizzwick2 {

class Dragon;

enum class CookStatus { Raw, Cooked, Burnt };

/// A fish on the grill. It cannot be picked up while it is raw, and picking it up stops its dragon.
class Fish : public Component,
             public IDraggableDelegate,
             public IDraggable,
             public IAutoDraggableDelegate,
             public IOrderItemValue {
public:
    /// Makes a pooled fish a raw one in front of a dragon.
    void Initialize(Dragon& dragon);
    /// Shows it flying in from a point in the world.
    void TossFrom(Vec2 start);

    CookStatus GetCookStatus() const { return _cookStatus; }
    void SetCookStatus(CookStatus status);
    /// Whether it glows under a fire that is about to ruin it.
    void SetBurning(bool burning) { _animator->SetBool("Burning", burning); }

    int GetOrderValue() const override;
    bool IsOrderValid() const override { return _cookStatus == CookStatus::Cooked; }

private:
    void Awake() override;
    void Leave();

    void DidBeginDrag(Draggable& self) override;
    void DidDrop(Draggable& /*self*/, DropArea& /*area*/) override { Leave(); }
    void DidFailDrop(Draggable& self) override;
    void DidAutoPress(AutoDraggable& self) override;
    void DidAutoDrop(AutoDraggable& /*self*/) override { Leave(); }

    LevelSprites _raw, _cooked, _burnt;
    Ref<SpriteRenderer> _fishSprite;
    /// Carries the picture through the toss, so that the fish itself is in its place from the start.
    Ref<GameObject> _flight;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _cookedParticle, _burntParticle;

    Ref<Dragon> _assignedDragon;
    CookStatus _cookStatus = CookStatus::Raw;

    REFLECT(Fish, Component, _raw, _cooked, _burnt, _fishSprite, _flight, _animator, _cookedParticle, _burntParticle);
};

}  // namespace Fizzwick2
