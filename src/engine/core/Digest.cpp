/*
 * Computes SHA-256 with one OpenSSL context, which construction prepares, each added piece feeds
 * and finishing closes, so no piece may follow that.
 */
#include "engine/core/Digest.h"

#include <array>
#include <new>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace Engine {

std::string Digest(std::string_view bytes) {
    DigestOfPieces digest;
    digest.Add(bytes);
    return digest.Finish();
}

DigestOfPieces::DigestOfPieces() : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    if (!_context || !EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr)) throw std::bad_alloc();
}

void DigestOfPieces::Add(std::string_view piece) {
    EVP_DigestUpdate(_context.get(), piece.data(), piece.size());
}

std::string DigestOfPieces::Finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(_context.get(), digest.data(), &length);
    // `length` is 32 for SHA-256, so just that part of the larger buffer becomes text, as 64
    // lowercase digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

}  // namespace Engine
