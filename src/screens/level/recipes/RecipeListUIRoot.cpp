/*
 * Opens the recipe book from its scene data and turns the frame's two signals into two ways out,
 * resuming the level or showing the pause menu.
 */
#include "screens/level/recipes/RecipeListUIRoot.h"

#include "framework/QuillManager.h"
#include "gamedata/common/Lookup.h"
#include "level/LevelSignals.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/level/recipes/RecipeUISceneData.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(RecipeListUIRoot);

Routine RecipeListUIRoot::InitializeRoutine() {
    const auto& book = Expect(SceneData<RecipeUISceneData>(), "recipe scene data");
    _recipeFrame->ShowRecipes(Expect(book.recipes.get(), "recipe book"), book.furthestLevelCompleted);
    Receive<CloseRecipeList>([this] { Close([] { Publish<ResumeGameAction>(); }); });
    Receive<HideRecipeList>([this] { Close([] { Publish<ShowPauseMenu>(); }); });
    QuillManager::RegisterSequenceWindow(this);
    co_await NextFrame();
}

bool RecipeListUIRoot::TryCloseWindow() {
    // Takes the same path as the back button, through HideRecipeList to Close.
    if (IsOnTop()) _recipeFrame->DidPressBack();
    return true;
}

void RecipeListUIRoot::Close(std::function<void()> then) {
    // The first request wins: exchange returns false once and true from then on, so a second press
    // cannot unload twice or publish both outcomes.
    if (std::exchange(_isClosing, true)) return;
    _recipeFrame->AnimatedHide([this, then = std::move(then)] { UnloadToLastMarked(then); });
}

}  // namespace Fizzwick2
