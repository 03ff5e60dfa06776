#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "engine/audio/AudioClip.h"
#include "framework/Prelude.h"
#include "ui/audio/AudioId.h"

namespace Common {

enum class AudioType { BGM, SFX, LONG_SFX, RANDOM_SFX, PROGRESSIVE_SFX, VOICE, STINGER };
REFLECT_ENUM(AudioType, BGM, SFX, LONG_SFX, RANDOM_SFX, PROGRESSIVE_SFX, VOICE, STINGER);

struct AudioData {
    AudioId name{};
    Asset<AudioClip> audio;
    AudioType type = AudioType::SFX;

    /// The short form, a bare id: an effect that plays the clip of that name in sfx/.
    static AudioData FromNode(const Node& node);

    REFLECT_RECORD(AudioData, name, audio, type);
};

/// The clip library: which clip each AudioId plays, and as what kind of sound.
class AudioList : public Table {
public:
    std::vector<AudioData> list;

    /// Null if the id is not listed under that type.
    Asset<AudioClip> Find(AudioType type, AudioId id) const;

protected:
    void Check() const override;

    REFLECT(AudioList, Table, list);
};

}  // namespace Common
