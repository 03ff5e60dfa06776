/*
 * Turns an object stream into a reflected value in two passes: the whole stream is first parsed
 * into a document, and the value is then filled from that by recursion over its type. Each step
 * pairs a value of the document with a place in the target and follows its reference. An
 * instance's members are found by name, through positions that are worked out once and kept. A
 * null leaves its place as it is. One byte budget is shared by the whole walk.
 */
#include <bit>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/DateTime.h"
#include "persistence/nrbf/ObjectStream.h"
#include "persistence/nrbf/Schema.h"

namespace Quillbyte::Nrbf {
namespace {

using namespace Engine;

// Counted from the root at 0. References can lead back to an enclosing object, and this limit cuts
// such a loop short.
constexpr int DeepestNesting = 32;
/// Our maps are searched from end to end.
constexpr size_t MostMapEntries = 10'000;
/// A stream can refer to one object many times, and a null stands for a whole default record, so what it may build is
/// limited by its length.
constexpr size_t FreeBytes = 64 * 1024;
// A stream of 1,000 bytes may build 65,536 + 16,000 = 81,536 bytes.
constexpr size_t BytesPerStreamByte = 16;

template <class Real>
void StoreIfFinite(Real& target, Real number) {
    if (std::isfinite(number)) target = number;
}

// The bits above the shift are the kind and those below it the ticks. A kind beyond `Local` is
// lowered to `Local`.
DateTime ToDateTime(uint64_t bits) {
    const uint64_t kind = std::min(bits >> DateTimeKindShift, static_cast<uint64_t>(DateTimeKind::Local));
    const uint64_t ticks = bits % (uint64_t{1} << DateTimeKindShift);
    return DateTime::FromTicks(static_cast<int64_t>(ticks), static_cast<DateTimeKind>(kind));
}

void StoreBits(uint64_t bits, AnyValue target) {
    // The bits come extended with zeros: an Int32 of -1 arrives as 4,294,967,295 and gets its sign
    // back only when it is narrowed to the target's width.
    if (target.type->setInteger) return target.type->setInteger(target.address, static_cast<int64_t>(bits));
    if (auto* flag = target.As<bool>()) *flag = bits != 0;
    if (auto* single = target.As<float>()) StoreIfFinite(*single, std::bit_cast<float>(static_cast<uint32_t>(bits)));
    if (auto* wide = target.As<double>()) StoreIfFinite(*wide, std::bit_cast<double>(bits));
    if (auto* time = target.As<DateTime>()) *time = ToDateTime(bits);
}

// No conversion is tried: an Int64 where an Int32 is expected throws, and so does a null.
uint64_t BitsOf(const Value& value, PrimitiveType type) {
    const auto* primitive = std::get_if<Primitive>(&value);
    if (!primitive || primitive->type != type) throw FormatError("A number is missing or of the wrong type");
    return primitive->bits;
}

bool IsNull(const Value& value) {
    return std::holds_alternative<Null>(value);
}

/// Fills a reflected value from a document. The value's type alone decides what is built.
class Deserializer {
public:
    Deserializer(const Document& document, size_t streamLength)
        : _document(document), _bytesLeft(FreeBytes + streamLength * BytesPerStreamByte) {}

    // A string needs a text as its root, and every other type an instance of its class, lists and
    // maps too. A misfit throws before anything is filled, so the value is untouched.
    void ReadRoot(AnyValue target) {
        const Nrbf::Object& root = _document.objects[_document.root.index];
        const auto* instance = std::get_if<Instance>(&root);
        const bool fits = target.type->kind == TypeKind::String
                              ? std::holds_alternative<std::string>(root)
                              : instance && IsSameClass(_document.classes[instance->classIndex], ClassOf(*target.type));
        if (!fits) throw WrongRootError("The stream holds something else");
        Fill(_document.root, target, 0);
    }

private:
    using Describer = Class (*)(const TypeInfo&);
    /// For each member that we expect, where the stream's class has it.
    using MemberPositions = std::vector<std::optional<size_t>>;

    /// An instance's values in the order of the members that we expect; null for a member that it lacks.
    struct Members {
        const Instance& instance;
        const MemberPositions& positions;

        Value operator[](size_t member) const {
            return positions[member] ? instance.values[*positions[member]] : Null{};
        }
    };

    void Fill(const Value& value, AnyValue target, int depth) {
        const TypeInfo& type = *target.type;
        // Charged before the null check, since a null element of a list takes as much room as a
        // full one.
        Spend(type.size);
        if (depth > DeepestNesting) throw FormatError("Objects are nested too deeply");
        if (IsNull(value)) return;
        if (const auto primitive = PrimitiveTypeOf(type)) return StoreBits(BitsOf(value, *primitive), target);
        switch (type.kind) {
            // The text's length is charged on top of the string itself, as many references can
            // copy one text.
            case TypeKind::String: return Spend((*target.As<std::string>() = Follow<std::string>(value)).size());
            case TypeKind::Enum:
                return StoreBits(BitsOf(MembersOf(value, ClassOf, type)[0], IntegerTypeOf(type)), target);
            case TypeKind::Nullable: return AddElement(target, nullptr, value, depth);
            case TypeKind::List: return FillList(MembersOf(value, ClassOf, type), target, depth);
            case TypeKind::Map: return FillMap(MembersOf(value, ClassOf, type), target, depth);
            default: return FillRecord(MembersOf(value, ClassOf, type), target, depth);
        }
    }

    // Relies on `ClassOf` listing the members in the order in which `ForEachField` visits the
    // fields.
    void FillRecord(const Members& members, AnyValue record, int depth) {
        size_t member = 0;
        ForEachField(*record.type, record.address, [&](AnyValue field) { Fill(members[member++], field, depth + 1); });
    }

    void FillList(const Members& members, AnyValue list, int depth) {
        const std::span items = Follow<Array>(members[Items]).values;
        const uint64_t size = BitsOf(members[Size], PrimitiveType::Int32);
        // The array may have spare room: with 4 items and a size of 3 the last is ignored. A
        // negative size reads as a huge unsigned number and fails here too.
        if (size > items.size()) throw FormatError("A list is longer than its array");
        // The stream's list replaces the default elements; a null one never gets here and keeps
        // them.
        list.type->clear(list.address);
        for (const Value& item : items.first(size)) AddElement(list, nullptr, item, depth);
    }

    void FillMap(const Members& members, AnyValue map, int depth) {
        const TypeInfo& type = *map.type;
        type.clear(map.address);
        if (IsNull(members[KeyValuePairs])) return;
        const std::vector<Value>& entries = Follow<Array>(members[KeyValuePairs]).values;
        if (entries.size() > MostMapEntries) throw FormatError("A map is too large");
        for (const Value& value : entries) {
            const Members entry = MembersOf(value, EntryClassOf, type);
            if (IsNull(entry[EntryKey])) throw FormatError("A map's entry has no key");
            // The key is complete before `add` sees it. The value is then filled in the place that
            // `add` offers.
            const std::shared_ptr<void> key = type.key().make();
            Fill(entry[EntryKey], {key.get(), &type.key()}, depth + 1);
            AddElement(map, key.get(), entry[EntryValue], depth);
        }
    }

    void AddElement(AnyValue container, const void* key, const Value& value, int depth) {
        const TypeInfo& element = container.type->element();
        container.type->add(container.address, key, [&](void* added) { Fill(value, {added, &element}, depth + 1); });
    }

    template <class Kind>
    const Kind& Follow(const Value& value) const {
        const auto* reference = std::get_if<Reference>(&value);
        const Kind* object = reference ? std::get_if<Kind>(&_document.objects[reference->index]) : nullptr;
        if (!object) throw FormatError("A member holds the wrong kind of object");
        return *object;
    }

    // The describer is part of the key because one map type describes both the map's class and its
    // entry's. The result refers into `_positions`, a `std::map`, whose entries stay put while
    // nested values add more.
    Members MembersOf(const Value& value, Describer describe, const TypeInfo& type) {
        const Instance& instance = Follow<Instance>(value);
        const auto [entry, isNew] = _positions.try_emplace({instance.classIndex, describe, &type});
        if (isNew) entry->second = Match(_document.classes[instance.classIndex], describe(type));
        return {instance, entry->second};
    }

    static bool IsSameClass(const Class& a, const Class& b) { return StemOf(a.name) == StemOf(b.name); }

    /// An older version's class has fewer members and a newer one's has more. One that both lacks some and has strange
    /// ones has a damaged name, and reading on would silently lose that member.
    static MemberPositions Match(const Class& found, const Class& expected) {
        if (!IsSameClass(found, expected)) throw FormatError("A member holds an instance of the wrong class");
        MemberPositions positions;
        size_t matches = 0;
        for (const Member& member : expected.members) {
            const auto match = std::ranges::find(found.members, member.name, &Member::name);
            positions.push_back(match != found.members.end() ? std::optional(match - found.members.begin())
                                                             : std::nullopt);
            if (positions.back()) ++matches;
        }
        // With a, b, c expected, a stream's a, b passes as older and a, b, c, d as newer, but a,
        // b, x has 2 matches against 3 on both sides and throws.
        if (matches < expected.members.size() && matches < found.members.size())
            throw FormatError("The members of " + expected.name + " are damaged");
        return positions;
    }

    void Spend(size_t bytes) {
        // Compared first, because the unsigned subtraction would wrap around below zero.
        if (bytes > _bytesLeft) throw FormatError("The stream describes far more than it holds");
        _bytesLeft -= bytes;
    }

    const Document& _document;
    size_t _bytesLeft;
    std::map<std::tuple<size_t, Describer, const TypeInfo*>, MemberPositions> _positions;
};

}  // namespace

void Deserialize(std::string_view stream, const TypeInfo& type, void* value) {
    const auto known = KnownClassesOf(type);
    // A stream that breaks the format throws here, before the value is touched.
    const Document document = Read(stream, [&](std::string_view name) { return known.contains(StemOf(name)); });
    Deserializer(document, stream.size()).ReadRoot({value, &type});
}

}  // namespace Quillbyte::Nrbf
