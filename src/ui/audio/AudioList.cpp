/*
 * Looks up clips by sound type and id, and checks that each AudioId is listed exactly once.
 */
#include "ui/audio/AudioList.h"

#include <algorithm>

namespace Common {

REGISTER_TABLE(AudioList);

AudioData AudioData::FromNode(const Node& node) {
    return {.name = Read<AudioId>(node), .audio = Assets::Load<AudioClip>("sfx/" + node.AsText(), node.Where())};
}

Asset<AudioClip> AudioList::Find(AudioType type, AudioId id) const {
    // Both must match: an id listed as STINGER is not found when it is asked for as SFX.
    const auto found =
        std::ranges::find_if(list, [&](const AudioData& data) { return data.name == id && data.type == type; });
    return found == list.end() ? nullptr : found->audio;
}

void AudioList::Check() const {
    for (const AudioId id : EnumValues<AudioId>()) {
        const auto count = std::ranges::count(list, id, &AudioData::name);
        Require(count == 1, "{} must be listed once, not {} times", EnumName(id), count);
    }
}

}  // namespace Common
