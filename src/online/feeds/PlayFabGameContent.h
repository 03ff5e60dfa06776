#pragma once

#include <string>
#include <vector>

#include "online/JsonValue.h"

namespace Quillbyte {

/// One thing that a gift, a promotion or a cross-title reward hands out.
struct PlayFabGameContent {
    std::string contentID;
    std::string name;
    std::string type;
    int quantity = 0;
    JsonValue customData;

    static std::vector<PlayFabGameContent> ListFrom(const JsonValue& list);
};

/// The "custom_data" of an entry, which counts only if it is an object.
JsonValue CustomDataOf(const JsonValue& entry);

}  // namespace Quillbyte
