/*
 * Computes a keyed digest of a text and builds the JSON that carries a code with its data. Encode
 * reduces secret and input to ASCII, hashes the secret, and signs the input with the digits of
 * that hash. No state is kept between calls.
 */
#include "persistence/CryptoHelper.h"

#include <array>
#include <stdexcept>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/sha.h>
#include <unicode/unistr.h>

namespace Quillbyte::CryptoHelper {
namespace {

std::string ToAscii(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    std::string ascii;
    // Works on UTF-16 units: "é" gives one "?", a character above U+FFFF gives two. The digest of
    // such texts depends on this.
    for (int at = 0; at < units.length(); ++at) ascii += units[at] > 127 ? '?' : static_cast<char>(units[at]);
    return ascii;
}

std::string ToHex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string Encode(std::string_view input, std::string_view secret, bool base64) {
    const std::string keyText = ToAscii(secret);
    std::array<unsigned char, MD5_DIGEST_LENGTH> keyDigest{};
    if (!EVP_Digest(keyText.data(), keyText.size(), keyDigest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");

    // The HMAC key is the 32 hexadecimal digits as text, not the 16 bytes they stand for.
    const std::string key = ToHex(keyDigest);
    const std::string message = ToAscii(input);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA1 is not available");
    if (!base64) return ToHex(digest);

    // 20 bytes become 28 Base64 characters, and EVP_EncodeBlock adds a zero byte that its returned
    // length leaves out.
    std::array<unsigned char, 2 * SHA_DIGEST_LENGTH> text{};
    const int length = EVP_EncodeBlock(text.data(), digest.data(), digest.size());
    return {text.begin(), text.begin() + length};
}

std::string Format(const std::map<std::string, std::string>& dictionary) {
    constexpr int Compact = -1;
    constexpr bool EnsureAscii = true;
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would make dump throw.
    return nlohmann::json(dictionary).dump(Compact, ' ', EnsureAscii, nlohmann::json::error_handler_t::replace);
}

std::string CreateRequestData(const std::string& code, const std::string& data) {
    return Format({{"code", code}, {"data", data}});
}

}  // namespace Quillbyte::CryptoHelper
