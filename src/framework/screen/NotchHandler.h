#pragma once

#include "framework/services/DataController.h"
#include "framework/services/DataService.h"

namespace Fizzwick2 {

/// Which side the device's top edge, and with it any notch, is on.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

/// Remembers the side that the notch was last seen on.
class NotchHandlerService : public DataService {
public:
    ScreenOrientation currentOrientation = ScreenOrientation::LandscapeLeft;

    REFLECT(NotchHandlerService, DataService);
};

class NotchHandlerController : public ControllerOf<NotchHandlerController, NotchHandlerService> {
public:
    static bool HasNotch() { return Screen::SafeArea().Width() < Screen::Size().x; }
    /// The side that hides more of the screen, or the last such side while neither does.
    ScreenOrientation GetDeviceOrientation();
};

/// Keeps a panel that fills the screen's width clear of the notch, also when the device is turned over.
class NotchHandler : public Component {
public:
    void ActivateWithNotchSettings();
    void DeactivateWithNotchSettings();

private:
    void Awake() override;
    void Update() override;
    void SetInsets(float left, float right);

    bool _hasNotch = false;
    ScreenOrientation _currentOrientation = ScreenOrientation::LandscapeLeft;

    REFLECT(NotchHandler, Component);
};

}  // namespace Fizzwick2
