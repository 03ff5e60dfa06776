// Kept apart, since Xlib's header defines names such as None, Bool and Status as macros.
#include "platform/desktop/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace Platform {

namespace {

/// Xlib's functions, from the library that SDL has loaded.
class Xlib {
public:
    // The flag RTLD_NOLOAD yields a handle only if the library is already in the process, and null
    // otherwise. That handle still counts as a reference, which the destructor gives back.
    Xlib() : _library(dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {}
    ~Xlib() {
        if (_library) dlclose(_library);
    }
    // A copy would close the same handle a second time.
    Xlib(const Xlib&) = delete;
    Xlib& operator=(const Xlib&) = delete;

    template <auto& Function>
    auto* Find(const char* name) const {
        // `Function` lends only its type; the address comes from `name`. The two must name the
        // same function, or the cast gives a wrong signature.
        return _library ? reinterpret_cast<decltype(&Function)>(dlsym(_library, name)) : nullptr;
    }

private:
    void* _library;
};

/// Whether a window manager says that it runs, as one that follows the desktop's conventions does.
bool HasWindowManager(const Xlib& xlib, Display* display) {
    const auto internAtom = xlib.Find<XInternAtom>("XInternAtom");
    const auto rootWindow = xlib.Find<XDefaultRootWindow>("XDefaultRootWindow");
    const auto getProperty = xlib.Find<XGetWindowProperty>("XGetWindowProperty");
    const auto free = xlib.Find<XFree>("XFree");
    // With a function missing the question can't be put, and true makes the caller leave the
    // window alone.
    if (!internAtom || !rootWindow || !getProperty || !free) return true;

    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // Success alone proves nothing, since Xlib also reports it for a property that isn't there,
    // with a count of 0. One item of type window is the sign.
    const bool said = getProperty(display, rootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                  &left, &value) == Success &&
                      count == 1;
    if (value) free(value);
    return said;
}

}  // namespace

void FillScreenWithoutWindowManager(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL reads the version to learn which layout the caller expects, so it has to be set before
    // the call.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    const Xlib xlib;
    Display* display = system.info.x11.display;
    const auto moveResize = xlib.Find<XMoveResizeWindow>("XMoveResizeWindow");
    const auto flush = xlib.Find<XFlush>("XFlush");
    SDL_Rect screen;
    if (!moveResize || !flush || HasWindowManager(xlib, display) ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) {
        return;
    }
    moveResize(display, system.info.x11.window, screen.x, screen.y, screen.w, screen.h);
    // Xlib buffers its requests; this sends the move now.
    flush(display);
}

}  // namespace Platform
