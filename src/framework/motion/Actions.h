#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace Quillbyte {

/// Routines that take a time and then, a frame after showing their end, call a handler if they were given one.
namespace Actions {

using CompletionHandler = std::function<void()>;

Routine MoveObject(Ref<GameObject> object, Vec2 startPos, Vec2 endPos, float time, CompletionHandler done = {});
Routine SmoothMoveObject(Ref<GameObject> object, Vec2 startPos, Vec2 endPos, float time, CompletionHandler done = {});
Routine SwapObjects(Ref<GameObject> objectA, Ref<GameObject> objectB, float time, CompletionHandler done = {});
Routine SmoothSwapObjects(Ref<GameObject> objectA, Ref<GameObject> objectB, float time, CompletionHandler done = {});
Routine WaitObject(float time, CompletionHandler done);

}  // namespace Actions

/// Calls back on the next frame.
Routine DelayedCallback(std::function<void()> callbackAction);

/// Runs DelayedCallback on a component, so the call is dropped if that component's object goes first.
RoutineHandle WaitForNextFrame(Component& mono, std::function<void()> onComplete);

}  // namespace Quillbyte
