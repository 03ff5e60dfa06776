#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Singleton.h"

namespace Engine {
class Texture;
}

namespace Quillbyte {

/// Downloads pictures.
class NetworkManager : public SingletonBehaviour<NetworkManager> {
public:
    using TextureCallback = std::function<void(const std::shared_ptr<Texture>&)>;

    /// Calls back exactly once. It does so with null if the address is not http or https, the download fails or takes
    /// ten seconds of scaled time, or what arrives is not a picture.
    void LoadTexture(std::string url, TextureCallback result);
    static Routine FetchTextureFromWeb(std::string url, TextureCallback result);

    REFLECT(NetworkManager, SingletonBehaviourBase);
};

}  // namespace Quillbyte
