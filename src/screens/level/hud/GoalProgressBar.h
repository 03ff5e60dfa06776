#pragma once

#include <array>
#include <vector>

#include "ui/bars/StretchBar.h"

namespace Fizzwick2 {

enum class GoalProgressMode { SingleObjective, TripleObjective };

/// The stretch of the goal bar that is filled between one star and the next.
struct ProgressData {
    /// By the number of stars reached: from x to y.
    std::vector<Vec2> ranges;

    float GetValue(int stars, float fraction) const;

    REFLECT_RECORD(ProgressData, ranges);
};

/// Fills towards a level's goal, and lights each star as the fill reaches it.
class GoalProgressBar : public StretchBar {
public:
    /// Where the stars stand. The last is the bar's full length.
    static constexpr std::array<float, 3> StarProgressRanges{30, 73, 113};

    void SetMode(GoalProgressMode mode);
    void SetGoalUpdate(int stars, float fraction);

    void Check() const override;

private:
    void Update() override;
    bool HasStar(std::size_t index) const;

    ProgressData _singleObjective;
    ProgressData _tripleObjective;
    std::vector<Ref<GameObject>> _starsBG;
    std::vector<Ref<GameObject>> _starsFill;

    GoalProgressMode _currentProgressMode = GoalProgressMode::SingleObjective;
    std::size_t _starsShown = 0;
    float _shownProgress = 0;
    float _currentProgress = 0;

    REFLECT(GoalProgressBar, StretchBar, _singleObjective, _tripleObjective, _starsBG, _starsFill);
};

}  // namespace Fizzwick2
