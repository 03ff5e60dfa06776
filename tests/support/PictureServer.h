#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "platform/Downloads.h"
#include "platform/desktop/DesktopServices.h"

namespace Testing {

/// Answers every download with a small picture, or with an error while it is down.
struct PictureServer : Platform::IDownloads {
    void Get(const std::string& url, Platform::Reply<Platform::Bytes> reply) override {
        asked.push_back(url);
        const Platform::Result<Platform::Bytes> answer =
            isDown ? Platform::Result<Platform::Bytes>(Platform::Error{404, "DownloadFailed", "Not found"})
                   : Platform::Bytes(png.begin(), png.end());
        Platform::DesktopServices::Get().world.mailbox.Post([=] { reply(answer); });
    }

    std::string png = Engine::Bitmap(2, 2).EncodePng();
    std::vector<std::string> asked;
    bool isDown = false;
};

}  // namespace Testing
