/*
 * Puts the effect's owner on one layer and gives each renderer beneath it the same sorting layer.
 */
#include "level/patrons/PatronEffects.h"

#include "engine/render/Renderer.h"

namespace Fizzwick2 {

void PatronEffects::SetSortingLayers(std::string_view layerName) {
    Owner()->SetLayer(Layer::UI, true);
    for (const auto& renderer : GetComponentsInChildren<Renderer>(true)) renderer->SetSortingLayerName(layerName);
}

}  // namespace Fizzwick2
