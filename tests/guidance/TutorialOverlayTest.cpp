/*
 * Checks that a delayed touch focus is dropped once a newer one is set, using an overlay whose own
 * start-up is switched off.
 */
#include "guidance/tutorial/TutorialOverlay.h"

#include "stations/dragdrop/TouchManager.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

/// Nothing but the overlay's hold on the touch gate.
struct Gatekeeper : TutorialOverlay {
    using TutorialOverlay::DelayedSetControlFocus;
    void Start() override {}
    void InitializeTutorialListeners() override {}
};

using TutorialFocus = Testing::GameTest;

TEST_F(TutorialFocus, ALateFocusCannotLandAfterTheNextOne) {
    LaunchAt("1:3");
    const auto overlay = Scenes::FindAll<TutorialOverlay>().front()->Owner()->AddComponent<Gatekeeper>();
    overlay->DelayedSetControlFocus(TouchComponentFocus::NoneExcept, {"redtub"}, 0.5f);
    EXPECT_FALSE(TouchManager::AllowsCategory("redtub"));
    // Set while the first focus still has half a second to run; had that one landed within the
    // wait, bluetub would be blocked.
    overlay->DelayedSetControlFocus(TouchComponentFocus::All, {}, 0);
    Play("wait 1");
    EXPECT_TRUE(TouchManager::AllowsCategory("bluetub"));
}

}  // namespace
}  // namespace Fizzwick2
