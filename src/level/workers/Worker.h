#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Skeleton.h"
#include "framework/Prelude.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

/// The figure of a worker, who waves a level in and reacts to its result.
class Worker : public Component {
public:
    Ref<Skeleton> Graphic() const { return _graphic; }
    void SetGraphic(Ref<Skeleton> graphic) { _graphic = graphic; }

    /// The parts that are not empty, joined by "_": for example "end_entrance_ok".
    static std::string GetCompleteAnimationName(std::string_view time, std::string_view action,
                                                std::string_view emotion);
    void SetAnimation(std::string_view time, std::string_view action, std::string_view emotion, bool loop);
    void AddAnimation(std::string_view time, std::string_view action, std::string_view emotion, bool loop);

    void StartIdleAnimation();
    void StartExitAnimation();
    /// Pops up in the mood that the stars deserve, and answers with the matching voice.
    WorkerEmotion EndEntranceAnimation(int starCount);

private:
    Ref<Skeleton> _graphic;

    REFLECT(Worker, Component, _graphic, StartIdleAnimation, StartExitAnimation);
};

}  // namespace Fizzwick2
