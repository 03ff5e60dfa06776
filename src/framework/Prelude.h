#pragma once

// What nearly every game header needs, and the framework's and the engine's names without their prefix.

#include "engine/scene/Component.h"

namespace Common {
using namespace Engine;
}

namespace Quillbyte {
using namespace Common;
}

namespace Fizzwick2 {
using namespace Quillbyte;
}
