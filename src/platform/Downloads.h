#pragma once

#include <string>

#include "platform/Reply.h"

namespace Platform {

/// Fetches http and https addresses in the background. Any other scheme is an error.
class IDownloads {
public:
    virtual ~IDownloads() = default;

    virtual void Get(const std::string& url, Reply<Bytes> reply) = 0;
};

}  // namespace Platform
