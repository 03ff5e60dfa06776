#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "framework/config/FilterRule.h"
#include "framework/config/StoreType.h"
#include "framework/util/ScriptableJSONObject.h"

namespace Quillbyte {

enum class AssetFilterType {
    DeviceModel,
    DeviceType,
    GraphicsMemorySize,
    MaxTextureSize,
    SystemMemorySize,
    MaxScreenSize,
    MinScreenSize,
    PixelDensity
};
REFLECT_ENUM(AssetFilterType, DeviceModel, DeviceType, GraphicsMemorySize, MaxTextureSize, SystemMemorySize,
             MaxScreenSize, MinScreenSize, PixelDensity);

/// One demand on the device.
struct AssetFilter {
    AssetFilterType type = AssetFilterType::DeviceModel;
    FilterRule rule = FilterRule::ExactValue;
    std::string value;

    REFLECT_RECORD(AssetFilter, type, rule, value);
};

/// A tier of asset size, for devices that pass all its filters.
struct AssetResolutionConfiguration {
    std::vector<AssetFilter> filters;
    int size = 1;

    REFLECT_RECORD(AssetResolutionConfiguration, filters, size);
};

struct AssetConfigurationData : ScriptableJSONObject {
    /// The first that fits is taken.
    std::vector<AssetResolutionConfiguration> assetConfigurations;

    REFLECT(AssetConfigurationData, ScriptableJSONObject, assetConfigurations);
};

struct BuildConfigurationData : ScriptableJSONObject {
    StoreType storeConfiguration = StoreType::AppleAppStore;

    REFLECT(BuildConfigurationData, ScriptableJSONObject, storeConfiguration);
};

/// What the backend's content is chosen by: the build's store, the device's tier of asset size, and its language.
class SharedConfiguration : public SingletonBehaviour<SharedConfiguration> {
public:
    StoreType StoreConfiguration() const { return _storeConfiguration; }
    void SetStoreConfiguration(StoreType store) { _storeConfiguration = store; }

    int AssetSize() const { return _assetSize; }
    void ConfigureAssetSize();
    /// A value that does not parse puts the device out of scope.
    static bool IsInScopeOfFilter(const AssetFilter& filter);

    /// The code of the backend's content for the device's language; "en" where there is none.
    static std::string GetSystemLanguageCode();

private:
    void SingleAwake() override;
    int GetAssetSize() const;

    Asset<AssetConfigurationData> _assetConfiguration;
    StoreType _storeConfiguration = StoreType::AppleAppStore;
    int _assetSize = 1;

    REFLECT(SharedConfiguration, SingletonBehaviourBase);
};

}  // namespace Quillbyte
