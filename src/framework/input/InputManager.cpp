/*
 * Polls the touches once a frame and hands them on in groups of one phase. InputBehaviour owns the
 * polling and splits the touches, and InputManager's OnTouches updates its record of each finger
 * before raising events and feeding the recognizers. For each group the order is fixed: single
 * touch events, then recognizers, then the event for the whole group.
 */
#include "framework/input/InputManager.h"

#include "engine/render/Camera.h"
#include "framework/screen/Device.h"

namespace Quillbyte {
namespace {

void Feed(GestureRecognizer& recognizer, TouchPhase phase, TouchList touches) {
    switch (phase) {
        case TouchPhase::Began: return recognizer.TouchesBegan(touches);
        case TouchPhase::Moved: return recognizer.TouchesMoved(touches);
        case TouchPhase::Stationary: return recognizer.TouchesStationary(touches);
        case TouchPhase::Ended: return recognizer.TouchesEnded(touches);
        case TouchPhase::Canceled: return recognizer.TouchesCanceled(touches);
    }
}

}  // namespace

REGISTER_COMPONENT(InputManager);

void InputBehaviour::ObserveTouches() {
    if (IsObservingTouches()) return Print("Already observing touches.");
    _touchTask.emplace(this, PollTouches());
}

Routine InputBehaviour::PollTouches() {
    while (true) {
        // While the behaviour is inactive or disabled the loop keeps waiting, so polling resumes
        // without a new call to ObserveTouches.
        if (IsActiveAndEnabled()) UpdateTouches();
        co_await NextFrame();
    }
}

void InputBehaviour::UpdateTouches() {
    const std::span<const Touch> touches = Input::Touches();
    for (auto run = touches.begin(); run != touches.end();) {
        // Only neighbours are grouped: the phases Began, Began, Moved, Began make three calls, of
        // two, one and one touches.
        const auto end =
            std::find_if(run, touches.end(), [run](const Touch& next) { return next.phase != run->phase; });
        OnTouches(run->phase, {run, end});
        run = end;
    }
}

void InputManager::Initialize(const Camera& camera) {
    constexpr float CentimetersPerInch = 2.54f;
    _pixelsToPoints = camera.WorldBounds().Size() / Screen::Size();
    // A screen of 254 pixels per inch gives 100 pixels per centimetre, on both axes.
    _pixelsPerCentimeter = Vec2(ScreenHelper::PPI() / CentimetersPerInch);
}

void InputManager::OnTouches(TouchPhase phase, std::span<const Touch> touches) {
    // Emptied for each group, so it holds touches of a single phase.
    _liveTouches.clear();
    for (const Touch& touch : touches) {
        TouchPlus& finger = _touches[touch.fingerId];
        finger.IngestTouch(touch);
        TouchEvent(phase)(finger);
        _liveTouches.push_back(finger);
    }
    // Over a copy, since a listener may add or remove a recognizer.
    for (const auto& recognizer : std::vector(_gestureRecognizers)) Feed(*recognizer, phase, _liveTouches);
    TouchesEvent(phase)(_liveTouches);
}

void InputManager::AddGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    // Duplicates are not filtered: a recognizer added twice is fed twice, and one removal takes
    // out only the first entry.
    _gestureRecognizers.push_back(std::move(recognizer));
}

bool InputManager::HasGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) const {
    return std::ranges::find(_gestureRecognizers, recognizer) != _gestureRecognizers.end();
}

void InputManager::RemoveGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    // Happens even if the recognizer was never added, and the pointer must not be null.
    recognizer->Reset();
    if (HasGestureRecognizer(recognizer)) _gestureRecognizers.erase(std::ranges::find(_gestureRecognizers, recognizer));
}

void InputManager::RemoveAllGestureRecognizers() {
    // The member list is emptied before the first Reset, so the loop runs over a list of its own.
    for (const auto& recognizer : std::exchange(_gestureRecognizers, {})) recognizer->Reset();
}

}  // namespace Quillbyte
