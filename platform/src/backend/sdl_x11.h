// What SDL leaves out on X11.
#pragma once

#include <string>

#include "lw/windows.h"

struct SDL_Window;
union SDL_Event;

namespace lw {

// The desktop's scale for programs that know nothing of the screen's
// density, as GNOME and KDE set it on such a screen: $GDK_SCALE when it is a
// whole number, otherwise the X resource Xft.dpi in whole multiples of 96
// (2 at 192, 3 at 288), 1 without either.
int X11DesktopScale();

// SDL writes the UTF-8 title into the old WM_NAME property as if it were
// Latin-1; tools that read only that property (xdotool search, older window
// lists) then see garbage. This writes it again, typed as UTF8_STRING.
void SetX11WindowName(SDL_Window* window, const std::string& utf8);

// SDL drops pointer motion that keeps the position inside the window, which
// is all of it while the window follows the pointer in a drag, and tells no
// event's place on the screen. The X event itself (an SDL_SYSWMEVENT, which
// comes before SDL's own event for it) does: true for a pointer motion,
// press or release, with where on the screen it happened, which button
// (X's: 1 left, 2 middle, 3 right), on which X window, the number of the
// last request the server had carried out when it made the event, and the
// buttons held just before it (bit N-1 for X's button N).
struct X11Pointer {
  POINT root{};
  bool motion = false;
  bool down = false;
  unsigned button = 0;
  unsigned long window = 0;
  unsigned long serial = 0;
  unsigned held = 0;
};
bool X11PointerEvent(const SDL_Event& event, X11Pointer* pointer);

// The number the next request on SDL's connection will have (0 off X11).
unsigned long X11NextRequest(SDL_Window* any);

// While the program grabs the pointer (a menu, a move loop), the pointer's
// input on the desktop is the program's too. A real X grab does not hold
// under SDL, which lets go of any grab whenever one of its windows is
// entered or gains the keyboard; so the desktop is covered instead, just
// under the program's lowest window `lowest`, by a window of no look of
// which SDL knows nothing and whose pointer events it passes on only as
// system events. Returns the cover's X window, 0 when there is none.
unsigned long CoverDesktop(SDL_Window* lowest);
void UncoverDesktop(SDL_Window* any, unsigned long cover);

// Whether the X event is a key press or release. SDL's key events that no
// such event brought are its own making.
bool X11KeyEvent(const SDL_Event& event);

// SDL wakes a thread waiting in SDL_WaitEvent, from another thread, with an X
// event sent to the window it waits on, over a connection of its own. When
// the waiting thread has just destroyed that window (a message box that
// closed), the server answers BadWindow, and Xlib's default handler ends the
// process, then or when SDL closes that connection as it quits. The waiting
// thread is awake then anyway, and the event that asked for the wake-up is
// queued: this lets that one error pass. Called before SDL_Init.
void ToleratePostsToGoneWindows();

}  // namespace lw
