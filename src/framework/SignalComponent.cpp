/*
 * Logs a component's message under its most derived type, only while `verbose` is set.
 */
#include "framework/SignalComponent.h"

#include "framework/util/Loggable.h"

namespace Quillbyte {

void BaseBehaviour::Print(std::string_view message) const {
    if (verbose) Log::Info("{}({}): {}", FullTypeName(typeid(*this)), Name(), message);
}

}  // namespace Quillbyte
