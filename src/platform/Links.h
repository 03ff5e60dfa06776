#pragma once

#include <string>

namespace Platform {

/// Opens web, mail and store addresses outside the game.
class ILinks {
public:
    virtual ~ILinks() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace Platform
