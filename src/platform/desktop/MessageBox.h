#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Whether a window for the player can be shown: there is a display, and SDL is not told to use its offscreen or dummy
/// video driver, as the driver and the tests do.
bool CanShowMessages();

/// Shows the text in a window that the player closes, over the game's window if it has one, and returns once they
/// have, or once a signal that ends programs (a termination, an interrupt, a hang-up) has ended the window; the window
/// never outlives the game. Letters that it cannot draw stand as "?". Where no window can be shown it shows nothing and
/// returns at once.
void ShowMessage(const std::string& title, std::string_view text);

/// Whether the message window can draw every letter of the text: its fonts are the window system's own, which reliably
/// hold only the Latin letters of Western Europe.
bool CanDraw(std::string_view text);
/// The text with each letter that the message window cannot draw replaced by "?".
std::string Drawable(std::string_view text);

/// The text broken into lines of at most `columns` where its language allows a line to break, a wide letter counting
/// twice: the message window does not break lines itself.
std::string BrokenIntoLines(std::string_view text, int columns);

}  // namespace Platform
