#include "platform/desktop/MessageBox.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>

#include <SDL.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unistd.h>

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

/// The window is drawn with the window system's own fonts, which reliably hold only these.
bool CanDraw(UChar32 letter) {
    return letter == '\n' || (letter >= ' ' && letter <= '~') || (letter >= 0xA0 && letter <= 0xFF);
}

/// Stands for a letter that the window cannot draw.
constexpr char Undrawable = '?';

/// Lets the signals by which the player or the system ends a program (a termination, an interrupt, a hang-up) be
/// handled so, save one that is ignored, as by a player who started the game to outlive a hang-up. Safe in a signal
/// handler.
void HandleEndingSignals(void (*handler)(int)) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction ending {};
        sigaction(signal, nullptr, &ending);
        if (ending.sa_handler == SIG_IGN) continue;
        ending.sa_handler = handler;
        sigemptyset(&ending.sa_mask);
        ending.sa_flags = 0;
        sigaction(signal, &ending, nullptr);
    }
}

/// SDL shows the window from a process that it forks, and waits for it. That process is made to end with the game,
/// and on the signals that end the game, which in turn ends it: neither is left without the other.
class WindowProcess {
public:
    /// Shows the window by `show`, which forks on this thread.
    static void Around(const std::function<void()>& show) {
        WindowProcess* process = The();
        if (!process) return show();
        process->_parent = getpid();
        process->_thread = pthread_self();
        process->_isShowing = true;
        HandleEndingSignals(EndTheWindow);
        show();
        process->_isShowing = false;
    }

private:
    /// Shared with the forked process, which says its id here, for the rest of the run. It needs no descriptor, so that
    /// it can be had when the run has used up its own.
    static WindowProcess* Made() {
        void* shared = mmap(nullptr, sizeof(WindowProcess), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) return nullptr;
        auto* made = new (shared) WindowProcess;
        pthread_atfork(nullptr, nullptr, [] { The()->BeginChild(); });
        return made;
    }

    static WindowProcess* The() {
        static WindowProcess* const process = Made();
        return process;
    }

    /// In a fork, of which only the thread that forked runs: all that is done here is safe in a signal handler.
    void BeginChild() {
        if (!_isShowing || !pthread_equal(pthread_self(), _thread)) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The game may have ended before that took hold.
        if (getppid() != _parent) _exit(EXIT_FAILURE);
        HandleEndingSignals(SIG_DFL);
        _child = getpid();
        // A signal that the game had before the id was known.
        if (_isEnding) _exit(EXIT_FAILURE);
    }

    /// Ends the window, after which the game goes on to end.
    static void EndTheWindow(int) {
        WindowProcess* process = The();
        process->_isEnding = true;
        if (const pid_t child = process->_child; child > 0) kill(child, SIGKILL);
    }

    pid_t _parent = 0;
    pthread_t _thread{};
    std::atomic<bool> _isShowing = false, _isEnding = false;
    std::atomic<pid_t> _child = 0;
};

}  // namespace

bool CanShowMessages() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return !ShowsNothing(SDL_GetCurrentVideoDriver());
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER); driver && ShowsNothing(driver)) return false;
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void ShowMessage(const std::string& title, std::string_view text) {
    if (!CanShowMessages()) return;
    SDL_Window* game = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GL_GetCurrentWindow() : nullptr;
    const std::string lines = BrokenIntoLines(Drawable(text), LineColumns);
    WindowProcess::Around(
        [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Drawable(title).c_str(), lines.c_str(), game); });
}

bool CanDraw(std::string_view text) {
    const icu::UnicodeString letters = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    for (int32_t at = 0; at < letters.length(); at = letters.moveIndex32(at, 1))
        if (!CanDraw(letters.char32At(at))) return false;
    return true;
}

std::string Drawable(std::string_view text) {
    const icu::UnicodeString letters = icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
    icu::UnicodeString drawable;
    for (int32_t at = 0; at < letters.length(); at = letters.moveIndex32(at, 1)) {
        const UChar32 letter = letters.char32At(at);
        drawable.append(CanDraw(letter) ? letter : UChar32(Undrawable));
    }
    std::string bytes;
    return drawable.toUTF8String(bytes);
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
