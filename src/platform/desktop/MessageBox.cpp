#include "platform/desktop/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Platform {
namespace {

/// Some 600 pixels in the message window's font.
constexpr int LineColumns = 72;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

int ColumnsOf(UChar32 letter) {
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(letter, UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

bool CanShowMessages() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return !ShowsNothing(SDL_GetCurrentVideoDriver());
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER); driver && ShowsNothing(driver)) return false;
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void ShowMessage(const std::string& title, std::string_view text) {
    if (!CanShowMessages()) return;
    SDL_Window* game = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GL_GetCurrentWindow() : nullptr;
    const std::string lines = BrokenIntoLines(text, LineColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), game);
}

namespace {

/// One paragraph, which has no line break of its own.
std::string BrokenParagraph(std::string_view text, int columns) {
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createLineInstance(icu::Locale(), status));
    if (U_FAILURE(status)) return std::string(text);
    breaks->setText(whole);

    std::string broken;
    int32_t lineStart = 0, lastBreak = 0, used = 0;
    const auto endLine = [&](int32_t at) {
        icu::UnicodeString line = whole.tempSubStringBetween(lineStart, at);
        line.trim();
        if (!broken.empty()) broken += '\n';
        line.toUTF8String(broken);
        lineStart = at;
    };
    for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
        int segment = 0;
        for (int32_t letter = lastBreak; letter < at; letter = whole.moveIndex32(letter, 1))
            segment += ColumnsOf(whole.char32At(letter));
        if (used + segment > columns && lastBreak > lineStart) {
            endLine(lastBreak);
            used = 0;
        }
        used += segment;
        lastBreak = at;
    }
    if (lineStart < whole.length()) endLine(whole.length());
    return broken;
}

}  // namespace

std::string BrokenIntoLines(std::string_view text, int columns) {
    std::string broken;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (start > 0) broken += '\n';
        broken += BrokenParagraph(text.substr(start, end - start), columns);
        start = end + 1;
    }
    return broken;
}

}  // namespace Platform
