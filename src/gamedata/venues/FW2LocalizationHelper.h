#pragma once

#include <string>

#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// The names of the venues in the player's language, also of those that have no content yet.
namespace FW2LocalizationHelper {

std::string TranslateShortName(VenueEnum venue);
std::string TranslateFullName(VenueEnum venue);

}  // namespace FW2LocalizationHelper

}  // namespace Fizzwick2
