#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Presses the window's answer to the back key, as a tap would: its No or Back if one shows, or else its Close. Only
/// the window's own count, not those of a window inside it. False if it shows none.
bool PressBackButton(const Component& window);

}  // namespace Fizzwick2
