#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Engine {

class Button : public Control {
public:
    SceneEvent<> onClick;

    /// Called even when the button is not interactable; it then runs nothing.
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void PaintBefore(Painter& painter, const CanvasState& state) override;

private:
    Ref<Image> _image;  ///< Shows the two sprites below, if any are given; by default the object's own.
    Asset<Sprite> _pressedSprite;
    Asset<Sprite> _disabledSprite;

    REFLECT(Button, Control, onClick, _image, _pressedSprite, _disabledSprite);
};

}  // namespace Engine
