#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace Common {

/// Lets animation events and controls play the source on its object, as an effect.
class AudioTrigger : public Component {
public:
    void Play();
    void Stop();

protected:
    void Start() override { _source = GetComponent<AudioSource>(); }

    Ref<AudioSource> _source;

    REFLECT(AudioTrigger, Component, Play, Stop);
};

/// Draws its clip once, when it starts.
class AudioTriggerRandomized : public AudioTrigger {
protected:
    void Start() override;

private:
    std::vector<Asset<AudioClip>> _randomPool;

    REFLECT(AudioTriggerRandomized, AudioTrigger, _randomPool);
};

}  // namespace Common
