#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Painter;

/// From back to front.
enum class SortingLayer { Default, PlayerHeader, Party, LoadingScreen };
REFLECT_ENUM(SortingLayer, Default, PlayerHeader, Party, LoadingScreen);

/// Whatever is drawn: a sprite, a skeleton, a particle system, a whole canvas. While enabled it is painted in the one
/// order that they share: by sorting layer, then by order, then from far (greater depth) to near, then oldest first.
/// A subclass that overrides OnEnable calls the base's.
class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    /// "Default", "Player Header", "Party" or "Loading Screen".
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Its place among all renderers by first enabling.
    int Birth() const { return _birth; }

    /// Shows this renderer only where the other one, usually a SpriteMask, has ink.
    void SetMask(Ref<Renderer> mask) { _mask = mask; }

    /// By default, whether the camera's culling mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Called with the painter's transform set to the object's. It must change nothing that the game can see, since
    /// a run need never draw.
    virtual void Paint(Painter& painter) = 0;

protected:
    void OnEnable() override;

private:
    friend class RenderSystem;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    Ref<Renderer> _mask;
    int _birth = 0;
    bool _enlisted = false;

    REFLECT(Renderer, Component, _sortingLayer, _sortingOrder, _mask);
};

/// Makes the renderers at and below its object sort among themselves, and as one against all others.
class SortingGroup : public Renderer {
public:
    bool IsSeenBy(const Camera&) const override { return true; }
    void Paint(Painter&) override {}

    REFLECT(SortingGroup, Renderer);
};

}  // namespace Engine
