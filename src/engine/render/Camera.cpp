/*
 * Derives a view from the owner's position, the orthographic size and the screen's size, and finds
 * cameras by searching the render system's list, which OnEnable and OnDisable keep up.
 */
#include "engine/render/Camera.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    if (const Ref<Camera> tagged = WithTag("MainCamera")) return tagged;
    const auto cameras = Runtime::Get<RenderSystem>().Cameras();
    // Of cameras at equal depth, the first in the list wins.
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::_depth);
}

Ref<Camera> Camera::WithTag(std::string_view tag) {
    const auto cameras = Runtime::Get<RenderSystem>().Cameras();
    const auto found = std::ranges::find(cameras, tag, &Camera::_tag);
    return found == cameras.end() ? nullptr : *found;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("A camera's size must be above 0");
    _orthographicSize = size;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::WorldBounds() const {
    return Rect::Around(Owner()->Position(), Vec2(Aspect(), 1) * (2 * _orthographicSize));
}

Affine Camera::WorldToScreen() const {
    const float scale = Screen::Size().y / (2 * _orthographicSize);
    // The shift puts the owner at mid-screen. On a screen 1080 pixels high, a size of 5 makes a
    // unit 108 pixels.
    return Affine::From(Screen::Size() / 2.f - Owner()->Position() * scale, 0, Vec2(scale));
}

void Camera::Check() const {
    Require(_orthographicSize > 0, "a camera's size must be above 0");
}

void Camera::OnEnable() {
    Runtime::Get<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    Runtime::Get<RenderSystem>().Remove(*this);
}

}  // namespace Engine
