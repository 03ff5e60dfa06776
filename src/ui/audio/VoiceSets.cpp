/*
 * Turns an emotion into a clip by using its number as an index, then plays it on the voices bus.
 */
#include "ui/audio/VoiceSets.h"

#include <array>

#include "engine/core/Random.h"
#include "ui/audio/AudioVolumes.h"

namespace Common {

REGISTER_COMPONENT(WorkerSetData);
REGISTER_COMPONENT(VoiceSetData);

void WorkerSetData::Play(WorkerEmotion emotion) {
    // The order must match the values of WorkerEmotion. A value past the end leaves the source's
    // clip as it is and plays that.
    const std::array clips{&_appear, &_enterCelebrate, &_enterOkay, &_enterSad, &_hide};
    if (const auto index = static_cast<size_t>(emotion); index < clips.size()) _audioSource->SetClip(*clips[index]);
    PlayOn(AudioBus::Voices, *_audioSource);
}

void VoiceSetData::Play(VoiceEmotion emotion) {
    // In the order of VoiceEmotion: Stoic is 3 and picks _stoicClips.
    const std::array lists{&_orderClips, &_ecstaticClips, &_happyClips,  &_stoicClips,
                           &_sadClips,   &_angryClips,    &_furiousClips};
    if (const auto index = static_cast<size_t>(emotion); index < lists.size()) {
        if (lists[index]->empty())
            return Log::Warning("The voice set {} has no clips for {}", Name(), EnumName(emotion));
        _audioSource->SetClip(Random::Pick(*lists[index]));
    }
    PlayOn(AudioBus::Voices, *_audioSource);
}

}  // namespace Common
