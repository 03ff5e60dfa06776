#pragma once

#include "framework/scenes/UIRoot.h"
#include "screens/level/recipes/RecipeListFrame.h"

namespace Fizzwick2 {

/// The recipe book of a paused level. Going back returns to the pause menu; closing it resumes the level.
class RecipeListUIRoot : public UIRoot, public ISequenceWindow {
public:
    bool TryCloseWindow() override;

private:
    Routine InitializeRoutine() override;
    void Close(std::function<void()> then);

    Ref<RecipeListFrame> _recipeFrame;

    bool _isClosing = false;

    REFLECT(RecipeListUIRoot, UIRoot, _recipeFrame);
};

}  // namespace Fizzwick2
