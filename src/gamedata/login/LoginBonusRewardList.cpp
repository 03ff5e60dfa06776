/*
 * Refuses a login rotation that has no days, or a day with a chest entry whose count is not 1; an
 * entry repeated in the list is accepted.
 */
#include "gamedata/login/LoginBonusRewardList.h"

namespace Fizzwick2 {

REGISTER_TABLE(LoginBonusRewardList);

void LoginBonusRewardList::Check() const {
    Require(!rewards.empty(), "the rotation needs at least one day");
    for (const LoginBonusReward& day : rewards) {
        for (const ChestRewardItem& chest : day.chests.Chests()) {
            Require(chest.ChestCount() == 1,
                    "a login day opens each of its entries once; list a chest twice to give two");
        }
    }
}

}  // namespace Fizzwick2
