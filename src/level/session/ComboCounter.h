#pragma once

#include "framework/Prelude.h"
#include "level/session/LevelRules.h"

namespace Fizzwick2 {

/// Counts sales that follow each other quickly, and tells the HUD how long the combo will wait for the next.
class ComboCounter : public Component {
public:
    void Configure(const ComboRules& rules) { _rules = rules; }
    /// Returns the length of the combo with this sale.
    int AddSale();

protected:
    void Awake() override;

private:
    Routine CountDown(float seconds, bool isShown);

    ComboRules _rules;
    int _count = 0;
    RoutineHandle _countdown;
    /// While a tutorial holds the combo, the time below which it stands still.
    std::optional<float> _pauseAt;

    REFLECT(ComboCounter, Component);
};

}  // namespace Fizzwick2
