/*
 * Fills gaps in SDL's X11 support by reaching Xlib directly through the display and X window that
 * SDL_GetWindowWMInfo reports. It reads the desktop scale from GDK_SCALE or from the Xft.dpi
 * resource over a short connection of its own, and installs an Xlib error handler that lets
 * BadWindow from SendEvent pass. It rewrites a window's WM_NAME as UTF8_STRING, pulls screen
 * position, serial and held buttons out of raw X pointer events, and creates and destroys an
 * input-only window covering the screen. The functions that take an SDL_Window do nothing, or
 * return 0, when that window is not on X11.
 */
#include "backend/sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cstdlib>

namespace lw {
namespace {

// The core protocol's SendEvent request (X11/Xproto.h, whose BOOL is not ours).
constexpr unsigned char kSendEventRequest = 25;
// The handler in place before ours; every error other than the tolerated one goes on to it.
XErrorHandler previousHandler = nullptr;
constexpr int kBaseDpi = 96;
// Caps the scale from either source: a GDK_SCALE above 8 is ignored, and Xft.dpi gives at most 8.
constexpr int kMostScale = 8;

// Xft.dpi from the resources the desktop put on the screen, or 0.
int XftDpi() {
  // A connection of its own, closed before returning; no display gives 0.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  int dpi = 0;
  if (const char* resources = XResourceManagerString(display)) {
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    // The value is parsed as a decimal, so "192.5" gives 192, and text that is not a number gives
    // 0.
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
      dpi = static_cast<int>(std::strtod(value.addr, nullptr));
    XrmDestroyDatabase(database);
  }
  XCloseDisplay(display);
  return dpi;
}

int IgnorePostsToGoneWindows(Display* display, XErrorEvent* error) {
  // An Xlib error handler that returns 0 lets the error pass; other errors go to the previous
  // handler, or pass when there is none.
  if (error->error_code == BadWindow && error->request_code == kSendEventRequest) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

Display* DisplayOf(SDL_Window* window, ::Window* xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Fails with no window, without WM info, or on another subsystem such as Wayland; *xwindow is
  // then left unset.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  *xwindow = info.info.x11.window;
  return info.info.x11.display;
}

}  // namespace

int X11DesktopScale() {
  if (const char* chosen = std::getenv("GDK_SCALE")) {
    char* end = nullptr;
    const long scale = std::strtol(chosen, &end, 10);
    // GDK_SCALE "2" gives 2; "2.5" leaves end at '.', "" fails the *chosen test and "9" exceeds
    // the cap, and each of these falls back to Xft.dpi.
    if (*chosen && !*end && scale >= 1 && scale <= kMostScale) return static_cast<int>(scale);
  }
  // The division rounds down: 144 dpi gives 1 and 288 gives 3; no resource gives 0, which is
  // clamped to 1.
  return std::clamp(XftDpi() / kBaseDpi, 1, kMostScale);
}

void ToleratePostsToGoneWindows() {
  // Installing only once keeps previousHandler from becoming this handler itself, which would then
  // call itself on every other error.
  if (!previousHandler) previousHandler = XSetErrorHandler(IgnorePostsToGoneWindows);
}

void SetX11WindowName(SDL_Window* window, const std::string& utf8) {
  ::Window xwindow;
  Display* display = DisplayOf(window, &xwindow);
  if (!display) return;
  // Format 8 with the byte count: the title's UTF-8 bytes, no terminator.
  const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, xwindow, XA_WM_NAME, utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()),
                  static_cast<int>(utf8.size()));
  // Sends the property at once rather than whenever the connection is next flushed.
  XFlush(display);
}

bool X11KeyEvent(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const int type = event.syswm.msg->msg.x11.event.type;
  return type == KeyPress || type == KeyRelease;
}

bool X11PointerEvent(const SDL_Event& event, X11Pointer* pointer) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  unsigned state = 0;
  if (x.type == MotionNotify) {
    *pointer = X11Pointer{POINT{x.xmotion.x_root, x.xmotion.y_root}, true, false, 0, x.xany.window};
    state = x.xmotion.state;
  } else if (x.type == EnterNotify || x.type == LeaveNotify) {
    *pointer =
        X11Pointer{POINT{x.xcrossing.x_root, x.xcrossing.y_root}, true, false, 0, x.xany.window};
    state = x.xcrossing.state;
  } else if (x.type == ButtonPress || x.type == ButtonRelease) {
    *pointer = X11Pointer{POINT{x.xbutton.x_root, x.xbutton.y_root}, false, x.type == ButtonPress,
                          x.xbutton.button, x.xany.window};
    state = x.xbutton.state;
  } else {
    return false;
  }
  pointer->serial = x.xany.serial;
  // Button1Mask is bit 8, so dividing moves bits 8 to 10 down to 0 to 2: left and right held,
  // 0x100 | 0x400, gives 1 | 4 = 5.
  pointer->held = (state & (Button1Mask | Button2Mask | Button3Mask)) / Button1Mask;
  return true;
}

unsigned long X11NextRequest(SDL_Window* any) {
  ::Window xwindow;
  Display* display = DisplayOf(any, &xwindow);
  // Events carrying a serial below this number were made before the next request was carried out.
  return display ? NextRequest(display) : 0;
}

unsigned long CoverDesktop(SDL_Window* lowest) {
  ::Window xwindow;
  Display* display = DisplayOf(lowest, &xwindow);
  if (!display) return 0;
  // Stacked against the program's window as the desktop placed it: under a
  // window manager, its frame, the child of the root that holds it.
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  // Climbs from the program's window to the child of the root that holds it, such as a window
  // manager's frame; it stops there or when XQueryTree fails.
  while (XQueryTree(display, xwindow, &root, &parent, &children, &count) && parent != root) {
    if (children) XFree(children);
    children = nullptr;
    xwindow = parent;
  }
  if (children) XFree(children);
  const ::Screen* screen = DefaultScreenOfDisplay(display);
  XSetWindowAttributes attributes{};
  // Override-redirect keeps the window manager from placing or decorating it; the event mask asks
  // for the pointer events that reach SDL's connection as system events.
  attributes.override_redirect = True;
  attributes.event_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  const ::Window cover =
      XCreateWindow(display, root, 0, 0, WidthOfScreen(screen), HeightOfScreen(screen), 0, 0,
                    InputOnly, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
  XWindowChanges below{};
  below.sibling = xwindow;
  below.stack_mode = Below;
  // Stacked directly beneath the program's top-level, so the program's windows stay above it and
  // the rest of the desktop lies below.
  XConfigureWindow(display, cover, CWSibling | CWStackMode, &below);
  XMapWindow(display, cover);
  XFlush(display);
  return cover;
}

void UncoverDesktop(SDL_Window* any, unsigned long cover) {
  ::Window xwindow;
  Display* display = DisplayOf(any, &xwindow);
  // A cover of 0 means there is none, and nothing is done.
  if (!display || !cover) return;
  XDestroyWindow(display, cover);
  XFlush(display);
}

}  // namespace lw
