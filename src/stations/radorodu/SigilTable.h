#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "gamedata/levels/Order.h"
#include "stations/common/Stock.h"

namespace Fizzwick2 {

class Scroll;

/// Where scrolls get their sigils. It lays out a new one as soon as the last has left.
class SigilTable : public Component {
public:
    Ref<Scroll> CurrentScroll() const { return _currentScroll; }
    /// Does nothing while it holds one.
    void AddScroll();

private:
    void Awake() override;
    void ScrollIsRemoved();

    Ref<GameObject> _scrollPosition;
    Asset<Prefab> _scrollPrefab;

    Ref<Scroll> _currentScroll;

    REFLECT(SigilTable, Component, _scrollPosition, _scrollPrefab);
};

/// Squirts its sigil onto the table's scroll when it is tapped, and then needs a rest.
class SigilSquid : public Component, public IGenericButtonDelegate {
public:
    int SigilValue() const { return _sigil.value; }
    bool IsReady() const { return _button->isActive; }

private:
    void Awake() override;
    void LoadModule();
    void DidPressButton(GenericButton& button) override;
    void HandleSquirtEvent(const std::string& event);
    Routine SprayInk();

    Order _sigil;
    /// It begins the names of its shop item and its skins, and ends those of its own animations.
    std::string _color;
    Ref<SigilTable> _sigilTable;
    Ref<Skeleton> _squidSpine;
    Ref<GenericButton> _button;
    Ref<Timer> _restTimer;
    Ref<ParticleSystem> _splash;

    float _restingTime = 0;

    REFLECT(SigilSquid, Component, _sigil, _color, _sigilTable, _squidSpine, _button, _restTimer, _splash);
};

/// The spare scrolls, of which a press puts one on a sigil table that has none.
class ScrollBin : public Component, public IGenericButtonDelegate {
private:
    void Awake() override;
    void DidPressButton(GenericButton& button) override;

    Ref<SigilTable> _sigilTable;
    Ref<GenericButton> _scrollButton;
    Ref<Stock> _stock;
    Ref<Animator> _animator;

    REFLECT(ScrollBin, Component, _sigilTable, _scrollButton, _stock, _animator);
};

}  // namespace Fizzwick2
