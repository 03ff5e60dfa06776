#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

/// The same, of bytes given a piece at a time.
class DigestOfPieces {
public:
    DigestOfPieces();
    ~DigestOfPieces();
    DigestOfPieces(const DigestOfPieces&) = delete;
    DigestOfPieces& operator=(const DigestOfPieces&) = delete;

    void Add(std::string_view piece);
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
