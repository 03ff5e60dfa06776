/*
 * Turns each finger's events into published signals and builds gesture recognizers from requests.
 * Touches flow from the InputManager's events through one shared flag to the signals, while
 * recognizers hang on the manager directly and bypass that flag. Initialize must run before either
 * Register call, since both use the manager it fetches.
 */
#include "framework/input/InputManagerService.h"

#include "framework/QuillManager.h"
#include "framework/input/InputSignals.h"

namespace Quillbyte {

REGISTER_COMPONENT(InputManagerService);

// The flag is read at each touch, so the listeners stay attached while the signals are off.
template <class Signal>
void InputManagerService::Republish(TouchPhase phase) {
    _inputManager->TouchEvent(phase).Add(this, [this](const TouchPlus& touch) {
        if (_touchActive) Publish(Signal{{touch.id, touch.position.x, touch.position.y}});
    });
}

void InputManagerService::Initialize() {
    _inputManager = GetComponent<InputManager>();
    // Recognizers copy the centimetre scale when they are made, so the screen is measured before
    // any can be registered.
    _inputManager->Initialize(*QuillManager::MainCamera());
    _inputManager->ObserveTouches();
    Republish<TouchBeganSignal>(TouchPhase::Began);
    Republish<TouchMovedSignal>(TouchPhase::Moved);
    Republish<TouchEndedSignal>(TouchPhase::Ended);
    Republish<TouchCancelledSignal>(TouchPhase::Canceled);
    Receive<DisableGenericTouches>([this] { _touchActive = false; });
    Receive<EnableGenericTouches>([this] { _touchActive = true; });
}

void InputManagerService::RegisterTap(RegisterTapRecognizer request) {
    const auto tap =
        std::make_shared<TapGestureRecognizer>(_inputManager->PixelsPerCentimeter(), request.tapSensitivity);
    if (request.onTap) tap->recognized.Add(this, std::move(request.onTap));
    _inputManager->AddGestureRecognizer(tap);
}

void InputManagerService::RegisterSwipe(RegisterSwipeRecognizer request) {
    const auto swipe = std::make_shared<SwipeGestureRecognizer>(_inputManager->PixelsPerCentimeter());
    swipe->directions = request.swipeDirection;
    swipe->minSwipeDistance = request.minimumSwipeDistance;
    if (request.onSwipe) {
        // The listener borrows the recognizer by reference, which holds because the recognizer
        // owns the event. A captured shared_ptr would form a cycle and keep it alive for good.
        swipe->recognized.Add(this,
                              [&swipe = *swipe, onSwipe = request.onSwipe] { onSwipe(swipe.RecognizedDirections()); });
    }
    _inputManager->AddGestureRecognizer(swipe);
}

}  // namespace Quillbyte
