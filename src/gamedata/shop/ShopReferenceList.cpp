/*
 * Registers the ShopReferenceList table; its lookups are inline in the header.
 */
#include "gamedata/shop/ShopReferenceList.h"

namespace Fizzwick2 {

REGISTER_TABLE(ShopReferenceList);

}  // namespace Fizzwick2
