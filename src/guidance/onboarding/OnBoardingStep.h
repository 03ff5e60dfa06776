#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// How far a new player has been led. The number is saved.
enum class FW2OnBoardingStep {
    NewInstall,
    TutorialStarted,
    DavezizeT1Done,
    DavezizeT2Done,
    DavezizeT3Done,
    DavezizeT4Done,
    DavezizeT5Done,
    DavezizeT6Done,
    DavezizeT7Done,
    DavezizeT8Done,
    DavezizeT9Done,
    DavezizeT10Done,
    DavezizeFreeControlStart,
    RadoroduUnlocked
};
REFLECT_ENUM(FW2OnBoardingStep, NewInstall, TutorialStarted, DavezizeT1Done, DavezizeT2Done, DavezizeT3Done,
             DavezizeT4Done, DavezizeT5Done, DavezizeT6Done, DavezizeT7Done, DavezizeT8Done, DavezizeT9Done,
             DavezizeT10Done, DavezizeFreeControlStart, RadoroduUnlocked);

}  // namespace Fizzwick2
