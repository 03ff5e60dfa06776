/*
 * Makes a clip whose `open` holds its own copy of the entry, so it outlives the argument of Load
 * and reads the samples anew at each call.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundStream.h"

namespace Engine {

Asset<AudioClip> AudioClip::Load(const AssetEntry& entry) {
    return std::make_shared<AudioClip>(AudioClip{
        .name = entry.name,
        .length = entry.ReadNode().AsFloat(),
        .open = [entry] { return SoundStream::FromFile(entry.Read(SamplesSuffix)); },
    });
}

}  // namespace Engine
