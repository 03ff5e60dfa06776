/*
 * Fills a tab's progress bar: 3 of 12 gives 0.25 and "3/12", and a total of zero is divided as 1.
 */
#include "screens/map/venue/VenueTab.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(VenueTab);

void VenueTab::SetTabProgress(int done, int total) {
    _tabProgress->SetProgress(static_cast<float>(done) / std::max(total, 1), Format("{0}/{1}", done, total));
}

}  // namespace Fizzwick2
