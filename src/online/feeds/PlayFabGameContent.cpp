/*
 * Turns a JSON list into content records, keeping entries whose quantity is missing or unreadable
 * with a quantity of 0.
 */
#include "online/feeds/PlayFabGameContent.h"

namespace Quillbyte {

std::vector<PlayFabGameContent> PlayFabGameContent::ListFrom(const JsonValue& list) {
    std::vector<PlayFabGameContent> contents;
    for (const JsonValue& entry : list.Objects()) {
        contents.push_back({.contentID = entry["content_id"].Text(),
                            .name = entry["name"].Localized(),
                            .type = entry["type"].Text(),
                            .quantity = entry["quantity"].Int().value_or(0),
                            .customData = CustomDataOf(entry)});
    }
    return contents;
}

JsonValue CustomDataOf(const JsonValue& entry) {
    const JsonValue data = entry["custom_data"];
    // Custom data of another kind, such as a number, becomes a default `JsonValue`, while the
    // entry that holds it is kept.
    return data.IsObject() ? data : JsonValue();
}

}  // namespace Quillbyte
