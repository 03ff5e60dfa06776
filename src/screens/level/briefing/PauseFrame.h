#pragma once

#include "screens/level/briefing/LevelBriefing.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// The menu of a paused level. Its buttons do nothing while it opens or closes.
class PauseFrame : public SequenceFrame {
public:
    using BaseFrame::Show;
    void Show(const VenueData& venue, const LevelConditions& conditions);

    /// Resumes the level.
    void DidPressBack() override;
    void DidPressHome();
    void DidPressRepeat();
    void DidPressRecipes();
    void DidPressSettings();

private:
    bool IsAnimating() const { return IsShowing() || IsHiding(); }
    void Confirm(std::string_view actionTerm, Callback onConfirm);
    void QuitToMap();

    Ref<LevelBriefing> _briefing;

    int _currentVenue = 0;
    int _currentLevel = 0;
    bool _isLoaded = false;

    REFLECT(PauseFrame, SequenceFrame, _briefing, DidPressHome, DidPressRepeat, DidPressRecipes, DidPressSettings);
};

}  // namespace Fizzwick2
