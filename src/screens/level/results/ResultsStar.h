#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// One of a level's stars. It turns from its back to its face, the more grandly the more stars were earned.
class ResultsStar : public Component {
public:
    bool DidAchieve() const { return _didAchieve; }

    /// Shows its back, which dances if the star was earned. `index` counts from the left.
    void SetAchieved(int index, bool didAchieve, int totalAchieved);
    /// A star that was not earned stays on its back.
    void Flip();

private:
    std::string AnimationName(std::string_view action) const;

    Ref<Skeleton> _spine;

    int _index = 0;
    int _totalAchieved = 0;
    bool _didAchieve = false;

    REFLECT(ResultsStar, Component, _spine);
};

}  // namespace Fizzwick2
