#pragma once

#include "engine/render/Material.h"
#include "engine/ui/CanvasElement.h"

namespace Engine {

struct Brush;

/// Something that a canvas draws. A subclass overrides Draw, and Bounds if it does not keep to its rectangle.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    /// Whether the graphic keeps pointers from what is behind it, even while it is clear. Off unless asked for.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

protected:
    /// The painter's transform is `toWorld`, in canvas units. The brush has the graphic's colour and material, and
    /// whatever groups and controls above it add.
    virtual void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) = 0;

private:
    Stage GetStage() const final { return Stage::Draw; }
    void PaintBefore(Painter& painter, const CanvasState& state) final;
    float Opacity() const final { return _color.a; }
    bool Catches(Vec2 world) const final { return _blocksPointers && Covers(world); }

    Color _color;
    Material _material;
    bool _blocksPointers = false;

    REFLECT(Graphic, Component, _color, _material, _blocksPointers, SetColor, SetAlpha);
};

}  // namespace Engine
