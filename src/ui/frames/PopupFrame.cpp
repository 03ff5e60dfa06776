/*
 * Ties the back key to the frame's visibility: registered after showing, released before hiding.
 */
#include "ui/frames/PopupFrame.h"

namespace Fizzwick2 {

void PopupFrame::Show(Callback onShown) {
    BaseFrame::Show(std::move(onShown));
    TakeBackKey();
}

void PopupFrame::AnimatedHide(Callback onHidden) {
    ReleaseBackKey();
    BaseFrame::AnimatedHide(std::move(onHidden));
}

}  // namespace Fizzwick2
