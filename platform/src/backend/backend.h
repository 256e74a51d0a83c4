// What the window manager needs from the place it runs in: a screen size,
// a way to wait for input, and notifications about top-level windows so a
// windowed backend can mirror them. The core owns all drawing; a backend
// only presents the top-level surfaces and feeds input through core/input.h.
#pragma once

#include "gdi/objects.h"
#include "lw/windows.h"

namespace lw {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual SIZE ScreenSize() const = 0;

  // Called on the app thread by GetMessageA when nothing is queued. Returns
  // after it has delivered some input through core/input.h (or none, when
  // woken for another reason); GetMessageA then looks at the queue again.
  // While the program asks for the mouse's messages alone (`mouseOnly`),
  // the desktop's other news waits too, as on the platform: where a window
  // was laid bare, the screen keeps what covered it (core/modal.cpp,
  // TrackCloseButton).
  virtual void WaitForInput(bool mouseOnly) = 0;
  // From any thread: a WaitForInput that is waiting returns soon, with or
  // without input (core/app_thread.h has work for the app thread).
  virtual void Wake() {}

  // A top-level window changed. The surface of a window is reachable with
  // lw::WindowSurface(hwnd) (core/paint.h).
  virtual void WindowShown(HWND) {}
  virtual void WindowHidden(HWND) {}
  virtual void WindowMoved(HWND) {}
  virtual void WindowDestroyed(HWND) {}
  // Drawing on a top-level window or its children is done; `area` is where
  // it may have drawn, in the top-level window's surface.
  virtual void WindowRepainted(HWND, const Region& area) {}
  virtual void WindowActivated(HWND) {}

  // A menu or a move loop grabs the pointer, or lets it go: while it is
  // grabbed, the pointer's input anywhere on the screen is to be delivered,
  // not only on the program's windows.
  virtual void GrabPointer(bool) {}
  // The program put the pointer at a point of its screen.
  virtual void WarpPointer(POINT) {}
};

Backend* CurrentBackend();
void SetBackend(Backend* backend);

}  // namespace lw
