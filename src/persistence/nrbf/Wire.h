#pragma once

#include "persistence/nrbf/Document.h"

// What the reader and the writer agree on.

namespace Quillbyte::Nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17
};

enum class ArrayShape : uint8_t { Single, Jagged };

constexpr int32_t MajorVersion = 1;
constexpr int32_t MinorVersion = 0;

/// A text's length is written seven bits at a time, low bits first; the top bit of a byte says that more follow.
constexpr int LengthBitsPerByte = 7;
constexpr uint8_t MoreLengthFollows = 0x80;

/// In bytes; 0 for a type that we do not support.
constexpr size_t WidthOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
    }
    return 0;
}

}  // namespace Quillbyte::Nrbf
