/*
 * Builds a term key from a table of place prefixes and a suffix for the short or the full name,
 * then translates it.
 */
#include "gamedata/venues/FW2LocalizationHelper.h"

#include <array>

#include "engine/text/Localization.h"
#include "framework/Prelude.h"
#include "gamedata/common/Lookup.h"

namespace Fizzwick2 {

namespace {

std::string TranslateName(VenueEnum venue, std::string_view suffix) {
    constexpr std::array Places{"place.davezize", "place.radorodu", "place.zirodazoduv", "place.dodaziroz"};
    // The enum value is the position in Places, so the table must follow the enum's order. A
    // negative value becomes a huge index and gets the fallback text.
    const auto index = static_cast<std::size_t>(venue);
    return index < Places.size() ? Localization::Translate(TermKey(Places[index], suffix)) : "NOT TRANSLATED";
}

}  // namespace

std::string FW2LocalizationHelper::TranslateShortName(VenueEnum venue) {
    return TranslateName(venue, ".name.short");
}

std::string FW2LocalizationHelper::TranslateFullName(VenueEnum venue) {
    return TranslateName(venue, ".name.full");
}

}  // namespace Fizzwick2
