#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Tells the player, once and for a few seconds, that this device's save could not be read and that their account's
/// copy took its place.
class SaveRestoredNotice : public Component {
private:
    void Start() override;
    Routine Show();

    /// Long enough to read the sentence twice.
    static constexpr float ShownSeconds = 8;

    REFLECT(SaveRestoredNotice, Component);
};

}  // namespace Fizzwick2
