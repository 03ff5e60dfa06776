/*
 * Reaches the application and screen objects through the runtime, and passes background changes on
 * to the world.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace Engine {

Application& Application::Self() {
    return Runtime::Get<Application>();
}

void Application::NotifyBackground(bool inBackground) {
    Runtime::Get<World>().NotifyBackground(inBackground);
}

Screen& Screen::Self() {
    return Runtime::Get<Screen>();
}

void Screen::Resize(int width, int height) {
    // At least 1, so that `Aspect` never divides by zero.
    Self()._width = std::max(width, 1);
    Self()._height = std::max(height, 1);
    // Drops any earlier safe area, so set that after resizing.
    SetSafeArea({{0, 0}, Size()});
}

}  // namespace Engine
