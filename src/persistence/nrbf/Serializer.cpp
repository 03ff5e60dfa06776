/*
 * Flattens a live value into a Document and hands that to Write for encoding. Convert chooses by
 * type: numbers and nulls stay inline, while texts, enumerations, records, lists and maps are
 * appended to one object list and referred to by index. Parts are converted before the object that
 * holds them, so the root record comes last in the list. Class descriptions are shared through an
 * index, so that each is stored once per document.
 */
#include <bit>
#include <map>

#include "engine/core/DateTime.h"
#include "persistence/nrbf/ObjectStream.h"
#include "persistence/nrbf/Schema.h"

namespace Quillbyte::Nrbf {
namespace {

using namespace Engine;

uint64_t BitsOf(AnyValue value) {
    // Signed numbers are widened to 64 bits, so -1 sets every bit; the writer later keeps only the
    // low bytes that the type's width allows. Floating-point values keep their bit pattern: 1.0f
    // gives 0x3F800000.
    if (value.type->getInteger) return static_cast<uint64_t>(value.type->getInteger(value.address));
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto* single = value.As<float>()) return std::bit_cast<uint32_t>(*single);
    if (const auto* wide = value.As<double>()) return std::bit_cast<uint64_t>(*wide);
    const DateTime time = *value.As<DateTime>();
    // The ticks must stay below bit 62, or they would mix with the kind.
    return static_cast<uint64_t>(time.Ticks()) | static_cast<uint64_t>(time.Kind()) << DateTimeKindShift;
}

Primitive Count(size_t count) {
    return {PrimitiveType::Int32, count};
}

/// Turns a reflected value into a document.
class Serializer {
public:
    Document Serialize(AnyValue root) && {
        _document.library = LibraryName;
        // The root must become an object. A bare number or an empty nullable holds no Reference,
        // and std::get throws.
        _document.root = std::get<Reference>(Convert(root));
        return std::move(_document);
    }

private:
    using Describer = Class (*)(const TypeInfo&);

    Value Convert(AnyValue value) {
        const TypeInfo& type = *value.type;
        if (const auto primitive = PrimitiveTypeOf(type)) return Primitive{*primitive, BitsOf(value)};
        switch (type.kind) {
            case TypeKind::String: return Add(*value.As<std::string>());
            case TypeKind::Enum: return AddInstance(ClassOf, type, {Primitive{IntegerTypeOf(type), BitsOf(value)}});
            // A nullable is reflected as a container of zero or one element, so the list's
            // traversal serves here too.
            case TypeKind::Nullable: return type.count(value.address) > 0 ? ConvertElements(value).front() : Null{};
            case TypeKind::List: return ConvertList(value);
            case TypeKind::Map: return ConvertMap(value);
            default: return ConvertRecord(value);
        }
    }

    std::vector<Value> ConvertElements(AnyValue container) {
        std::vector<Value> values;
        const TypeInfo& element = container.type->element();
        container.type->each(container.address, [&](const void*, void* address) {
            values.push_back(Convert({address, &element}));
        });
        return values;
    }

    Reference ConvertRecord(AnyValue record) {
        std::vector<Value> values;
        ForEachField(*record.type, record.address, [&](AnyValue field) { values.push_back(Convert(field)); });
        return AddInstance(ClassOf, *record.type, std::move(values));
    }

    Reference ConvertList(AnyValue list) {
        const TypeInfo& type = *list.type;
        // The array is added first because the list's instance needs its index. The three values
        // below follow the order of _items, _size and _version.
        const Reference items = Add(Array{DeclaredTypeOf(type.element()), ConvertElements(list)});
        return AddInstance(ClassOf, type, {items, Count(type.count(list.address)), NeverChanged});
    }

    Reference ConvertMap(AnyValue map) {
        const TypeInfo& type = *map.type;
        // Describing the entry class here also covers an empty map, whose array must still name
        // its element type.
        Array entries{
            {.kind = BinaryType::SystemClass, .className = _document.classes[Describe(EntryClassOf, type)].name}};
        type.each(map.address, [&](const void* key, void* element) {
            entries.values.push_back(
                AddInstance(EntryClassOf, type,
                            {Convert({const_cast<void*>(key), &type.key()}), Convert({element, &type.element()})}));
        });
        // Taken before the entries are moved into the document, after which their size could no
        // longer be relied on.
        const Primitive hashSize = Count(entries.values.size());
        return AddInstance(ClassOf, type,
                           {NeverChanged, AddInstance(ComparerClassOf, type, {}), hashSize, Add(std::move(entries))});
    }

    size_t Describe(Describer describe, const TypeInfo& type) {
        // The describer is part of the key because one map type has three descriptions: the map,
        // its entry and its comparer. The current size is the index that a new description will
        // get, so the first one gets 0.
        const auto [entry, isNew] = _classIndices.try_emplace({describe, &type}, _document.classes.size());
        if (isNew) _document.classes.push_back(describe(type));
        return entry->second;
    }

    Reference AddInstance(Describer describe, const TypeInfo& type, std::vector<Value> values) {
        return Add(Instance{Describe(describe, type), std::move(values)});
    }

    Reference Add(Nrbf::Object object) {
        // Indices stay valid because objects are only ever appended.
        _document.objects.push_back(std::move(object));
        return {_document.objects.size() - 1};
    }

    /// The standard collections carry a count of their changes.
    static constexpr Primitive NeverChanged{PrimitiveType::Int32, 0};

    Document _document;
    std::map<std::pair<Describer, const TypeInfo*>, size_t> _classIndices;
};

}  // namespace

std::string Serialize(const TypeInfo& type, const void* value) {
    // Reflection hands out plain addresses; nothing here writes through them.
    return Write(Serializer().Serialize({const_cast<void*>(value), &type}));
}

}  // namespace Quillbyte::Nrbf
