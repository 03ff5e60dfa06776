#pragma once

#include "engine/ui/Label.h"
#include "screens/player/header/ResourceFlights.h"

namespace Fizzwick2 {

/// The header's number of coins, gems or mana. A loss shows at once; a gain waits until it is asked to fly in.
class HeaderCounter : public Component {
public:
    /// Gains are measured from the player's snapshot.
    void ReadSnapshot();
    void ShowSnapshot() { Show(_shown); }
    void ShowSaved() { Show(Saved()); }
    void ShowIfFallen();
    /// Ends while the icons are still in the air, so that the next counter can begin.
    Routine AnimateGain(Vec2 source);

private:
    int Saved() const;
    void Show(int value);
    void Write(int value);
    Routine CountUp(Promise firstLanding, float seconds);

    ResourceType _type{};
    Ref<Label> _text;
    Ref<ResourceFlights> _flights;
    int _shown = 0;
    int _displayed = 0;
    int _heading = 0;  ///< What is displayed once the icons in the air have landed.
    RoutineHandle _countUp;

    REFLECT(HeaderCounter, Component, _type, _text, _flights);
};

}  // namespace Fizzwick2
