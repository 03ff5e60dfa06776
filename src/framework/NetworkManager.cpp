#include "framework/NetworkManager.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/render/Texture.h"
#include "platform/Downloads.h"

namespace Quillbyte {
namespace {

constexpr float TimeLimitSeconds = 10;

/// Addresses come from a server, which must not get to read the device's files with one.
bool IsWebAddress(const std::string& url) {
    return boost::istarts_with(url, "http://") || boost::istarts_with(url, "https://");
}

}  // namespace

REGISTER_COMPONENT(NetworkManager);

void NetworkManager::LoadTexture(std::string url, TextureCallback result) {
    StartRoutine(FetchTextureFromWeb(std::move(url), std::move(result)));
}

Routine NetworkManager::FetchTextureFromWeb(std::string url, TextureCallback result) {
    if (!IsWebAddress(url)) co_return result(nullptr);

    // Shared, since an answer may still come after the time limit.
    const auto answer = std::make_shared<std::optional<Platform::Result<Platform::Bytes>>>();
    Runtime::Use<Platform::IDownloads>().Get(url, [answer](const auto& download) { *answer = download; });
    const double deadline = Time::Now() + TimeLimitSeconds;
    co_await Until([&] { return answer->has_value() || Time::Now() >= deadline; });

    if (!answer->has_value() || !answer->value()) co_return result(nullptr);
    const Platform::Bytes& file = *answer->value();
    result(Texture::Decode(std::string(file.begin(), file.end())));
}

}  // namespace Quillbyte
