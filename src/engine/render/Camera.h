#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// An upright orthographic view of the world, centred on its object and filling the screen. Cameras draw over one
/// another by rising depth; the first one's background lies under it all.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or else the one that draws first.
    static Ref<Camera> Main();
    static Ref<Camera> WithTag(std::string_view tag);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    float Aspect() const;
    /// The part of the world that is in view.
    Rect WorldBounds() const;

    /// Screen points are pixels from the bottom left.
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse() * point; }

    bool Sees(Layer layer) const { return _layers.empty() || std::ranges::find(_layers, layer) != _layers.end(); }
    /// With none, it sees them all.
    void SetLayers(std::vector<Layer> layers) { _layers = std::move(layers); }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    void Check() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 3.55f;
    std::vector<Layer> _layers;
    int _depth = 0;
    Color _background = Color::Black();
    std::string _tag;

    REFLECT(Camera, Component, _orthographicSize, _layers, _depth, _background, _tag);
};

}  // namespace Engine
