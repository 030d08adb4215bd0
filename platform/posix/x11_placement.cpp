// Placing the window where a window manager would have, when X11 runs without one.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl/window/window_internal.h"

namespace {

// The window an EWMH window manager names on the root window, if it names itself there
// as well; anything else means no manager is running (or one that knows nothing of full
// screen, which leaves the same work to us).
Window SupportingWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

bool WindowManagerRuns(Display* display, Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window named = SupportingWindow(display, root, check);
    if (named == None) {
        return false;
    }
    // A manager that has gone leaves its root property behind, naming a dead window.
    XSync(display, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreXError);
    const bool alive = SupportingWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}

}  // namespace

void PlaceWindowWithoutWindowManager(SDL_Window* window, const SDL_Rect& area) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Window xWindow = info.info.x11.window;
    if (WindowManagerRuns(display, DefaultRootWindow(display))) {
        return;
    }
    XMoveResizeWindow(display, xWindow, area.x, area.y, static_cast<unsigned>(area.w),
                      static_cast<unsigned>(area.h));
    XRaiseWindow(display, xWindow);
    XFlush(display);
}
