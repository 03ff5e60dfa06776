/*
 * Checks which devices an asset filter lets through, and that a configuration table exported to
 * JSON can be imported again with its values.
 */
#include "framework/config/SharedConfiguration.h"

#include "support/EngineTest.h"

namespace Quillbyte {
namespace {

using enum AssetFilterType;
using enum FilterRule;
using SharedConfigurationTest = Testing::EngineTest;

TEST_F(SharedConfigurationTest, FiltersCompareTheDeviceWithTheirValue) {
    Screen::Resize(1080, 1920);
    // The screen's longer side equals the filter's 1920, so "greater or equal" passes at the
    // boundary and "higher" does not. ContainsValue accepts "Desk", which ExactValue refuses on
    // the same device.
    const std::pair<AssetFilter, bool> cases[] = {
        {{MaxScreenSize, ToFilterRule("greater or equal"), "1920"}, true},
        {{MaxScreenSize, ToFilterRule("higher"), "1920"}, false},
        {{MinScreenSize, ToFilterRule("Lower"), "1920"}, false},
        {{MinScreenSize, LowerThanValue, "1920px"}, false},
        {{DeviceModel, ContainsValue, "Desk"}, true},
        {{DeviceModel, ContainsValue, "A Desktop"}, true},
        {{DeviceModel, ExactValue, "Desk"}, false},
    };
    for (const auto& [filter, passes] : cases) {
        // The cases all fail on this one line, so the rule and value are printed to tell them
        // apart.
        EXPECT_EQ(SharedConfiguration::IsInScopeOfFilter(filter), passes) << EnumName(filter.rule) << filter.value;
    }
}

TEST_F(SharedConfigurationTest, ATableSurvivesExportAndImportAndRefusesOtherFiles) {
    const auto file = _folder.Path() / "tiers.json";
    AssetConfigurationData written;
    AssetConfigurationData read;
    // Nothing has been exported yet, so the missing file has to throw.
    EXPECT_ANY_THROW(read.Import(file));
    written.assetConfigurations = {{.filters = {{PixelDensity, HigherThanValue, "300"}}, .size = 4}};
    written.Export(file);
    read.Import(file);
    EXPECT_EQ(read.assetConfigurations.at(0).filters.at(0).value, "300");
}

}  // namespace
}  // namespace Quillbyte
