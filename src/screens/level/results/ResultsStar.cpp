/*
 * Plays one star's animations on the results. SetAchieved keeps the star's place and the level's
 * total and loops the back; Flip uses both to choose the entrance, and queues the looping idle
 * behind it. SetAchieved has to come first, since a fresh star counts as not achieved and Flip
 * would leave it alone.
 */
#include "screens/level/results/ResultsStar.h"

#include <array>

#include "engine/core/Format.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ResultsStar);

void ResultsStar::SetAchieved(int index, bool didAchieve, int totalAchieved) {
    _index = index;
    _didAchieve = didAchieve;
    _totalAchieved = totalAchieved;
    _spine->SetAnimation(didAchieve ? "back_twerk" : "back_idle", true);
}

void ResultsStar::Flip() {
    if (!_didAchieve) return;
    _spine->SetAnimation(AnimationName("entrance"));
    _spine->AddAnimation(AnimationName("idle"), true);
}

std::string ResultsStar::AnimationName(std::string_view action) const {
    static constexpr std::array AnimationCount{"1star", "2stars"};
    static constexpr std::array AnimationNames{"L", "mid", "R"};
    // A total of 2, below the full count, gives "2stars_entrance" whatever the star's place; at
    // the full count the place decides, so index 1 gives "3stars_mid_entrance". A total of 0 would
    // make `at` throw, so an achieved star has to come with a total of at least 1.
    return _totalAchieved < Constants::STARSPERGAMELEVEL
               ? Format("{0}_{1}", AnimationCount.at(_totalAchieved - 1), action)
               : Format("3stars_{0}_{1}", AnimationNames.at(_index), action);
}

}  // namespace Fizzwick2
