#pragma once

#include "framework/scenes/UIRoot.h"
#include "ui/frames/BaseModal.h"

namespace Fizzwick2 {

/// Asks whether the player wants reminders about quests or collectors. The answer is only logged so far.
class NotificationAskUIRoot : public UIRoot {
    Routine InitializeRoutine() override;

    Ref<BaseModal> _questFrame, _collectorFrame;

    REFLECT(NotificationAskUIRoot, UIRoot, _questFrame, _collectorFrame);
};

}  // namespace Fizzwick2
