#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"
#include "ui/audio/VoiceIds.h"

namespace Common {

/// A worker's lines on a source of their own: workers may talk over each other, but never over themselves.
class WorkerSetData : public Component {
public:
    WorkerId Id() const { return _id; }
    void Play(WorkerEmotion emotion);

private:
    WorkerId _id{};
    Ref<AudioSource> _audioSource;
    Asset<AudioClip> _appear, _enterCelebrate, _enterOkay, _enterSad, _hide;

    REFLECT(WorkerSetData, Component, _id, _audioSource, _appear, _enterCelebrate, _enterOkay, _enterSad, _hide, Play);
};

enum class VoiceSetID { ElfFemale, HumanMale };
REFLECT_ENUM(VoiceSetID, ElfFemale, HumanMale);

enum class VoiceEmotion { Order, Ecstatic, Happy, Stoic, Sad, Angry, Furious };
REFLECT_ENUM(VoiceEmotion, Order, Ecstatic, Happy, Stoic, Sad, Angry, Furious);

/// A voice with several takes of each emotion, for animation events and controls to play.
class VoiceSetData : public Component {
public:
    VoiceSetID SetID() const { return _setID; }
    void Play(VoiceEmotion emotion);

private:
    using Clips = std::vector<Asset<AudioClip>>;

    VoiceSetID _setID{};
    Ref<AudioSource> _audioSource;
    Clips _orderClips, _ecstaticClips, _happyClips, _stoicClips, _sadClips, _angryClips, _furiousClips;

    REFLECT(VoiceSetData, Component, _setID, _audioSource, _orderClips, _ecstaticClips, _happyClips, _stoicClips,
            _sadClips, _angryClips, _furiousClips, Play);
};

}  // namespace Common
