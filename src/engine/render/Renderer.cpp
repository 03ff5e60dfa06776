/*
 * Finds sorting layers by name, asks a camera whether it sees the object's layer, and puts a
 * renderer on the RenderSystem's list when it is enabled.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

REGISTER_COMPONENT(SortingGroup);

void Renderer::SetSortingLayerName(std::string_view name) {
    std::string joined(name);
    // The enum's names have no spaces: "Player Header" becomes PlayerHeader. An unknown name
    // throws and keeps the old layer.
    std::erase(joined, ' ');
    const auto layer = ParseEnum<SortingLayer>(joined);
    if (!layer) throw std::invalid_argument(fmt::format("There is no sorting layer \"{}\"", name));
    _sortingLayer = *layer;
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Sees(Owner()->GetLayer());
}

void Renderer::OnEnable() {
    Runtime::Get<RenderSystem>().Enlist(*this);
}

}  // namespace Engine
