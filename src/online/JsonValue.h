#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DateTime.h"

namespace Quillbyte {

/// A value in JSON that came from outside. Asking for what is missing, or has another shape, gives nothing instead of
/// throwing, so a malformed answer costs at most the entry it spoils.
class JsonValue {
public:
    JsonValue() = default;
    /// Absent when the text is not JSON, or is nested deeper than any real answer.
    static JsonValue Parse(std::string_view text);

    bool IsPresent() const { return _value != nullptr; }
    bool IsObject() const;
    bool IsList() const;

    JsonValue operator[](std::string_view key) const;
    std::vector<JsonValue> Items() const;
    /// The items that are objects.
    std::vector<JsonValue> Objects() const;

    /// Empty unless the value is a text.
    std::string Text() const;
    /// A text as it is, and any other value as JSON.
    std::string TextForm() const;
    std::optional<bool> Bool() const;
    /// These read the text form, so a number may be written in quotes.
    std::optional<int> Int() const;
    std::optional<double> Number() const;
    std::optional<Engine::DateTime> Date() const;

    /// From a map of language codes: the device's language, else "default".
    std::string Localized() const;
    /// From a map of asset tiers such as "2x": the device's.
    std::string ForAssetTier() const;

private:
    JsonValue Child(const nlohmann::json& child) const;

    std::shared_ptr<const nlohmann::json> _value;
};

}  // namespace Quillbyte
