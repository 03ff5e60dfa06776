#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The object-stream format MS-NRBF, which save files and caches are written in. This layer turns a stream into a plain
/// graph of texts, instances and arrays and back; it never builds a type that a stream names.
namespace Quillbyte::Nrbf {

/// The stream breaks the format's rules or one of our limits, or does not hold what it should.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The format's primitive types of a fixed width.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The declared type of a member, or of an array's elements.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    /// For `Primitive` and `PrimitiveArray`.
    PrimitiveType primitive{};
    /// For `SystemClass` and `Class`.
    std::string className;
};

struct Member {
    std::string name;
    DeclaredType type;
};

struct Class {
    std::string name;
    /// A class of the format's standard library rather than of ours.
    bool isSystem = false;
    /// Instances are written where they are used rather than referred to. A stream does not say this; `Read` leaves it
    /// unset.
    bool isValueType = false;
    std::vector<Member> members;
};

struct Primitive {
    PrimitiveType type{};
    /// The value's little-endian bytes, extended with zeros.
    uint64_t bits = 0;
};

/// A position in `Document::objects`.
struct Reference {
    size_t index = 0;
};

using Null = std::monostate;
using Value = std::variant<Null, Primitive, Reference>;

struct Instance {
    /// A position in `Document::classes`.
    size_t classIndex = 0;
    /// One for each member of the class.
    std::vector<Value> values;
};

struct Array {
    DeclaredType elementType;
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

struct Document {
    /// The library that the classes which are not system classes belong to.
    std::string library;
    std::vector<Class> classes;
    std::vector<Object> objects;
    Reference root;
};

std::string Write(const Document& document);

/// Throws `FormatError` unless the stream is whole, every reference leads somewhere and `isKnownClass` accepts every
/// class. The memory it takes is proportional to the stream's length, whatever lengths the stream claims.
Document Read(std::string_view stream, const std::function<bool(std::string_view)>& isKnownClass);

}  // namespace Quillbyte::Nrbf
