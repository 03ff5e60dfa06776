#include "guidance/tutorial/TutorialSequence.h"

#include <set>

namespace Fizzwick2 {

REGISTER_TABLE(TutorialSequence);
REGISTER_TABLE(TutorialSequenceList);

void TutorialSequenceList::Check() const {
    std::set<std::string> ids;
    const auto check = [&](const auto& wrappers) {
        for (const TutorialSequenceWrapper& wrapper : wrappers) {
            Require(wrapper.tutorial != nullptr, "an entry names no tutorial");
            Require(ids.insert(wrapper.tutorial->id).second, "two sequences have the id '{}'", wrapper.tutorial->id);
        }
    };
    check(davezizeTutorials);
    check(generalInGameTutorials);
    check(uiTutorials);
}

}  // namespace Fizzwick2
