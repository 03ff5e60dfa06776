#pragma once

#include "framework/input/InputManager.h"
#include "framework/input/SwipeGestureRecognizer.h"
#include "framework/services/DataController.h"
#include "framework/services/DataService.h"

namespace Quillbyte {

struct RegisterTapRecognizer {
    float tapSensitivity = 0.5f;
    std::function<void()> onTap;
};

struct RegisterSwipeRecognizer {
    float minimumSwipeDistance = 0.75f;  ///< Centimetres.
    SwipeDirection swipeDirection = SwipeDirection::None;
    std::function<void(SwipeDirection)> onSwipe;
};

/// Publishes what the InputManager on its object sees as the touch signals, unless those are switched off.
class InputManagerService : public DataService {
public:
    void Initialize() override;

    void RegisterTap(RegisterTapRecognizer request);
    void RegisterSwipe(RegisterSwipeRecognizer request);

private:
    template <class Signal>
    void Republish(TouchPhase phase);

    Ref<InputManager> _inputManager;
    bool _touchActive = true;

    REFLECT(InputManagerService, DataService);
};

/// Registers gestures, each for the rest of the run. They are recognised even while the touch signals are off.
class InputManagerController : public ControllerOf<InputManagerController, InputManagerService> {
public:
    void RegisterTap(RegisterTapRecognizer request) { Service().RegisterTap(std::move(request)); }
    void RegisterSwipe(RegisterSwipeRecognizer request) { Service().RegisterSwipe(std::move(request)); }
};

}  // namespace Quillbyte
