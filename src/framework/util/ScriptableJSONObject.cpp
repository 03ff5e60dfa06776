/*
 * Writes and reads a table as JSON through the type information registered for its runtime class,
 * so a subclass needs no code of its own. OnLoaded runs only after a successful read.
 */
#include "framework/util/ScriptableJSONObject.h"

#include "engine/core/Files.h"
#include "persistence/Json.h"

namespace Quillbyte {
namespace {

constexpr auto AllFields = FW2SerializerStrategy::InheritedFieldsToo;

const TypeInfo& RegisteredType(const Table& table) {
    const auto* entry = ClassRegistry<Table>::Find(typeid(table));
    Require(entry != nullptr, "the table's class is not registered");
    return entry->type();
}

}  // namespace

void ScriptableJSONObject::Export(const std::filesystem::path& path) const {
    // The cast to void gives the start of the most derived object, to match the type that typeid
    // found; a base pointer may lie elsewhere in it.
    Engine::WriteFileAtomically(path, WriteJson(RegisteredType(*this), dynamic_cast<const void*>(this), AllFields));
}

void ScriptableJSONObject::Import(const std::filesystem::path& path) {
    const std::string text = Engine::ReadFile(path);
    const bool isRead = ReadJson(text, RegisteredType(*this), dynamic_cast<void*>(this), AllFields);
    Require(isRead, "{} does not hold a JSON object", path.string());
    OnLoaded();
}

}  // namespace Quillbyte
