/*
 * Turns a count into one of five fill levels and shows the matching picture by setting the opacity
 * of all four.
 */
#include "stations/common/StockRenderer.h"

#include "engine/animation/Animator.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StockRenderer);

namespace {

void Fade(const Ref<SpriteRenderer>& renderer, float alpha) {
    renderer->SetColor(Color::White().WithAlpha(Clamp01(alpha)));
}

}  // namespace

// The order of the tests matters, as a single item is Last whatever the capacity. With a capacity
// of 10, 6 and up is Full, 3 to 5 is Half and 2 is Almost.
FillLevel FillLevelOf(int count, int capacity) {
    if (count <= 0) return FillLevel::Empty;
    if (count == 1) return FillLevel::Last;
    if (count * 2 > capacity) return FillLevel::Full;
    return count * 4 > capacity ? FillLevel::Half : FillLevel::Almost;
}

void StockRenderer::SetFillLevel(FillLevel level) {
    _shown = level;
    Fade(_fullRenderer, level == FillLevel::Full);
    Fade(_halfRenderer, level == FillLevel::Half);
    Fade(_almostRenderer, level == FillLevel::Almost);
    Fade(_lastRenderer, level == FillLevel::Last);
    if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("Bump");
}

void StockRenderer::ShowRestock(float progress) {
    // Fade clamps these values. At 0.5 the almost heap is opaque, the half heap is at about 0.51
    // and the full heap is still invisible.
    Fade(_fullRenderer, (progress - SecondThird) * 3);
    Fade(_halfRenderer, (progress - FirstThird) * 3);
    Fade(_almostRenderer, progress * 3);
}

}  // namespace Fizzwick2
