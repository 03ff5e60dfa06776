/*
 * Finds a clip in two steps: a linear search for the voice's entry, then a switch from the mood to
 * one of the entry's fields. Loading reports repeated ids, and the check tries each voice with
 * each mood.
 */
#include "ui/audio/PatronVoiceList.h"

#include <algorithm>
#include <set>

namespace Common {

REGISTER_TABLE(PatronVoiceList);

Asset<AudioClip> PatronVoiceData::ClipFor(PatronEmotion emotion) const {
    switch (emotion) {
        case PatronEmotion::Order: return order;
        case PatronEmotion::Happy: return happy;
        case PatronEmotion::Happy_Satisfied: return happySatisfied;
        case PatronEmotion::Bored: return bored;
        case PatronEmotion::Bored_Satisfied: return boredSatisfied;
        case PatronEmotion::Angry: return angry;
        case PatronEmotion::Angry_Satisfied: return angrySatisfied;
        case PatronEmotion::Angry_Dissatisfied: return angryDisatisfied;
    }
    // Reached only by a value outside the enum, since all eight moods return above. A new mood
    // needs a case here, or it gets null.
    return nullptr;
}

Asset<AudioClip> PatronVoiceList::Find(PatronVoiceId voice, PatronEmotion emotion) const {
    const auto found = std::ranges::find(_patronVoices, voice, &PatronVoiceData::id);
    return found == _patronVoices.end() ? nullptr : found->ClipFor(emotion);
}

void PatronVoiceList::OnLoaded() {
    std::set<PatronVoiceId> seen;
    for (const PatronVoiceData& voice : _patronVoices) {
        // The insertion fails for an id already seen, so three entries with one id log two errors.
        if (!seen.insert(voice.id).second) Log::Error("Duplicate patron voice ID found in PatronVoiceList");
    }
}

void PatronVoiceList::Check() const {
    for (const auto voice : EnumValues<PatronVoiceId>()) {
        for (const auto emotion : EnumValues<PatronEmotion>())
            Require(Find(voice, emotion) != nullptr, "{} has no clip for {}", EnumName(voice), EnumName(emotion));
    }
}

}  // namespace Common
