/*
 * Builds timed routines from one shared loop, Run, which turns elapsed time into eased progress
 * and hands it to a small function that places the objects. The public functions choose a curve
 * and such a function. They are not coroutines themselves, so their arguments are worked out at
 * the call, before the first step.
 */
#include "framework/motion/Actions.h"

#include "framework/motion/Lerper.h"

namespace Quillbyte {
namespace Actions {
namespace {

Routine Run(float time, Curve curve, std::function<void(float)> show, CompletionHandler done) {
    for (float progress = 0; progress < 1;) {
        // Time is added before showing, so the first step is already past the start. With a time
        // of 0.5 and frames of 0.2 s the shares are 0.4, 0.8 and 1. A time of zero or less goes
        // straight to 1.
        progress = time > 0 ? std::min(progress + Time::Delta() / time, 1.0f) : 1;
        show(Lerper::Evaluate(curve, progress));
        co_await NextFrame();
    }
    if (done) done();
}

auto Moving(Ref<GameObject> object, Vec2 start, Vec2 end) {
    return [=](float share) {
        // Checked at each step, since the object may go during the move. The routine still runs
        // its full time and calls its handler.
        if (object) object->SetPosition(glm::mix(start, end, share));
    };
}

auto Swapping(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    // Both positions are read before either object moves, so each gets the other's original place.
    // Both objects must exist at this point.
    return [moveA = Moving(a, a->Position(), b->Position()),
            moveB = Moving(b, b->Position(), a->Position())](float share) {
        moveA(share);
        moveB(share);
    };
}

}  // namespace

Routine MoveObject(Ref<GameObject> object, Vec2 startPos, Vec2 endPos, float time, CompletionHandler done) {
    return Run(time, Curve::Linear, Moving(std::move(object), startPos, endPos), std::move(done));
}

Routine SmoothMoveObject(Ref<GameObject> object, Vec2 startPos, Vec2 endPos, float time, CompletionHandler done) {
    return Run(time, Curve::SmoothStep, Moving(std::move(object), startPos, endPos), std::move(done));
}

Routine SwapObjects(Ref<GameObject> objectA, Ref<GameObject> objectB, float time, CompletionHandler done) {
    return Run(time, Curve::Linear, Swapping(objectA, objectB), std::move(done));
}

Routine SmoothSwapObjects(Ref<GameObject> objectA, Ref<GameObject> objectB, float time, CompletionHandler done) {
    return Run(time, Curve::SmoothStep, Swapping(objectA, objectB), std::move(done));
}

Routine WaitObject(float time, CompletionHandler done) {
    return Run(
        time, Curve::Linear, [](float) {}, std::move(done));
}

}  // namespace Actions

Routine DelayedCallback(std::function<void()> callbackAction) {
    co_await NextFrame();
    if (callbackAction) callbackAction();
}

RoutineHandle WaitForNextFrame(Component& mono, std::function<void()> onComplete) {
    return mono.StartRoutine(DelayedCallback(std::move(onComplete)));
}

}  // namespace Quillbyte
