/*
 * Registers the link component, whose handlers are all in its header.
 */
#include "screens/player/OutsideLinks.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OutsideLinks);

}  // namespace Fizzwick2
