/*
 * Fills in the goals and switches them on; hiding only triggers an animation, whose closing event
 * deactivates the object, so the goals stay active while they animate out.
 */
#include "screens/level/briefing/PreGameFrame.h"

#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PreGameFrame);

void PreGameFrame::Show(const VenueData& venue, const LevelConditions& conditions) {
    _briefing->Describe(venue, conditions);
    Owner()->SetActive(true);
}

void PreGameFrame::Hide() {
    AudioManager::Get().PlayLongSFX(AudioId::GoalsAnimateEnd);
    _animator->SetTrigger("Hide");
}

void PreGameFrame::PlayGoalIntroSFX() {
    AudioManager::Get().PlayLongSFX(AudioId::GoalsAnimateStart);
}

}  // namespace Fizzwick2
