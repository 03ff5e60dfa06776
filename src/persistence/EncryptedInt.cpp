/*
 * Masks integers by an XOR with a key followed by 32 bit swaps that the same key determines.
 * EncryptedInt keeps the masked number, its key and a flag that tells whether the mask is on yet;
 * reading undoes the swaps first and the XOR second. Arithmetic unmasks both operands and puts the
 * result under a newly drawn key.
 */
#include "persistence/EncryptedInt.h"

#include <array>
#include <bitset>
#include <limits>
#include <random>

namespace Quillbyte {
namespace {

int32_t WrappingAdd(int32_t a, int64_t b) {
    // The sum is made in 64 bits and then cut to 32, so 2147483647 + 1 gives -2147483648 without
    // signed overflow.
    return static_cast<int32_t>(a + b);
}

/// The position that each bit is swapped with: the first outputs of Marsaglia's xorshift128, seeded from the key.
std::array<uint32_t, IntBitModifier::IntSize> SwapPartners(int32_t key) {
    uint32_t x = static_cast<uint32_t>(key) * 0x9E3779B1u, y = 0x46697A7Au, z = 0x7769636Bu, w = 0x51756C6Cu;
    std::array<uint32_t, IntBitModifier::IntSize> partners{};
    for (uint32_t& partner : partners) {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        partner = w = w ^ (w >> 19) ^ t ^ (t >> 8);
    }
    return partners;
}

/// Keys do not come from the game's generator, whose draws must not depend on how many numbers were masked.
int32_t DrawKey() {
    thread_local std::minstd_rand privateKeyGenerator(std::random_device{}());
    return std::uniform_int_distribution<int32_t>(0, std::numeric_limits<int32_t>::max() - 1)(privateKeyGenerator);
}

}  // namespace

int32_t IntBitModifier::ShuffleBits(int32_t num, int32_t key, int32_t offset) {
    const auto partners = SwapPartners(key);
    num = WrappingAdd(num, offset);
    for (int bit = 0; bit < IntSize; ++bit) num = SwapBits(num, bit, partners[bit]);
    return num;
}

int32_t IntBitModifier::UnshuffleBits(int32_t num, int32_t key, int32_t offset) {
    const auto partners = SwapPartners(key);
    // Swaps that share a position do not commute, so they are undone from the last to the first,
    // and the offset comes off after them.
    for (int bit = IntSize - 1; bit >= 0; --bit) num = SwapBits(num, bit, partners[bit]);
    return WrappingAdd(num, -int64_t{offset});
}

int32_t IntBitModifier::SwapBits(int32_t num, uint32_t indexA, uint32_t indexB) {
    const auto bits = static_cast<uint32_t>(num);
    const uint32_t a = indexA % IntSize, b = indexB % IntSize;
    // Both bits are flipped only if they differ: for the number 1 and positions 0 and 3, 1 ^ 1 ^ 8
    // gives 8. Equal positions change nothing.
    const uint32_t differ = ((bits >> a) ^ (bits >> b)) & 1;
    return static_cast<int32_t>(bits ^ (differ << a) ^ (differ << b));
}

std::string IntBitModifier::ToBinaryString(int32_t v) {
    return std::bitset<IntSize>(static_cast<uint32_t>(v)).to_string();
}

EncryptedInt::EncryptedInt(int32_t intValue) : value(intValue), privateKey(DrawKey()) {}

int32_t EncryptedInt::Value() const {
    // A number that is still plain must be masked first, or the steps below would scramble it.
    // Even a const read may therefore write to the object.
    TryEncrypt();
    return Xor(IntBitModifier::UnshuffleBits(value, privateKey, 0));
}

void EncryptedInt::SetValue(int32_t plain) {
    value = plain;
    // Without clearing the flag, TryEncrypt would return early and the plain number would later be
    // read as a masked one. The key stays the same.
    isEncrypted = false;
    TryEncrypt();
}

void EncryptedInt::TryEncrypt() const {
    if (isEncrypted) return;
    value = IntBitModifier::ShuffleBits(Xor(value), privateKey, 0);
    isEncrypted = true;
}

EncryptedInt EncryptedInt::operator+(const EncryptedInt& other) const {
    return EncryptedInt(WrappingAdd(Value(), other.Value()));
}

EncryptedInt EncryptedInt::operator-(const EncryptedInt& other) const {
    // Widened before it is negated, since -(-2147483648) does not fit in 32 bits.
    return EncryptedInt(WrappingAdd(Value(), -int64_t{other.Value()}));
}

}  // namespace Quillbyte
