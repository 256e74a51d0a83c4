// Modal tracking in the non-client area: caption drag, the close button, the
// right button and the system menu (core/menu_mode.cpp). Each loop takes
// messages with GetMessageA, so it waits for input through the backend;
// input meant for the loop is consumed, anything else is dispatched as
// usual. A WM_QUIT ends the loop and is posted again, except in the system
// menu, whose loop drops it as the platform's does.
#include "core/modal.h"

#include <optional>

#include "core/focus.h"
#include "core/input.h"
#include "core/nonclient.h"
#include "core/system.h"

namespace lw {
namespace {

void MoveTo(HWND h, int x, int y) {
  SetWindowPos(h, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

constexpr int kKeyboardStep = 8;

MoveLoops& Loops() {
  static MoveLoops loops;
  return loops;
}

// Counts a move loop for as long as it runs, whichever way it ends.
struct RunningMoveLoop {
  RunningMoveLoop() {
    ++Loops().started;
    ++Loops().running;
  }
  ~RunningMoveLoop() { --Loops().running; }
  RunningMoveLoop(const RunningMoveLoop&) = delete;
  RunningMoveLoop& operator=(const RunningMoveLoop&) = delete;
};

}  // namespace

MoveLoops MoveLoopsSoFar() { return Loops(); }

void ResetMoveLoops() { Loops() = MoveLoops{}; }

bool NextTrackingMessage(MSG* m, HWND tracked, OnQuit onQuit) {
  while (!GetMessageA(m, nullptr, 0, 0)) {
    if (onQuit == OnQuit::kDrop) continue;
    PostQuitMessage(static_cast<int>(m->wParam));
    return false;
  }
  if (!IsInputMessage(m->message)) {
    TranslateMessage(m);
    DispatchMessageA(m);
  }
  return IsWindow(tracked) && GetCapture() == tracked;
}

bool IsInputMessage(UINT msg) {
  return (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) ||
         (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= 0x00A9);
}

namespace {

// Where a button message lies among the left, right and middle buttons'
// press, release and double click (0 to 8), or -1.
int ButtonMessageIndex(UINT msg) {
  if (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK)
    return static_cast<int>(msg - WM_LBUTTONDOWN);
  if (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK)
    return static_cast<int>(msg - WM_NCLBUTTONDOWN);
  return -1;
}

}  // namespace

bool IsButtonPress(UINT msg) {
  const int i = ButtonMessageIndex(msg);
  return i >= 0 && i % 3 != 1;
}

bool IsButtonRelease(UINT msg) { return ButtonMessageIndex(msg) % 3 == 1; }

bool IsDoubleClick(UINT msg) { return ButtonMessageIndex(msg) % 3 == 2; }

bool IsLeftButton(UINT msg) {
  const int i = ButtonMessageIndex(msg);
  return i >= 0 && i < 3;
}

bool IsRightButton(UINT msg) {
  const int i = ButtonMessageIndex(msg);
  return i >= 3 && i < 6;
}

namespace {

// Where a move that no press on the caption started puts the pointer: half
// way along the caption beyond the icon's button, this far under the
// window's top (tests/probes/modal_track_move.cpp, menu-move-mouse and
// box-menu-move).
constexpr int kMoveGripRow = 10;

POINT MoveGrip(const RECT& r) {
  return POINT{(r.left + GetSystemMetrics(SM_CXSIZE) + r.right) / 2, r.top + kMoveGripRow};
}

POINT ArrowStep(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return POINT{-kKeyboardStep, 0};
    case VK_RIGHT:
      return POINT{kKeyboardStep, 0};
    case VK_UP:
      return POINT{0, -kKeyboardStep};
    case VK_DOWN:
      return POINT{0, kKeyboardStep};
  }
  return POINT{0, 0};
}

}  // namespace

// The platform's move loop (tests/probes/modal_track_move.cpp): the window
// follows the pointer, which a move from the menu or the keys first puts on
// the caption, and each arrow key moves both by 8 pixels. The left button's
// release or Enter ends the move where it is; Escape ends it and then puts
// the window back. Other keys that go down are swallowed; everything else
// is handled as ever (menu mode too), and the loop goes on until it ends,
// even once something else has taken the capture. It follows WM_MOUSEMOVE
// alone: while it holds the capture every move is one, but once menu mode
// has taken the capture and let it go, a move over a frame comes as
// WM_NCMOUSEMOVE and moves nothing (right-menu-move-alt-alt-double-border).
void TrackMove(Window* top, bool fromCaption) {
  const RunningMoveLoop counted;
  HWND h = top->handle;
  const RECT original = top->rect;
  POINT grip;
  GetCursorPos(&grip);
  if (!fromCaption) input::WarpCursor(grip = MoveGrip(original));
  const POINT offset{grip.x - original.left, grip.y - original.top};
  SetCaptureOfKind(top, CaptureKind::kMove);
  Send(top, WM_ENTERSIZEMOVE);
  bool cancelled = false;
  MSG m;
  while (IsWindow(h)) {
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (m.message == WM_MOUSEMOVE) {
      MoveTo(h, m.pt.x - offset.x, m.pt.y - offset.y);
    } else if (m.message == WM_LBUTTONUP) {
      break;
    } else if (m.message == WM_KEYDOWN) {
      if (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE) {
        cancelled = m.wParam == VK_ESCAPE;
        break;
      }
      const POINT step = ArrowStep(m.wParam);
      if (step.x || step.y) {
        POINT cursor;
        GetCursorPos(&cursor);
        input::WarpCursor(POINT{cursor.x + step.x, cursor.y + step.y});
        MoveTo(h, cursor.x + step.x - offset.x, cursor.y + step.y - offset.y);
      }
    } else {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  if (!IsWindow(h)) return;
  // The end of the move takes the capture from whoever has it: a control
  // pressed while the move ran on unseen, after menu mode, too
  // (tests/probes/modal_track_move.cpp, menu-move-alt-press-check).
  ReleaseCapture();
  SendMessageA(h, WM_EXITSIZEMOVE, 0, 0);
  if (cancelled) MoveTo(h, original.left, original.top);
}

namespace {

// The close button's loop asks for the mouse's messages alone, as the
// platform's does: keys, paints and all else wait in the queue until it
// ends (tests/probes/modal_track_close_button.cpp, menu-close-off-keys).
bool NextMouseMessage(MSG* m, HWND tracked) {
  return GetMessageA(m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST) > 0 && IsWindow(tracked) &&
         GetCapture() == tracked;
}

}  // namespace

void TrackCloseButton(Window* top) {
  HWND h = top->handle;
  auto setPushed = [h](bool pushed) {
    Window* w = FromHandle(h);
    if (!w || w->closePushed == pushed) return;
    w->closePushed = pushed;
    RedrawCloseButton(w);
  };
  setPushed(true);
  SetCapture(h);
  MSG m;
  POINT release{0, 0};
  while (NextMouseMessage(&m, h)) {
    if (m.message == WM_MOUSEMOVE) setPushed(DefaultHitTest(FromHandle(h), m.pt) == HTCLOSE);
    if (m.message == WM_LBUTTONUP) {
      release = m.pt;
      break;
    }
  }
  Window* w = FromHandle(h);
  if (!w) return;
  const bool fire = w->closePushed && DefaultHitTest(w, release) == HTCLOSE;
  if (GetCapture() == h) ReleaseCapture();
  setPushed(false);
  if (fire) SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(release.x, release.y));
}

void TrackRightButton(Window* top) {
  HWND h = top->handle;
  SetCapture(h);
  MSG m;
  std::optional<POINT> release;
  while (!release && NextTrackingMessage(&m, h)) {
    if (m.message == WM_RBUTTONUP) release = m.pt;
  }
  if (!IsWindow(h)) return;
  if (GetCapture() == h) ReleaseCapture();
  if (!release) return;
  const LPARAM at = MAKELPARAM(release->x, release->y);
  const LRESULT hit = SendMessageA(h, WM_NCHITTEST, 0, at);
  if (hit == HTCAPTION || hit == HTSYSMENU)
    SendMessageA(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), at);
}

}  // namespace lw
