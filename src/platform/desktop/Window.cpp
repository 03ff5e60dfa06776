#include "platform/desktop/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/core/Time.h"
#include "platform/desktop/WindowManager.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr WindowSize Smallest{320, 180};
constexpr int LargestSide = 8192;
constexpr std::int64_t NoFinger = -1;

/// Set when the terminal that the game was started from has gone. SDL turns an interrupt or a termination into a
/// quit event; a hang-up ends the run in the same clean way.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void NoteHangUp(int) {
    hungUp = 1;
}

/// With what SDL said went wrong, which has no translation.
[[noreturn]] void Refuse(std::string term, std::string english) {
    throw Refusal({std::move(term), std::move(english), {Plain(SDL_GetError())}});
}

constexpr std::string_view NoOpenGlEs3 = "refusals.opengl";
constexpr std::string_view NoOpenGlEs3Text = "The game needs OpenGL ES 3, which this computer does not offer ({0}).";

SDL_Window* Open(const std::string& title, WindowSize size, Window::Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen, it is made at its own size all the same, which is the size it has on leaving full screen.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) Refuse(std::string(NoOpenGlEs3), std::string(NoOpenGlEs3Text));
    // SDL takes the window to have the screen's size from the start.
    if (mode == Window::Mode::Fullscreen) FillScreenWithoutWindowManager(window);
    return window;
}

void QueueKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!event.repeat) Input::QueueKey(Key::Back);
            break;
        case SDLK_BACKSPACE: Input::QueueKey(Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::QueueKey(Key::Enter); break;
        default: break;
    }
}

}  // namespace

/// What the window system can tell of the picture in the buffer that is drawn into, and how little of it can be
/// shown. Where a software rasterizer draws, the buffers are swapped only when the window's size changes, which is
/// when the driver takes the new size; between, GLX_MESA_copy_sub_buffer copies the changed parts to the window, so
/// the buffer always holds the last picture. A graphics card swaps every frame, in step with the display, and
/// GLX_EXT_buffer_age or EGL_EXT_buffer_age tell how old the picture is after a swap. The functions are taken from
/// the library that SDL has loaded, since asking for one by name may give a placeholder that does nothing.
class Window::Presenter {
public:
    Presenter() {
        if (void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            const auto context = Find<void* (*)()>(glx, "glXGetCurrentContext");
            _glxDisplay = Find<void* (*)()>(glx, "glXGetCurrentDisplay");
            _glxDrawable = Find<unsigned long (*)()>(glx, "glXGetCurrentDrawable");
            const auto extensions = Find<const char* (*)(void*, int)>(glx, "glXQueryExtensionsString");
            const bool current = context && context() && _glxDisplay && _glxDrawable && extensions;
            const char* listed = current ? extensions(_glxDisplay(), 0) : nullptr;
            const auto query = Find<void (*)(void*, unsigned long, int, unsigned*)>(glx, "glXQueryDrawable");
            if (query && Lists(listed, "GLX_MESA_copy_sub_buffer") && IsSoftware(glx, listed)) {
                _copySubBuffer = Find<void (*)(void*, unsigned long, int, int, int, int)>(glx, "glXCopySubBufferMESA");
            }
            if (_copySubBuffer || Lists(listed, "GLX_EXT_buffer_age")) _glxQuery = query;
            dlclose(glx);
            if (current) return;
        }
        if (void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            _eglDisplay = Find<void* (*)()>(egl, "eglGetCurrentDisplay");
            _eglSurface = Find<void* (*)(int)>(egl, "eglGetCurrentSurface");
            const auto query = Find<const char* (*)(void*, int)>(egl, "eglQueryString");
            if (_eglDisplay && _eglSurface && query && _eglDisplay() &&
                Lists(query(_eglDisplay(), EglExtensions), "EGL_EXT_buffer_age")) {
                _eglQuery = Find<unsigned (*)(void*, void*, int, int*)>(egl, "eglQuerySurface");
            }
            dlclose(egl);
        }
    }

    /// How frames reach the window, in words for the log.
    std::string Way(bool inStepWithDisplay) const {
        if (_copySubBuffer) return "copying the parts that changed to the window";
        return fmt::format("swapping the buffers{}, {}", inStepWithDisplay ? " in step with the display" : "",
                           _glxQuery || _eglQuery ? "drawing only what changed" : "drawing every frame whole");
    }

    int Age() const {
        if (_copySubBuffer) return _holdsLastPicture ? 1 : 0;
        if (_glxQuery) {
            unsigned age = 0;
            _glxQuery(_glxDisplay(), _glxDrawable(), GlxBackBufferAge, &age);
            return static_cast<int>(age);
        }
        int age = 0;
        if (_eglQuery && _eglQuery(_eglDisplay(), _eglSurface(EglDraw), EglBufferAge, &age)) return age;
        return 0;
    }

    /// Lets the driver take the window's new size before a frame is drawn at it, which it does only at a swap. The
    /// swap shows the last picture once more, at the old size, while the first at the new size is drawn.
    void Resized(SDL_Window* window) {
        if (!_copySubBuffer) return;
        SDL_GL_SwapWindow(window);
        _swappedAt = DrawableSize();
        _holdsLastPicture = false;
    }

    /// Shows the parts of the picture that changed, or all of it.
    void Show(SDL_Window* window, std::span<const PixelRect> changed, bool whole) {
        if (!_copySubBuffer) return SDL_GL_SwapWindow(window);
        // The driver takes the window's size only at a swap: until then it places a copy by the size that the window
        // had, and refuses one beyond it. The window system may also be ahead of the size that the frame was drawn at.
        const WindowSize size = DrawableSize();
        if (size != std::exchange(_swappedAt, size)) {
            SDL_GL_SwapWindow(window);
            _holdsLastPicture = false;
            return;
        }
        WindowSize drawn;
        SDL_GL_GetDrawableSize(window, &drawn.width, &drawn.height);
        const PixelRect room{0, 0, std::min(size.width, drawn.width), std::min(size.height, drawn.height)};
        const auto copy = [&](const PixelRect& part) {
            const PixelRect shown = Intersection(part, room);
            if (shown.Empty()) return;
            _copySubBuffer(_glxDisplay(), _glxDrawable(), shown.x, shown.y, shown.width, shown.height);
        };
        if (whole || !_holdsLastPicture) {
            copy(room);
        } else {
            std::ranges::for_each(changed, copy);
        }
        _holdsLastPicture = true;
    }

private:
    static constexpr int GlxWidth = 0x801D, GlxHeight = 0x801E, GlxBackBufferAge = 0x20F4, GlxAccelerated = 0x8186;
    static constexpr int EglBufferAge = 0x313D, EglDraw = 0x3059, EglExtensions = 0x3055;

    template <class Function>
    static Function Find(void* library, const char* name) {
        return reinterpret_cast<Function>(dlsym(library, name));
    }

    /// Whether the current context is drawn by the processor, where copying only what changed saves much of a frame.
    /// A graphics card that cannot say is taken for one.
    static bool IsSoftware(void* glx, const char* extensions) {
        const auto query = Lists(extensions, "GLX_MESA_query_renderer")
                               ? Find<int (*)(int, unsigned*)>(glx, "glXQueryCurrentRendererIntegerMESA")
                               : nullptr;
        unsigned accelerated = 1;
        return query && query(GlxAccelerated, &accelerated) && !accelerated;
    }

    /// The size of the window as the window system has it now.
    WindowSize DrawableSize() const {
        unsigned width = 0, height = 0;
        _glxQuery(_glxDisplay(), _glxDrawable(), GlxWidth, &width);
        _glxQuery(_glxDisplay(), _glxDrawable(), GlxHeight, &height);
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    static bool Lists(const char* extensions, std::string_view name) {
        for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
            const size_t end = std::min(rest.find(' '), rest.size());
            if (rest.substr(0, end) == name) return true;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return false;
    }

    void* (*_glxDisplay)() = nullptr;
    unsigned long (*_glxDrawable)() = nullptr;
    void (*_copySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;
    void (*_glxQuery)(void*, unsigned long, int, unsigned*) = nullptr;
    void* (*_eglDisplay)() = nullptr;
    void* (*_eglSurface)(int) = nullptr;
    unsigned (*_eglQuery)(void*, void*, int, int*) = nullptr;
    WindowSize _swappedAt{0, 0};
    bool _holdsLastPicture = false;
};

WindowSize WindowSize::Parse(const std::string& text) {
    WindowSize size;
    char excess = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &excess) != 2 ||
        size.width < Smallest.width || size.height < Smallest.height ||
        std::max(size.width, size.height) > LargestSide) {
        throw std::runtime_error(fmt::format("A size reads like 1334x750, from {}x{} to {}x{}; '{}' does not.",
                                             Smallest.width, Smallest.height, LargestSide, LargestSide, text));
    }
    return size;
}

Window::Video::Video(Mode mode) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, mode == Mode::Offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Refuse("refusals.display.said", "The game cannot find a display to open its window on ({0}).");

    // Left to itself, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (mode != Mode::Offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Refusal({"refusals.display", "The game cannot find a display to open its window on."});
    }
    if (mode != Mode::Offscreen) {
        hangUpBefore = std::signal(SIGHUP, NoteHangUp);
        // Started to outlive its terminal, as under nohup.
        if (hangUpBefore == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    }
}

Window::Video::~Video() {
    if (hangUpBefore) std::signal(SIGHUP, *hangUpBefore);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, WindowSize size, Mode mode)
    : _video(mode),
      _window(Open(title, size, mode), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext),
      _mode(mode) {
    if (!_context) Refuse(std::string(NoOpenGlEs3), std::string(NoOpenGlEs3Text));
    if (mode != Mode::Offscreen) _presenter = std::make_unique<Presenter>();
    SDL_SetWindowMinimumSize(_window.get(), Smallest.width, Smallest.height);
    const bool inStepWithDisplay = SDL_GL_SetSwapInterval(1) == 0;
    if (_presenter) {
        const auto said = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
        Log::Info("Drawing with {}, {}, on {}, {}.", said(GL_RENDERER), said(GL_VERSION), SDL_GetCurrentVideoDriver(),
                  _presenter->Way(inStepWithDisplay));
    }
    SDL_StopTextInput();
}

Window::~Window() = default;

float FramePacer::Begin() {
    constexpr std::chrono::duration<float> LongestFrame{1.0f / 3};
    const auto now = Stopwatch::now();
    return std::min<std::chrono::duration<float>>(now - std::exchange(_lastFrame, now), LongestFrame).count();
}

void FramePacer::End() {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
    _nextFrame = std::max(_nextFrame + period, _lastFrame);
    std::this_thread::sleep_until(_nextFrame);
}

bool Window::Pump(Runtime& runtime) {
    // The window's size as the window system last reported it, so that this frame is drawn at that size.
    SDL_PumpEvents();
    MeasureScreen();
    if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // In the background it waits for an event, but looks for a hang-up now and then, which SDL does not wake for.
    constexpr int HangUpLookMilliseconds = 200;
    SDL_Event event;
    while (!(_closed |= hungUp != 0)) {
        if (Application::IsInBackground()) {
            if (!SDL_WaitEventTimeout(&event, HangUpLookMilliseconds)) continue;
        } else if (!SDL_PollEvent(&event)) {
            break;
        }
        Handle(event, runtime);
    }
    return !_closed;
}

int Window::BufferAge() const {
    // Nothing is ever presented offscreen, so the picture stays where it was drawn.
    if (_mode == Mode::Offscreen) return 1;
    return _presenter->Age();
}

void Window::Present(std::span<const PixelRect> changed) {
    _presenter->Show(_window.get(), changed, std::exchange(_exposed, false));
}

void Window::Hide() {
    SDL_HideWindow(_window.get());
    // Without a window manager, the window system hears of it only once SDL's requests are sent.
    SDL_PumpEvents();
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_APP_WILLENTERBACKGROUND: runtime.SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: runtime.SetInBackground(false); break;
        case SDL_WINDOWEVENT:
            MeasureScreen();
            runtime.SetInBackground(SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
            // What the window system lost of the picture must be shown again.
            _exposed |= event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::QueueTouch(Input::MouseFinger,
                              event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::QueueTouch(Input::MouseFinger, TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: HandleFinger(event, TouchPhase::Began); break;
        case SDL_FINGERMOTION: HandleFinger(event, TouchPhase::Moved); break;
        case SDL_FINGERUP: HandleFinger(event, TouchPhase::Ended); break;
        case SDL_KEYDOWN: QueueKey(event.key); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.

    auto place = std::ranges::find(_fingers, finger.fingerId);
    if (place == _fingers.end()) place = std::ranges::find(_fingers, NoFinger);
    if (place == _fingers.end()) place = _fingers.insert(place, NoFinger);
    *place = phase == TouchPhase::Ended ? NoFinger : finger.fingerId;
    Input::QueueTouch(static_cast<int>(place - _fingers.begin()), phase, Vec2(finger.x, 1 - finger.y) * Screen::Size());
}

void Window::MeasureScreen() {
    WindowSize pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
    if (pixels.width == Screen::Width() && pixels.height == Screen::Height()) return;
    Screen::Resize(pixels.width, pixels.height);
    if (_presenter) _presenter->Resized(_window.get());
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

Vec2 Window::ToPixels(int x, int y) const {
    WindowSize points;
    SDL_GetWindowSize(_window.get(), &points.width, &points.height);
    return Vec2(x, points.height - y) / Vec2(points.width, points.height) * Screen::Size();
}

DeviceInfo DescribeDevice() {
    DeviceInfo device{.operatingSystem = SDL_GetPlatform(), .systemMemoryMegabytes = SDL_GetSystemRAM()};
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (locale && locale->language) {
        device.language = locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
    }
    return device;
}

}  // namespace Platform

#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded, so that the leak checker can still see who holds its memory.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
