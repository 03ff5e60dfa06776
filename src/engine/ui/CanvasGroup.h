#pragma once

#include "engine/ui/CanvasElement.h"

namespace Engine {

/// Fades, disables or lets pointers through everything at and under its object.
class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    /// Switched off, the controls keep their look and still cover what is behind them, but do nothing.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    void Modify(CanvasState& state) const override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;

    REFLECT(CanvasGroup, Component, _alpha, _interactable, _blocksPointers, SetAlpha, SetInteractable,
            SetBlocksPointers);
};

}  // namespace Engine
