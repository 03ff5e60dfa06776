/*
 * Turns a star count and a fraction into a length on the bar, and moves the fill there over time.
 * SetGoalUpdate just stores the target; Update chases it and lights the stars on the way. Check
 * ties the configured ranges to the star positions, which Update depends on.
 */
#include "screens/level/hud/GoalProgressBar.h"

#include "engine/core/Time.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

constexpr float UnitsPerSecond = 50;
constexpr float SingleObjectiveSpeedUp = 1.5f;

}  // namespace

REGISTER_COMPONENT(GoalProgressBar);

float ProgressData::GetValue(int stars, float fraction) const {
    // With one star and a range from 30 to 73, a fraction of 0.5 gives 51.5. Once the ranges run
    // out, the end of the last one holds, so there must be at least one.
    return stars < std::ssize(ranges) ? Lerp(ranges[stars].x, ranges[stars].y, fraction) : ranges.back().y;
}

void GoalProgressBar::SetMode(GoalProgressMode mode) {
    _currentProgressMode = mode;
    for (std::size_t i = 0; i < StarProgressRanges.size(); ++i) {
        // The marks stand at about 0.27, 0.65 and 1 of the bar's length.
        const Vec2 mark{StarProgressRanges[i] / StarProgressRanges.back(), 0.5f};
        _starsBG[i]->SetAnchors(mark, mark);
        _starsBG[i]->SetActive(HasStar(i));
        _starsFill[i]->SetActive(false);
    }
}

void GoalProgressBar::SetGoalUpdate(int stars, float fraction) {
    const bool isSingle = _currentProgressMode == GoalProgressMode::SingleObjective;
    _currentProgress = (isSingle ? _singleObjective : _tripleObjective).GetValue(stars, fraction);
}

void GoalProgressBar::Update() {
    if (_starsShown == StarProgressRanges.size()) return;
    const float speedUp = _currentProgressMode == GoalProgressMode::SingleObjective ? SingleObjectiveSpeedUp : 1;
    // Never past the target, or a player one coin short would see the star light.
    _shownProgress = std::min(_shownProgress + UnitsPerSecond * speedUp * Time::Delta(), _currentProgress);
    SetProgress(_shownProgress / StarProgressRanges.back());

    // At most one star is passed in a frame; a further one waits for the next.
    if (_shownProgress < StarProgressRanges[_starsShown]) return;
    if (HasStar(_starsShown)) {
        _starsFill[_starsShown]->SetActive(true);
        AudioManager::Get().PlaySFX(AudioId::StarReached);
    }
    // Counts hidden stars too, or a single objective would never get to its last star.
    ++_starsShown;
}

bool GoalProgressBar::HasStar(std::size_t index) const {
    return _currentProgressMode == GoalProgressMode::TripleObjective || index + 1 == StarProgressRanges.size();
}

void GoalProgressBar::Check() const {
    const std::size_t stars = StarProgressRanges.size();
    Require(_starsBG.size() == stars && _starsFill.size() == stars, "the goal bar needs three stars");
    // The fill stops at its target, so a range that ended short of its star would leave that star
    // dark.
    Require(std::ranges::equal(_tripleObjective.ranges, StarProgressRanges, {}, [](Vec2 range) { return range.y; }),
            "each range of three stars must end at its star");
    Require(!_singleObjective.ranges.empty() && _singleObjective.ranges.back().y == StarProgressRanges.back(),
            "the range of one star must end at the last star");
}

}  // namespace Fizzwick2
