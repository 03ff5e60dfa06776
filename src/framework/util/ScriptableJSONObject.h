#pragma once

#include <filesystem>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"

namespace Quillbyte {

/// The base of the designers' tables, which can also be written to and read from JSON files.
class ScriptableJSONObject : public Table {
public:
    /// Writes the listed fields as compact JSON. Throws if the file cannot be written.
    void Export(const std::filesystem::path& path) const;
    /// Fields that the file leaves out keep their values. Throws if it is missing or is not JSON.
    void Import(const std::filesystem::path& path);

    REFLECT(ScriptableJSONObject, Table);
};

}  // namespace Quillbyte
