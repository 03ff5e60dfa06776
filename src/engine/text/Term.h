#pragma once

#include <string>

#include "engine/core/Node.h"

namespace Engine {

/// A field that names a text, such as "label.music". The bake stops at one that English lacks.
struct Term {
    std::string path;

    static Term FromNode(const Node& node);

    bool IsEmpty() const { return path.empty(); }
    /// With "Strings/" before it.
    std::string Key() const;
    /// The text in the current language.
    const std::string& Translate() const;

    bool operator==(const Term&) const = default;
};

}  // namespace Engine
