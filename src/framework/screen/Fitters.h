#pragma once

#include <vector>

#include "framework/screen/Device.h"

namespace Quillbyte {

struct AspectScalePair {
    AspectRatio ratio = AspectRatio::None;
    float value = 0;

    REFLECT_RECORD(AspectScalePair, ratio, value);
};

/// Sets something on its object to the value listed for the screen's family, again whenever the window is resized.
class BaseFitter : public Component {
public:
    void Recalculate();
    /// A family that is not listed gets the last value.
    float ValueForAspectRatio(AspectRatio aspectRatio) const;
    void Check() const override;

protected:
    BaseFitter(float squarish, float wide) : _aspectValues{{AspectRatio::_4x3, squarish}, {AspectRatio::_16x9, wide}} {}

    virtual void SetValue(float value) = 0;

private:
    void Awake() override { Recalculate(); }
    void Update() override;

    std::vector<AspectScalePair> _aspectValues;
    Vec2 _fittedScreen{0, 0};

    REFLECT(BaseFitter, Component, _aspectValues);
};

/// Sets the camera's size.
class CameraFitter : public BaseFitter {
public:
    explicit CameraFitter(float squarish = 4) : BaseFitter(squarish, 3.55f) {}

private:
    void SetValue(float value) override;

    REFLECT(CameraFitter, BaseFitter);
};

/// The same, showing the whole width of the interface on a 4:3 screen.
class CameraSizeFitter : public CameraFitter {
public:
    CameraSizeFitter() : CameraFitter(4.2f) {}

    REFLECT(CameraSizeFitter, CameraFitter);
};

/// Sets the width of the canvas's reference resolution.
class CanvasScalerFitter : public BaseFitter {
public:
    CanvasScalerFitter() : BaseFitter(1334, 1514) {}

private:
    void SetValue(float value) override;

    REFLECT(CanvasScalerFitter, BaseFitter);
};

/// While enabled, widens the main camera's view on a screen narrower than 16:9 until it shows `_width` canvas units
/// across: such a screen then sees the whole width of a scene laid out for 16:9, margins and all, and more above and
/// below. The camera's own fitter has it back when this is disabled.
class ViewWidthFitter : public Component {
private:
    void OnEnable() override { Widen(); }
    void LateUpdate() override { Widen(); }
    void OnDisable() override;
    void Widen() const;

    float _width = 1514;

    REFLECT(ViewWidthFitter, Component, _width);
};

enum class CanvasSetPhase { Never, OnEnable, Awake, Start, OnDisable };
REFLECT_ENUM(CanvasSetPhase, Never, OnEnable, Awake, Start, OnDisable);

/// Gives the canvas on its object the camera with a tag, at the chosen moment.
class CanvasCameraSetter : public Component {
    void Awake() override { SetCameraIn(CanvasSetPhase::Awake); }
    void OnEnable() override { SetCameraIn(CanvasSetPhase::OnEnable); }
    void Start() override { SetCameraIn(CanvasSetPhase::Start); }
    void OnDisable() override { SetCameraIn(CanvasSetPhase::OnDisable); }
    void SetCameraIn(CanvasSetPhase phase);

    std::string _cameraKey = "MainUICamera";
    CanvasSetPhase _phase = CanvasSetPhase::Never;

    REFLECT(CanvasCameraSetter, Component, _cameraKey, _phase);
};

}  // namespace Quillbyte
