#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace Quillbyte {

enum class ButtonType { Cancel, Submit, Play, Options };
REFLECT_ENUM(ButtonType, Cancel, Submit, Play, Options);

/// Reaches every enabled scene root, covered or not.
struct ButtonClickedSignal {
    ButtonType buttonType = ButtonType::Cancel;
    int intValue = 0;
};

/// Reaches the screens that are on top of the scene stack.
struct ButtonClickedStringSignal {
    std::string buttonKey;
};

struct ButtonClickedStringIntSignal {
    std::string buttonKey;
    int intValue = 0;
};

}  // namespace Quillbyte
