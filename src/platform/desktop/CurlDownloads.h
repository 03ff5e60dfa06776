#pragma once

#include <list>
#include <memory>

#include "platform/Downloads.h"
#include "platform/desktop/LocalWorld.h"

namespace Platform {

/// Downloads on libcurl, moved along once a frame without ever blocking.
class CurlDownloads final : public IDownloads {
public:
    explicit CurlDownloads(LocalWorld& world);
    ~CurlDownloads() override;

    void Get(const std::string& url, Reply<Bytes> reply) override;
    void Poll();

private:
    struct Transfer;
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    void Finish(Reply<Bytes> reply, Result<Bytes> result);

    LocalWorld& _world;
    Handle _multi{nullptr, nullptr};  // Made by the first download.
    std::list<Transfer> _transfers;
};

}  // namespace Platform
