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

struct DigestOfPieces::State {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

DigestOfPieces::DigestOfPieces() : _state(std::make_unique<State>()) {
    if (!_state->context || !EVP_DigestInit_ex(_state->context.get(), EVP_sha256(), nullptr)) throw std::bad_alloc();
}

DigestOfPieces::~DigestOfPieces() = default;

void DigestOfPieces::Add(std::string_view piece) {
    EVP_DigestUpdate(_state->context.get(), piece.data(), piece.size());
}

std::string DigestOfPieces::Finish() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(_state->context.get(), digest.data(), &length);
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

}  // namespace Engine
