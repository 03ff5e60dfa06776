#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The "Yes" of a choice that cannot be undone. It counts down real seconds before it can be pressed.
class CountdownButton : public Component {
public:
    void Restart() { RestartRoutine(_countdown, CountDown()); }
    void Lock();

private:
    Routine CountDown();

    Ref<Button> _button;
    Ref<Label> _text;
    RoutineHandle _countdown;

    REFLECT(CountdownButton, Component, _button, _text);
};

}  // namespace Fizzwick2
