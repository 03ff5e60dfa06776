/*
 * Builds animation names from a time, an action and an optional emotion, and plays them on the
 * worker's skeleton. SetAnimation starts one at once and AddAnimation queues one behind it, which
 * is how the entrance runs on into an idle loop.
 */
#include "level/workers/Worker.h"

#include "gamedata/Constants.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Worker);

std::string Worker::GetCompleteAnimationName(std::string_view time, std::string_view action, std::string_view emotion) {
    std::string name(time);
    for (const std::string_view part : {action, emotion}) {
        // Skipping empty parts avoids a trailing "_": "start", "idle" and no emotion give
        // "start_idle".
        if (!part.empty()) name.append("_").append(part);
    }
    return name;
}

void Worker::SetAnimation(std::string_view time, std::string_view action, std::string_view emotion, bool loop) {
    _graphic->SetAnimation(GetCompleteAnimationName(time, action, emotion), loop);
}

void Worker::AddAnimation(std::string_view time, std::string_view action, std::string_view emotion, bool loop) {
    _graphic->AddAnimation(GetCompleteAnimationName(time, action, emotion), loop);
}

void Worker::StartIdleAnimation() {
    SetAnimation("start", "idle", {}, true);
}

void Worker::StartExitAnimation() {
    SetAnimation("start", "exit", {}, false);
}

WorkerEmotion Worker::EndEntranceAnimation(int starCount) {
    Log::Info("Star Count: {}", starCount);
    // No stars and the full number have moods of their own, and any other count is "ok". With 0
    // stars, "end_entrance_disappointed" plays once and "end_idle_disappointed" then loops.
    const auto [mood, voice] = starCount == 0 ? std::pair("disappointed", WorkerEmotion::EnterSad)
                               : starCount == Constants::STARSPERGAMELEVEL
                                   ? std::pair("celebrate", WorkerEmotion::EnterCelebrate)
                                   : std::pair("ok", WorkerEmotion::EnterOkay);
    SetAnimation("end", "entrance", mood, false);
    AddAnimation("end", "idle", mood, true);
    return voice;
}

}  // namespace Fizzwick2
