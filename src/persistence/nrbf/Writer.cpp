/*
 * Encodes a Document as a .NET binary object stream. The header comes first, then the library if
 * there are classes, then the queued objects, and last the end marker. Writing an object's values
 * may queue further objects, which is how the whole graph is reached from the root. Objects,
 * inline values and the library draw their ids from one counter, and a class is described in full
 * only by its first instance.
 */
#include <queue>

#include "persistence/nrbf/Wire.h"

namespace Quillbyte::Nrbf {
namespace {

/// Writes the root and then, breadth first, whatever it refers to. Texts and value types go where they are first used.
class Writer {
public:
    explicit Writer(const Document& document)
        : _document(document), _objectIds(document.objects.size()), _classIds(document.classes.size()) {}

    std::string Write() && {
        PutRecord(RecordType::SerializedStreamHeader);
        // The braces are evaluated from left to right and the root is the first to ask for an id,
        // so it gets 1.
        for (const int32_t field : {Enqueue(_document.root), NoHeaders, MajorVersion, MinorVersion}) PutInt(field);
        // The library must come before the objects, because class descriptions mention its id.
        if (!_document.classes.empty()) PutLibrary();
        // An object leaves the queue only once it is written. Those it refers to join at the back,
        // so the loop ends when nothing new turns up.
        for (; !_waiting.empty(); _waiting.pop()) PutObject(_waiting.front());
        PutRecord(RecordType::MessageEnd);
        return std::move(_stream);
    }

private:
    static constexpr int32_t NoHeaders = -1;

    void PutBytes(uint64_t bits, size_t count) {
        // Low byte first: the number 1 in four bytes is 01 00 00 00.
        for (; count > 0; --count, bits >>= 8) _stream += static_cast<char>(bits);
    }
    void PutInt(int32_t number) { PutBytes(static_cast<uint32_t>(number), sizeof number); }
    void PutCount(size_t count) { PutInt(static_cast<int32_t>(count)); }
    void PutTag(auto tag) { _stream += static_cast<char>(tag); }
    void PutRecord(RecordType type) { PutTag(type); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // A length of 300 is written as AC 02: the low seven bits, 0x2C, with the top bit set, and
        // then 300 >> 7 = 2. Lengths below 128 take a single byte. The length counts bytes, not
        // characters.
        for (; length >= MoreLengthFollows; length >>= LengthBitsPerByte) PutBytes(length | MoreLengthFollows, 1);
        PutBytes(length, 1);
        _stream += text;
    }

    void PutLibrary() {
        _libraryId = ++_lastId;
        PutRecord(RecordType::BinaryLibrary);
        PutInt(_libraryId);
        PutText(_document.library);
    }

    int32_t Enqueue(Reference object) {
        _waiting.push(object);
        // The id is fixed on queueing, so references can be written before the object itself.
        return _objectIds[object.index] = ++_lastId;
    }

    void PutTypeDetails(const DeclaredType& type) {
        // Strings, plain objects and their arrays are fully told by their kind and add nothing
        // here.
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) PutTag(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) PutText(type.className);
        if (type.kind == BinaryType::Class) PutInt(_libraryId);
    }

    void PutObject(Reference reference) {
        std::visit([&](const auto& object) { Put(object, _objectIds[reference.index]); },
                   _document.objects[reference.index]);
    }

    void Put(const std::string& text, int32_t id) {
        PutRecord(RecordType::BinaryObjectString);
        PutInt(id);
        PutText(text);
    }

    void Put(const Instance& instance, int32_t id) {
        const Class& type = _document.classes[instance.classIndex];
        if (int32_t& describedBy = _classIds[instance.classIndex]; describedBy != 0) {
            PutRecord(RecordType::ClassWithId);
            PutInt(id);
            PutInt(describedBy);
        } else {
            // Set before the values are written, since an inline value further down may be of the
            // same class and must find the description. For a value type this id is negative.
            describedBy = id;
            PutClass(type, id);
        }
        for (size_t at = 0; at < type.members.size(); ++at) PutValue(instance.values[at], type.members[at].type);
    }

    void PutClass(const Class& type, int32_t id) {
        PutRecord(type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        PutInt(id);
        PutText(type.name);
        PutCount(type.members.size());
        // Three passes, because the format groups all names, then all kinds, then all details,
        // instead of keeping each member together.
        for (const Member& member : type.members) PutText(member.name);
        for (const Member& member : type.members) PutTag(member.type.kind);
        for (const Member& member : type.members) PutTypeDetails(member.type);
        if (!type.isSystem) PutInt(_libraryId);
    }

    void Put(const Array& array, int32_t id) {
        const DeclaredType& element = array.elementType;
        // Primitives and strings have compact array records that imply the shape; anything else
        // needs the general record with its shape, rank and element kind.
        if (element.kind == BinaryType::Primitive || element.kind == BinaryType::String) {
            PutRecord(element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                         : RecordType::ArraySinglePrimitive);
            PutInt(id);
            PutCount(array.values.size());
        } else {
            constexpr int32_t Rank = 1;
            PutRecord(RecordType::BinaryArray);
            PutInt(id);
            PutTag(ArrayShape::Single);
            PutInt(Rank);
            PutCount(array.values.size());
            PutTag(element.kind);
        }
        PutTypeDetails(element);
        for (const Value& value : array.values) PutValue(value, element);
    }

    void PutValue(const Value& value, const DeclaredType& declared) {
        if (const auto* reference = std::get_if<Reference>(&value)) return PutUse(*reference);
        const auto* primitive = std::get_if<Primitive>(&value);
        if (!primitive) return PutRecord(RecordType::ObjectNull);
        // A member declared as a primitive has its type in the class description already.
        // Elsewhere the type must travel with the value: a nullable Int32 that holds 5 is the
        // record byte 08, the type's tag, then 05 00 00 00.
        if (declared.kind != BinaryType::Primitive) {
            PutRecord(RecordType::MemberPrimitiveTyped);
            PutTag(primitive->type);
        }
        PutBytes(primitive->bits, WidthOf(primitive->type));
    }

    void PutUse(Reference reference) {
        const Object& object = _document.objects[reference.index];
        // Stays valid while Enqueue runs, because the vector of ids never changes its size.
        int32_t& id = _objectIds[reference.index];
        const auto* instance = std::get_if<Instance>(&object);
        // Nothing may refer to a value, which the format marks with a negative id.
        if (instance && _document.classes[instance->classIndex].isValueType) return Put(*instance, -++_lastId);
        // A text is written in place at its first use and gets its id there; later uses refer to
        // that id.
        if (const auto* text = std::get_if<std::string>(&object); text && id == 0) return Put(*text, id = ++_lastId);
        PutRecord(RecordType::MemberReference);
        // An object with an id is already written or waiting, so a shared or circular reference
        // does not queue it twice.
        PutInt(id != 0 ? id : Enqueue(reference));
    }

    const Document& _document;
    std::string _stream;
    std::queue<Reference> _waiting;
    /// 0 until the object has an id.
    std::vector<int32_t> _objectIds;
    /// The id of the instance that carried the class's description; 0 until there is one.
    std::vector<int32_t> _classIds;
    int32_t _libraryId = 0;
    // The last id handed out, counted without its sign, so a negative id never mirrors a positive
    // one.
    int32_t _lastId = 0;
};

}  // namespace

std::string Write(const Document& document) {
    return Writer(document).Write();
}

}  // namespace Quillbyte::Nrbf
