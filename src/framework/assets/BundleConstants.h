/*
 * Holds fixed lists of bundle names as constexpr arrays of views over string literals, which
 * convert to the spans that AssetLoader's batch calls take; the lists overlap, so renaming a
 * bundle means changing each list that names it.
 */
#pragma once

#include <array>
#include <string_view>

/// The bundles that start-up and the loading chains load and unload together.
namespace Fizzwick2::BundleConstants {

// The length is deduced from the names, ten here, so one can be added without touching a count.
inline constexpr auto PRETTYLOADER_LOAD_BUNDLES = std::to_array<std::string_view>(
    {"mainmenu/lynn_and_orc_spine", "mainmenu/bart_spine", "mainmenu/lyra_and_dragon_spine", "mainmenu/poe_spine",
     "mainmenu/sprites", "mainmenu/mainmenu_logo", "ui/common_background", "ui/results", "ui/mainmenu", "ui/cards"});

// The first five names of the list above, so its logo and four ui bundles are left alone.
inline constexpr auto PRETTYLOADER_UNLOAD_BUNDLES =
    std::to_array<std::string_view>({"mainmenu/lynn_and_orc_spine", "mainmenu/bart_spine",
                                     "mainmenu/lyra_and_dragon_spine", "mainmenu/poe_spine", "mainmenu/sprites"});

inline constexpr auto PRELOADER_LOAD_BUNDLES =
    std::to_array<std::string_view>({"loadingscreen/sprites", "loadingscreen/shadows", "mainmenu/mainmenu_logo",
                                     "ui/common_background", "ui/results", "ui/mainmenu"});

/// What survives the first purge after start-up.
inline constexpr auto LOADER_BUNDLES = std::to_array<std::string_view>(
    {"mainmenu/lynn_and_orc_spine", "mainmenu/bart_spine", "mainmenu/lyra_and_dragon_spine", "mainmenu/poe_spine",
     "mainmenu/sprites", "mainmenu/mainmenu_logo", "loadingscreen/sprites", "loadingscreen/shadows",
     "ui/common_background", "ui/results", "ui/common", "ui/cards"});

// Shares ui/common_background, ui/mainmenu and ui/results with both load lists above.
inline constexpr auto MAP_UI_BUNDLES = std::to_array<std::string_view>(
    {"map_background/slice1", "ui/common", "ui/common_background", "ui/mainmenu", "ui/results", "ui/patrons",
     "ui/worldmap", "ui/venue_summary", "ui/settings", "icons/common", "icons/patrons", "map/davezize_thumb"});

}  // namespace Fizzwick2::BundleConstants
