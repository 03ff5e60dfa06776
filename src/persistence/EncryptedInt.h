#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// Reorders the bits of a number in a way that depends on a key alone. Save files rely on that order never changing.
namespace IntBitModifier {

constexpr int IntSize = 32;

int32_t ShuffleBits(int32_t num, int32_t key, int32_t offset);
int32_t UnshuffleBits(int32_t num, int32_t key, int32_t offset);
/// The positions are taken modulo 32.
int32_t SwapBits(int32_t num, uint32_t indexA, uint32_t indexB);
/// The most significant bit comes first.
std::string ToBinaryString(int32_t v);

}  // namespace IntBitModifier

/// An integer that is kept masked under a random key of its own, so that a memory scanner cannot find it by its value.
/// That is all it is good for: the key is saved beside it.
class EncryptedInt {
public:
    explicit EncryptedInt(int32_t intValue = 0);

    int32_t Value() const;
    void SetValue(int32_t plain);
    /// What is stored: the plain value until it is first read or written, the masked one from then on.
    int32_t EncryptedValue() const { return value; }
    std::string ToString() const { return std::to_string(Value()); }

    bool operator==(const EncryptedInt& other) const { return Value() == other.Value(); }
    /// Sums and differences wrap around.
    EncryptedInt operator+(const EncryptedInt& other) const;
    EncryptedInt operator-(const EncryptedInt& other) const;

private:
    int32_t Xor(int32_t number) const { return number ^ privateKey; }
    void TryEncrypt() const;

    mutable int32_t value;
    int32_t privateKey;
    mutable bool isEncrypted = false;

    REFLECT_RECORD(EncryptedInt, value, privateKey, isEncrypted)
};

}  // namespace Quillbyte
