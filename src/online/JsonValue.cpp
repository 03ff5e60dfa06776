/*
 * Wraps parsed JSON so that lookups can be chained without checks: a missing step gives an absent
 * value, and the steps after it stay absent. The typed readers then turn absence or a wrong type
 * into an empty text, an empty list or no value.
 */
#include "online/JsonValue.h"

#include <nlohmann/json.hpp>

#include "framework/config/SharedConfiguration.h"
#include "online/PlainText.h"

namespace Quillbyte {

using nlohmann::json;

JsonValue JsonValue::Parse(std::string_view text) {
    // Writing a value out recurses, so its depth must be bounded.
    constexpr int MaxDepth = 64;
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) { return !(isTooDeep |= depth > MaxDepth); };
    // Passing false makes bad text a discarded document instead of an exception. The depth flag
    // stays set once raised, so the whole document is refused, not just its deep part.
    auto document = std::make_shared<const json>(json::parse(text, watchDepth, false));

    JsonValue root;
    if (!document->is_discarded() && !isTooDeep) root._value = std::move(document);
    return root;
}

JsonValue JsonValue::Child(const json& child) const {
    JsonValue value;
    // Points at the child but shares ownership of the whole document, so a child stays valid after
    // the root is gone. A JSON null becomes an absent value.
    if (!child.is_null()) value._value = {_value, &child};
    return value;
}

bool JsonValue::IsObject() const {
    return _value && _value->is_object();
}

bool JsonValue::IsList() const {
    return _value && _value->is_array();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    return IsObject() && _value->contains(key) ? Child(_value->at(key)) : JsonValue();
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!IsList()) return items;
    // A null item stays in the list as an absent value, so positions match the JSON.
    for (const json& item : *_value) items.push_back(Child(item));
    return items;
}

std::vector<JsonValue> JsonValue::Objects() const {
    auto items = Items();
    std::erase_if(items, [](const JsonValue& item) { return !item.IsObject(); });
    return items;
}

std::string JsonValue::Text() const {
    return _value && _value->is_string() ? _value->get<std::string>() : "";
}

std::string JsonValue::TextForm() const {
    return _value && !_value->is_string() ? _value->dump() : Text();
}

std::optional<bool> JsonValue::Bool() const {
    return _value && _value->is_boolean() ? std::optional(_value->get<bool>()) : std::nullopt;
}

std::optional<int> JsonValue::Int() const {
    // The text must be a whole number: 5 and "5" both give 5, while 2.5 and true give nothing.
    return PlainText::ParseInt(TextForm());
}

std::optional<double> JsonValue::Number() const {
    return PlainText::ParseDouble(TextForm());
}

std::optional<Engine::DateTime> JsonValue::Date() const {
    return Engine::DateTime::Parse(Text());
}

std::string JsonValue::Localized() const {
    const JsonValue own = (*this)[SharedConfiguration::GetSystemLanguageCode()];
    // An entry for the device's language wins even if it is not a text, and then gives an empty
    // one. A missing or null entry falls back to "default".
    return (own.IsPresent() ? own : (*this)["default"]).Text();
}

std::string JsonValue::ForAssetTier() const {
    return (*this)[std::to_string(SharedConfiguration::Instance()->AssetSize()) + "x"].Text();
}

}  // namespace Quillbyte
