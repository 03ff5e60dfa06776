#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Keeps its object as large as the label or group on it, whatever size the object was given.
class ContentSizeFitter : public LayoutController {
public:
    bool Fits(Axis axis) const { return IsEnabled() && (axis == AxisX ? _horizontal : _vertical); }
    void Arrange(Axis axis) override;

private:
    bool _horizontal = true;
    bool _vertical = true;

    REFLECT(ContentSizeFitter, Component, _horizontal, _vertical);
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };
REFLECT_ENUM(AspectMode, FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth);

/// Keeps its object's width divided by its height at a ratio.
class AspectRatioFitter : public LayoutController {
public:
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }
    void SetMode(AspectMode mode) { _mode = mode; }
    void Arrange(Axis axis) override;

private:
    float _aspectRatio = 1;
    AspectMode _mode = AspectMode::FitInParent;

    REFLECT(AspectRatioFitter, Component, _aspectRatio, _mode);
};

}  // namespace Engine
