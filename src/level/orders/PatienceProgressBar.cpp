/*
 * Swaps the fill and surface sprites for those of the given reference.
 */
#include "level/orders/PatienceProgressBar.h"

#include "engine/ui/Image.h"
#include "gamedata/catalogue/ReferenceLists.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatienceProgressBar);

void PatienceProgressBar::SetImage(const PatienceImageReference& reference) {
    _fillImage->SetSprite(reference.GetSprite(reference.fillSpriteKey));
    _topImage->SetSprite(reference.GetSprite(reference.topSpriteKey));
    const Ref<GameObject> top = _topImage->Owner();
    // The height comes with the reference, while the width stays as it was laid out.
    top->SetSize({top->Size().x, reference.height});
}

}  // namespace Fizzwick2
