#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

enum class FillLevel { Full, Half, Almost, Last, Empty };

FillLevel FillLevelOf(int count, int capacity);

/// The heap in a bin: four pictures, of which one shows.
class StockRenderer : public Component {
public:
    /// Also fires the trigger "Bump" of an Animator on the object.
    void SetFillLevel(FillLevel level);
    /// Fades the heaps in, one over the other.
    void ShowRestock(float progress);
    FillLevel Shown() const { return _shown; }

private:
    Ref<SpriteRenderer> _fullRenderer, _halfRenderer, _almostRenderer, _lastRenderer;
    FillLevel _shown = FillLevel::Empty;

    REFLECT(StockRenderer, Component, _fullRenderer, _halfRenderer, _almostRenderer, _lastRenderer);
};

/// The shares of a restock at which the second and the third heap begin to show.
inline constexpr float FirstThird = 0.33f;
inline constexpr float SecondThird = 0.67f;

}  // namespace Fizzwick2
