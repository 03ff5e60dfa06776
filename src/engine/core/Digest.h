#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Engine {

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

/// The same, of bytes given a piece at a time.
class DigestOfPieces {
public:
    DigestOfPieces();

    void Add(std::string_view piece);
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

}  // namespace Engine
