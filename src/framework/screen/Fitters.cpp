/*
 * Fits cameras and canvases to the screen's shape. BaseFitter watches the screen size and picks a
 * value, and its subclasses apply it in SetValue. ViewWidthFitter works on top of that, raising
 * the main camera's size where the view would be too narrow.
 */
#include "framework/screen/Fitters.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Quillbyte {

REGISTER_COMPONENT(CameraFitter);
REGISTER_COMPONENT(CameraSizeFitter);
REGISTER_COMPONENT(CanvasScalerFitter);
REGISTER_COMPONENT(ViewWidthFitter);
REGISTER_COMPONENT(CanvasCameraSetter);

void BaseFitter::Check() const {
    Require(!_aspectValues.empty(), "a fitter needs at least one value");
}

void BaseFitter::Update() {
    if (Screen::Size() != _fittedScreen) Recalculate();
}

void BaseFitter::Recalculate() {
    _fittedScreen = Screen::Size();
    SetValue(ValueForAspectRatio(Device::RatioForSize(_fittedScreen)));
}

float BaseFitter::ValueForAspectRatio(AspectRatio aspectRatio) const {
    const auto listed = std::ranges::find(_aspectValues, aspectRatio, &AspectScalePair::ratio);
    // An unlisted shape takes the last value, which is why Check refuses an empty list.
    return listed == _aspectValues.end() ? _aspectValues.back().value : listed->value;
}

void CameraFitter::SetValue(float value) {
    GetComponent<Camera>()->SetOrthographicSize(value);
}

void CanvasScalerFitter::SetValue(float value) {
    const auto canvas = GetComponent<Canvas>();
    canvas->SetReferenceResolution({value, canvas->ReferenceResolution().y});
}

void ViewWidthFitter::Widen() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Orthographic size is half the view's height. For 18 units of width at an aspect of 1.5 this
    // gives 6: a camera at 5 is raised, one at 7 is left.
    const float halfHeight = _width / PixelsPerUnit / (2 * Screen::Aspect());
    // The camera's fitter sets its size again whenever the screen changes.
    if (camera->OrthographicSize() < halfHeight) camera->SetOrthographicSize(halfHeight);
}

void ViewWidthFitter::OnDisable() {
    if (const Ref<Camera> camera = Camera::Main()) {
        // Widen only ever raises the size, so the camera's own fitter must set it afresh to undo
        // that.
        if (const auto fitter = camera->GetComponent<BaseFitter>()) fitter->Recalculate();
    }
}

void CanvasCameraSetter::SetCameraIn(CanvasSetPhase phase) {
    if (phase == _phase) GetComponent<Canvas>()->SetWorldCamera(Camera::WithTag(_cameraKey));
}

}  // namespace Quillbyte
