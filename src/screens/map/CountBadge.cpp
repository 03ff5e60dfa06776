/*
 * Shows a count above 0, and hides for 0 or less.
 */
#include "screens/map/CountBadge.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(CountBadge);

void CountBadge::SetCount(int count) {
    Owner()->SetActive(count > 0);
    _count->SetText(std::to_string(count));
}

}  // namespace Fizzwick2
