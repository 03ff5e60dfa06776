/*
 * Works out which tier of asset size the device belongs to, and which store and language its
 * content is for. On waking it loads two configuration tables, then tests the tiers' filters in
 * order against readings of the device and screen. The chosen size is stored, so a later change of
 * screen counts only after ConfigureAssetSize is called again.
 */
#include "framework/config/SharedConfiguration.h"

#include <charconv>

#include "platform/Device.h"

namespace Quillbyte {
namespace {

// The whole text has to be a number: "512" parses, while "512MB" leaves characters over and gives
// nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The filter's text is parsed as the type of the reading, so an integer reading fails against
// "2.5".
template <class Number>
bool Passes(Number actual, const AssetFilter& filter) {
    const auto wanted = Parse<Number>(filter.value);
    return wanted && Satisfies(actual, filter.rule, *wanted);
}

Platform::DeviceKind GetDeviceType(std::string_view text) {
    using enum Platform::DeviceKind;
    if (const auto number = Parse<int>(text)) return static_cast<Platform::DeviceKind>(*number);
    if (text == "Console") return Console;
    if (text == "Handheld") return Handheld;
    return text == "Desktop" ? Desktop : Unknown;
}

bool ModelPasses(const std::string& model, const AssetFilter& filter) {
    if (filter.rule == FilterRule::ExactValue) return model == filter.value;
    // Containment counts in either direction: model "Tab S7" passes the filter "Tab", and model
    // "Tab" passes "Tab S7".
    return model.find(filter.value) != std::string::npos || filter.value.find(model) != std::string::npos;
}

}  // namespace

REGISTER_TABLE(AssetConfigurationData);
REGISTER_TABLE(BuildConfigurationData);
REGISTER_COMPONENT(SharedConfiguration);

void SharedConfiguration::SingleAwake() {
    // Has to come before ConfigureAssetSize, which reads this table and settles for size 1 without
    // it.
    _assetConfiguration = Assets::Load<AssetConfigurationData>("Config/AssetConfiguration");
    if (const auto build = Assets::Load<BuildConfigurationData>("Config/BuildConfiguration")) {
        _storeConfiguration = build->storeConfiguration;
    }
    ConfigureAssetSize();
    Print(fmt::format("The asset size: {}", _assetSize));
}

void SharedConfiguration::ConfigureAssetSize() {
    _assetSize = GetAssetSize();
}

int SharedConfiguration::GetAssetSize() const {
    if (!_assetConfiguration) return 1;
    for (const auto& [filters, size] : _assetConfiguration->assetConfigurations) {
        // A tier without filters fits every device, so it can serve as a catch-all, but tiers
        // after it are never reached.
        if (std::ranges::all_of(filters, IsInScopeOfFilter)) return size;
    }
    return 1;
}

bool SharedConfiguration::IsInScopeOfFilter(const AssetFilter& filter) {
    using enum AssetFilterType;
    const DeviceInfo& device = Application::Device();
    switch (filter.type) {
        case DeviceModel: return ModelPasses(device.model, filter);
        case DeviceType: return Runtime::Get<Platform::Device>().kind == GetDeviceType(filter.value);
        case GraphicsMemorySize: return Passes(device.graphicsMemoryMegabytes, filter);
        case MaxTextureSize: return Passes(device.maxTextureSize, filter);
        case SystemMemorySize: return Passes(device.systemMemoryMegabytes, filter);
        // The longer side is the same in portrait and landscape: 1080 by 1920 gives 1920 either
        // way.
        case MaxScreenSize: return Passes(std::max(Screen::Width(), Screen::Height()), filter);
        case MinScreenSize: return Passes(std::min(Screen::Width(), Screen::Height()), filter);
        case PixelDensity: return Passes(Screen::Dpi(), filter);
    }
    return false;
}

std::string SharedConfiguration::GetSystemLanguageCode() {
    const std::string& locale = Application::Device().language;
    // Without a hyphen, find returns npos and the whole locale is kept; "fr-CA" becomes "fr".
    const std::string language = locale.substr(0, locale.find('-'));
    if (language == "pt") return "pt-BR";
    if (language == "zh" && locale != language) return "zh-CHS";
    for (const char* known : {"fr", "de", "it", "ja", "ko", "ru"}) {
        if (language == known) return language;
    }
    return "en";
}

}  // namespace Quillbyte
