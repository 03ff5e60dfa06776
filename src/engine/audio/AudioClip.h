#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

class SoundStream;

/// A sound, named by its place under content/audio: "sfx/ButtonPress", "music/theme", "voices/bart/Order".
/// Loading one reads only its length; the samples stay in the bundle until a device plays them.
struct AudioClip {
    static constexpr std::string_view Kind = "audio";
    static constexpr std::string_view SamplesSuffix = ".ogg";

    std::string name;
    float length = 0;  ///< Seconds.
    std::function<std::unique_ptr<SoundStream>()> open;

    static Asset<AudioClip> Load(const AssetEntry& entry);
};

}  // namespace Engine
