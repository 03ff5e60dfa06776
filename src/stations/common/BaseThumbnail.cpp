/*
 * Registers BaseThumbnail as a component that can be used as it is, without a subclass.
 */
#include "stations/common/BaseThumbnail.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(BaseThumbnail);

}  // namespace Fizzwick2
