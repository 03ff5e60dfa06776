/*
 * Registers the two list components, whose methods are all inline in the header.
 */
#include "ui/widgets/ListItems.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(AvatarItem);
REGISTER_COMPONENT(BulletItem);

}  // namespace Fizzwick2
