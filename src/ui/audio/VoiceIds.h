#pragma once

#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Common {

using Fizzwick2::PatronVoiceId;
using Fizzwick2::WorkerEmotion;
using Fizzwick2::WorkerId;

/// The line that a patron says: on ordering, on a change of mood, or on leaving in that mood.
enum class PatronEmotion {
    Order,
    Happy,
    Happy_Satisfied,
    Bored,
    Bored_Satisfied,
    Angry,
    Angry_Satisfied,
    Angry_Dissatisfied
};
REFLECT_ENUM(PatronEmotion, Order, Happy, Happy_Satisfied, Bored, Bored_Satisfied, Angry, Angry_Satisfied,
             Angry_Dissatisfied);

}  // namespace Common
