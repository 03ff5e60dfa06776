/*
 * Runs the menu over a paused level: going back resumes it, recipes and settings hand over to
 * other screens, and quitting or restarting asks for confirmation first. Requests leave as
 * published signals, so nothing here loads the map or restarts the level itself. Showing the menu
 * for a level takes the back key, and the buttons that resume or open another screen release it.
 */
#include "screens/level/briefing/PauseFrame.h"

#include "engine/core/Time.h"
#include "gamedata/venues/VenueData.h"
#include "level/LevelSignals.h"
#include "screens/level/LevelScreenSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PauseFrame);

void PauseFrame::Show(const VenueData& venue, const LevelConditions& conditions) {
    // One frame serves one level. The first call fills in the briefing and keeps the IDs for a
    // restart; later calls only reopen the menu and ignore their arguments.
    if (!std::exchange(_isLoaded, true)) {
        _currentVenue = venue.VenueID();
        _currentLevel = conditions.levelIndex;
        _briefing->Describe(venue, conditions);
    }
    Show();
    TakeBackKey();
}

void PauseFrame::DidPressBack() {
    if (IsAnimating()) return;
    AnimatedHide();
    ReleaseBackKey();
    Publish<ResumeGameAction>();
}

void PauseFrame::DidPressHome() {
    Confirm("action.quit", [this] { QuitToMap(); });
}

void PauseFrame::DidPressRepeat() {
    Confirm("action.restart", [this] {
        Publish(ShowLevelDetails{_currentVenue, _currentLevel, LevelDetailsSource::PauseReplay});
    });
}

void PauseFrame::DidPressRecipes() {
    if (IsAnimating()) return;
    ReleaseBackKey();
    Publish<ShowRecipesSignal>();
}

void PauseFrame::DidPressSettings() {
    if (IsAnimating()) return;
    ReleaseBackKey();
    Publish<ShowOptionsSignal>();
}

void PauseFrame::Confirm(std::string_view actionTerm, Callback onConfirm) {
    if (IsAnimating()) return;
    Publish(ShowBaseModalSignal{.title = Translate(actionTerm),
                                .message = Translate("confirmation.generic"),
                                .confirm = Translate(actionTerm),
                                .cancel = Translate("action.cancel"),
                                .confirmCallback = std::move(onConfirm)});
}

void PauseFrame::QuitToMap() {
    // Normal speed comes back first, so that no changed time scale carries over to the map.
    Time::SetScale(1);
    Hide();
    Publish<WillQuitGame>();
    Publish<EnterMapSignal>();
}

}  // namespace Fizzwick2
