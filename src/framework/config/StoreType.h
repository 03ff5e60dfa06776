#pragma once

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// The store that a build is sold through.
enum class StoreType { AppleAppStore, GooglePlay, AmazonApps, XiaoMi };
REFLECT_ENUM(StoreType, AppleAppStore, GooglePlay, AmazonApps, XiaoMi);

}  // namespace Quillbyte
