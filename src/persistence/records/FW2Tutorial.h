#pragma once

#include "persistence/records/BaseSaveable.h"

namespace Fizzwick2 {

/// How far the player has come in onboarding, tutorials and the story. The lists hold each key once and only grow.
class FW2Tutorial final : public BaseSaveable {
public:
    int OnBoardingStep() const { return _onBrd; }
    void SetOnBoardingStep(int step) { _onBrd = step; }

    std::vector<std::string>& CompletedTutorials() { return _cmptut; }
    const std::vector<std::string>& CompletedTutorials() const { return _cmptut; }
    std::vector<std::string>& TutorialsStarted() { return _tutstrt; }
    const std::vector<std::string>& TutorialsStarted() const { return _tutstrt; }
    std::vector<std::string>& DialoguePlayed() { return _dia; }
    const std::vector<std::string>& DialoguePlayed() const { return _dia; }

private:
    int32_t _onBrd = 0;
    std::vector<std::string> _cmptut;
    std::vector<std::string> _tutstrt;
    std::vector<std::string> _dia;

    REFLECT_RECORD(FW2Tutorial, _onBrd, _cmptut, _tutstrt, _dia)
};

}  // namespace Fizzwick2
