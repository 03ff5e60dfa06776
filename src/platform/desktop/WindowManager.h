#pragma once

struct SDL_Window;

namespace Platform {

/// Where the window system is X and no window manager runs, nobody makes a window that asks for the whole screen fill
/// it, so this gives it the screen's size. A window manager does it by itself, and remembers the window's own size for
/// when the player leaves full screen. Elsewhere this does nothing.
void FillScreenWithoutWindowManager(SDL_Window* window);

}  // namespace Platform
