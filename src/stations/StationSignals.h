#pragma once

namespace Fizzwick2 {

/// Touch was switched off: every dragged item is dropped.
struct DropAllDraggables {};

}  // namespace Fizzwick2
