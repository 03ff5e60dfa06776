/*
 * Parses an object stream in one pass, cutting each piece off the front of the unread rest.
 * Records nest: an object's body reads its values, and a value may be a whole object again. Ids
 * are turned into positions in the document, which a reference may claim before its object comes;
 * at the end every claimed position must have been filled. Class descriptions are kept by the id
 * of the object that brought them, so that later instances can reuse them.
 */
#include <map>
#include <set>

#include "persistence/nrbf/Wire.h"

namespace Quillbyte::Nrbf {
namespace {

// Each level is several calls deep, from `TakeObject` down to `TakeValues` and back, so this
// bounds the call stack.
constexpr int DeepestNesting = 32;
constexpr size_t MostMembers = 256;
constexpr int MostLengthBytes = 5;
/// A run of nulls is the only thing that a stream can claim without paying for it in bytes, so it has an allowance.
constexpr size_t FreeNulls = 256;
// A stream of 8,000 bytes may hold 256 + 1,000 = 1,256 nulls in runs.
constexpr size_t BytesPerFurtherNull = 8;

void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

class Reader {
public:
    Reader(std::string_view stream, const std::function<bool(std::string_view)>& isKnownClass)
        : _rest(stream), _isKnownClass(isKnownClass), _nullsLeft(FreeNulls + stream.size() / BytesPerFurtherNull) {}

    Document Read() && {
        Require(TakeTag<RecordType>() == RecordType::SerializedStreamHeader, "This is not an object stream");
        _document.root = ReferenceTo(TakeInt());
        TakeInt();  // The id of the headers, which only remote calls have.
        Require(TakeInt() == MajorVersion && TakeInt() == MinorVersion, "The stream is of another version");
        for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd; type = TakeRecordType())
            TakeObject(type, 0);
        // Each defined id has a position, so the counts differ exactly when some id, the root's
        // included, was referred to and never defined.
        Require(_definedIds.size() == _document.objects.size(), "A reference leads to no object");
        return std::move(_document);
    }

private:
    // Every read passes through here, so this one check keeps all of them inside the stream.
    std::string_view TakeBytes(size_t count) {
        Require(count <= _rest.size(), "The stream ends too soon");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    // The lowest byte comes first: 2C 01 gives 0x2C + (0x01 << 8) = 300.
    uint64_t TakeBits(size_t byteCount) {
        uint64_t bits = 0;
        int shift = 0;
        for (const unsigned char byte : TakeBytes(byteCount)) {
            bits |= uint64_t{byte} << shift;
            shift += 8;
        }
        return bits;
    }

    template <class Tag>
    Tag TakeTag() {
        // Any byte passes as a tag here; the callers refuse those that they have no use for.
        return static_cast<Tag>(TakeBits(1));
    }
    int32_t TakeInt() { return static_cast<int32_t>(TakeBits(sizeof(int32_t))); }

    // The limit keeps a claimed count from taking memory that the stream has not paid for.
    size_t TakeCount(size_t most) {
        const int32_t count = TakeInt();
        Require(count >= 0 && static_cast<size_t>(count) <= most, "A count is larger than the stream can hold");
        return count;
    }

    // The length comes in groups, the lowest first, with a flag on every byte but the last: AC 02
    // gives 44 + (2 << 7) = 300.
    std::string TakeText() {
        uint64_t length = 0;
        for (int group = 0; group < MostLengthBytes; ++group) {
            const uint64_t byte = TakeBits(1);
            length |= (byte % MoreLengthFollows) << (group * LengthBitsPerByte);
            if (byte < MoreLengthFollows) return std::string(TakeBytes(length));
        }
        throw FormatError("A text's length never ends");
    }

    /// The type of the next record that is not a library; those may come before any record.
    RecordType TakeRecordType() {
        auto type = TakeTag<RecordType>();
        // Libraries are consumed wherever a record may start; the document keeps the last one's
        // name.
        for (; type == RecordType::BinaryLibrary; type = TakeTag<RecordType>()) {
            _libraryIds.insert(TakeInt());
            _document.library = TakeText();
        }
        return type;
    }

    void TakeLibraryId() { Require(_libraryIds.contains(TakeInt()), "A class names no library"); }

    PrimitiveType TakePrimitiveType() {
        const auto type = TakeTag<PrimitiveType>();
        // An unknown type would otherwise be read as zero bytes wide, and all that follows it
        // would be misread.
        Require(WidthOf(type) > 0, "Unknown primitive type");
        return type;
    }

    Primitive TakePrimitive(PrimitiveType type) { return {type, TakeBits(WidthOf(type))}; }

    void TakeTypeDetails(DeclaredType& type) {
        Require(type.kind <= BinaryType::PrimitiveArray, "Unknown member type");
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            type.primitive = TakePrimitiveType();
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) type.className = TakeText();
        if (type.kind == BinaryType::Class) TakeLibraryId();
    }

    /// An id gets its place in the document when it is first met, which may be before its object is.
    Reference ReferenceTo(int32_t id) {
        // Ids 5, 9, 5 get positions 0, 1, 0. A new position holds an empty text until `TakeObject`
        // fills it.
        const auto [entry, isNew] = _places.try_emplace(id, Reference{_document.objects.size()});
        if (isNew) _document.objects.emplace_back();
        return entry->second;
    }

    Reference TakeObject(RecordType type, int depth) {
        Require(depth < DeepestNesting, "Objects are nested too deeply");
        const int32_t id = TakeInt();
        Require(_definedIds.insert(id).second, "Two objects have one id");
        const Reference place = ReferenceTo(id);
        Object object = TakeBody(type, id, depth);
        // The place is an index because nested objects make `objects` grow, which may move its
        // elements.
        _document.objects[place.index] = std::move(object);
        return place;
    }

    Object TakeBody(RecordType type, int32_t id, int depth) {
        using enum RecordType;
        switch (type) {
            case BinaryObjectString: return TakeText();
            // This number is the id of an earlier object, whose record described the class.
            case ClassWithId: return TakeInstance(ClassDescribedBy(TakeInt()), depth);
            case ClassWithMembersAndTypes: return TakeInstance(TakeClass(id, false), depth);
            case SystemClassWithMembersAndTypes: return TakeInstance(TakeClass(id, true), depth);
            case BinaryArray:
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString: return TakeArray(type, depth);
            default: throw FormatError("Unexpected record");
        }
    }

    // The stream has all names first, then all kinds, then the details, hence three loops. A
    // member takes at least a byte, so the bytes left also limit the count.
    size_t TakeClass(int32_t id, bool isSystem) {
        Class type{.name = TakeText(), .isSystem = isSystem};
        Require(_isKnownClass(type.name), "The stream holds an unknown class");
        type.members.resize(TakeCount(std::min(MostMembers, _rest.size())));
        for (Member& member : type.members) member.name = TakeText();
        for (Member& member : type.members) member.type.kind = TakeTag<BinaryType>();
        for (Member& member : type.members) TakeTypeDetails(member.type);
        if (!isSystem) TakeLibraryId();
        _document.classes.push_back(std::move(type));
        // Registered before the instance's values are read, so that objects nested in them can
        // already use the class.
        return _classIndices[id] = _document.classes.size() - 1;
    }

    size_t ClassDescribedBy(int32_t id) const {
        const auto found = _classIndices.find(id);
        Require(found != _classIndices.end(), "An instance names no class");
        return found->second;
    }

    Instance TakeInstance(size_t classIndex, int depth) {
        Instance instance{classIndex};
        const size_t count = _document.classes[classIndex].members.size();
        // One run of nulls can fill several members. The class is looked up anew each round
        // because a nested object may add classes and move this one.
        while (instance.values.size() < count)
            TakeValues(_document.classes[classIndex].members[instance.values.size()].type, instance.values, count,
                       depth);
        return instance;
    }

    Array TakeArray(RecordType type, int depth) {
        if (type == RecordType::BinaryArray)
            Require(TakeTag<ArrayShape>() <= ArrayShape::Jagged && TakeInt() == 1, "An array has several dimensions");
        // Each element costs a byte or a null from the allowance: 100 bytes and 256 nulls left
        // allow at most 356. Nothing is reserved, so memory grows only with what is read.
        const size_t count = TakeCount(_rest.size() + _nullsLeft);
        Array array;
        if (type == RecordType::BinaryArray) array.elementType.kind = TakeTag<BinaryType>();
        if (type == RecordType::ArraySinglePrimitive) array.elementType.kind = BinaryType::Primitive;
        if (type == RecordType::ArraySingleString) array.elementType.kind = BinaryType::String;
        TakeTypeDetails(array.elementType);
        while (array.values.size() < count) TakeValues(array.elementType, array.values, count, depth);
        return array;
    }

    /// Appends one value or a run of nulls. Reading an object may move `declared`, which is not looked at afterwards.
    void TakeValues(const DeclaredType& declared, std::vector<Value>& values, size_t wanted, int depth) {
        // Declared primitives stand bare, without a record type before them.
        if (declared.kind == BinaryType::Primitive) return values.push_back(TakePrimitive(declared.primitive));
        using enum RecordType;
        switch (const RecordType type = TakeRecordType()) {
            case ObjectNull: return values.push_back(Null{});
            case ObjectNullMultiple256: return AppendNulls(TakeBits(1), values, wanted);
            // Read as unsigned, so a negative count turns huge and `AppendNulls` refuses it.
            case ObjectNullMultiple: return AppendNulls(TakeBits(sizeof(int32_t)), values, wanted);
            case MemberPrimitiveTyped: return values.push_back(TakePrimitive(TakePrimitiveType()));
            case MemberReference: return values.push_back(ReferenceTo(TakeInt()));
            default: return values.push_back(TakeObject(type, depth + 1));
        }
    }

    // Callers stop at `wanted`, so the subtraction can't wrap. A run of zero appends nothing but
    // has used up its record's bytes, so their loops still end.
    void AppendNulls(size_t count, std::vector<Value>& values, size_t wanted) {
        Require(count <= wanted - values.size() && count <= _nullsLeft, "Too many nulls");
        _nullsLeft -= count;
        values.resize(values.size() + count);
    }

    std::string_view _rest;
    const std::function<bool(std::string_view)>& _isKnownClass;
    size_t _nullsLeft;
    Document _document;
    // Trees rather than hash tables: the stream chooses the keys.
    std::map<int32_t, Reference> _places;
    std::map<int32_t, size_t> _classIndices;
    // An id enters this set when its object's record begins, but `_places` as soon as it is
    // referred to.
    std::set<int32_t> _definedIds;
    std::set<int32_t> _libraryIds;
};

}  // namespace

Document Read(std::string_view stream, const std::function<bool(std::string_view)>& isKnownClass) {
    return Reader(stream, isKnownClass).Read();
}

}  // namespace Quillbyte::Nrbf
