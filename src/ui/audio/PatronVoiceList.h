#pragma once

#include <vector>

#include "engine/assets/Table.h"
#include "engine/audio/AudioClip.h"
#include "framework/Prelude.h"
#include "ui/audio/VoiceIds.h"

namespace Common {

struct PatronVoiceData {
    std::string stringKey;
    PatronVoiceId id{};
    Asset<AudioClip> order, happy, happySatisfied, bored, boredSatisfied, angry, angrySatisfied, angryDisatisfied;

    Asset<AudioClip> ClipFor(PatronEmotion emotion) const;

    REFLECT_RECORD(PatronVoiceData, stringKey, id, order, happy, happySatisfied, bored, boredSatisfied, angry,
                   angrySatisfied, angryDisatisfied);
};

/// What each patron sounds like in each mood.
class PatronVoiceList : public Table {
public:
    const std::vector<PatronVoiceData>& PatronVoices() const { return _patronVoices; }
    /// Null if the voice is not listed. Of two entries with one id, the first counts.
    Asset<AudioClip> Find(PatronVoiceId voice, PatronEmotion emotion) const;

protected:
    void OnLoaded() override;
    void Check() const override;

private:
    std::vector<PatronVoiceData> _patronVoices;

    REFLECT(PatronVoiceList, Table, _patronVoices);
};

}  // namespace Common
