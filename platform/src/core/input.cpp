#include "core/input.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "backend/backend.h"
#include "core/focus.h"
#include "core/messages.h"
#include "core/state.h"

namespace lw::input {
namespace {

// What a mouse button sends: its key, its flag in the messages' key state
// and its press on the client area; the release is the next message, the
// double click the one after, and the frame's messages lie kToFrame lower.
struct ButtonMessages {
  UINT vk;
  WPARAM flag;
  UINT press;
};
constexpr ButtonMessages kButtons[] = {
    {VK_LBUTTON, MK_LBUTTON, WM_LBUTTONDOWN},
    {VK_RBUTTON, MK_RBUTTON, WM_RBUTTONDOWN},
    {VK_MBUTTON, MK_MBUTTON, WM_MBUTTONDOWN},
};
constexpr UINT kRelease = 1;
constexpr UINT kDoubleClick = 2;
constexpr UINT kToFrame = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// A press the next one may make a double click with.
struct Press {
  HWND window = nullptr;
  UINT button = 0;  // its press on the client area, on the frame too
  POINT at{};
  DWORD time = 0;
  bool doubled = false;  // it was a double click itself
};

struct InputState {
  POINT cursor{0, 0};
  uint8_t keys[256] = {};
  DWORD time = 0;  // of the latest input
  Press lastPress;
  // Another key went down while Alt was held: Alt's release then comes as
  // a plain key's (tests/probes/input_mouse_buttons.cpp, alt-held-shift).
  bool altCombined = false;
  // Whether the pointer's input off the program's windows reaches it, as
  // the display server decides for the platform: while a capture grabs the
  // pointer (a menu's, a move loop's), and from a press until the last
  // button is up, the server's own hold of a press. A press taken while the
  // pointer was grabbed starts no hold of its own: once the grab has ended,
  // what the pointer does off the program's windows is lost, its release
  // too (tests/probes/sysmenu_keyboard_menu_mode.cpp, alt-drag-out-check;
  // modal_track_close_button.cpp, menu-close-off-keys).
  bool grabbed = false;
  bool pressHeld = false;
};

InputState& S() {
  static InputState state;
  return state;
}

// A key's state: whether it is down, and the bit its presses toggle.
constexpr uint8_t kDown = 0x80;
constexpr uint8_t kToggled = 0x01;

bool IsKeyDown(UINT vk) { return (S().keys[vk & 0xFF] & kDown) != 0; }

struct Hit {
  Window* window = nullptr;
  LRESULT code = HTNOWHERE;
};

LPARAM PackPoint(POINT p) { return MAKELPARAM(p.x, p.y); }

// The deepest window under a point that does not answer HTTRANSPARENT.
// Disabled children count as part of their parent.
Hit HitTestIn(Window* w, POINT screen) {
  const RECT client = ClientRectOnScreen(w);
  if (PtInRect(&client, screen)) {
    for (Window* c : w->children) {
      const RECT r = WindowRectOnScreen(c);
      if (!c->Visible() || !PtInRect(&r, screen)) continue;
      if (!c->Enabled()) break;
      Hit h = HitTestIn(c, screen);
      if (h.window) return h;
    }
  }
  const LRESULT code = Send(w, WM_NCHITTEST, 0, PackPoint(screen));
  if (code == HTTRANSPARENT) return Hit{};
  return Hit{w, code};
}

bool OnTheProgram(POINT screen) {
  for (Window* top : TopLevelWindows())
    if (top->Visible() && PtInRect(&top->rect, screen)) return true;
  return false;
}

bool AnyButtonDown() {
  for (const ButtonMessages& b : kButtons)
    if (IsKeyDown(b.vk)) return true;
  return false;
}

// Whether the pointer's input at a point reaches the program.
bool Reaches(POINT screen) { return S().grabbed || S().pressHeld || OnTheProgram(screen); }

// A button went down or up; false when the program does not hear of it.
bool NoteButton(bool down) {
  if (down && !S().grabbed) S().pressHeld = true;
  const bool heard = Reaches(S().cursor);
  if (!AnyButtonDown()) S().pressHeld = false;
  return heard;
}

Window* EnabledPopupOf(Window* top) {
  for (Window* w : OwnedWindows(top))
    if (w->Visible() && w->Enabled()) return w;
  return nullptr;
}

// Finds the window a mouse event at `screen` belongs to; a press on a
// disabled top-level window activates its enabled popup instead. A capture
// takes everything, except a menu's: a menu reads where its input lands, as
// the platform's does (tests/probes/sysmenu_mouse.cpp).
Hit TargetAt(POINT screen, bool press) {
  if (GetCapture() && !MenuHoldsCapture()) return Hit{FromHandle(GetCapture()), HTCLIENT};
  for (Window* top : TopLevelWindows()) {
    const RECT r = top->rect;
    if (!top->Visible() || !PtInRect(&r, screen)) continue;
    if (!top->Enabled()) {
      if (Window* popup = press ? EnabledPopupOf(top) : nullptr) ActivateWindow(popup, WA_ACTIVE);
      return Hit{};
    }
    Hit h = HitTestIn(top, screen);
    if (h.window) return h;
  }
  return Hit{};
}

const ButtonMessages* ButtonOf(UINT vk) {
  for (const ButtonMessages& b : kButtons)
    if (b.vk == vk) return &b;
  return nullptr;
}

WPARAM MouseKeys() {
  WPARAM keys = 0;
  for (const ButtonMessages& b : kButtons)
    if (IsKeyDown(b.vk)) keys |= b.flag;
  if (IsKeyDown(VK_SHIFT)) keys |= MK_SHIFT;
  if (IsKeyDown(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

// A client-area message as the hit gets it: on the frame, its frame twin.
UINT MessageAt(const Hit& hit, UINT clientMsg) {
  return hit.code == HTCLIENT ? clientMsg : clientMsg - kToFrame;
}

// The message of a mouse event at `screen`: on the client area with the
// buttons held and the point in client coordinates, on the frame with the
// hit code and the point on the screen.
MSG MouseMessage(const Hit& hit, UINT msg, POINT screen) {
  HWND h = hit.window->handle;
  MSG m{h, msg, static_cast<WPARAM>(hit.code), PackPoint(screen), S().time, S().cursor};
  if (hit.code == HTCLIENT) {
    POINT p = screen;
    ScreenToClient(h, &p);
    m.wParam = MouseKeys();
    m.lParam = PackPoint(p);
  }
  return m;
}

void PostMouse(const Hit& hit, UINT msg, POINT screen) {
  const MSG m = MouseMessage(hit, msg, screen);
  PostToQueue(m.hwnd, m.message, m.wParam, m.lParam);
}

bool Near(POINT a, POINT b) {
  return std::abs(a.x - b.x) < GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(a.y - b.y) < GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// The message a press sends: a double click when it follows a press of the
// same button on the same window, on its frame or its client area alike,
// within the double-click time and distance, unless that one was a double
// click itself; the frame always has them, the client area when its class
// asks for them (tests/probes/input_mouse_buttons.cpp).
UINT PressMessage(const Hit& hit, const ButtonMessages& button) {
  const UINT msg = MessageAt(hit, button.press);
  const Press& last = S().lastPress;
  const bool wanted = hit.code != HTCLIENT || (hit.window->cls->style & CS_DBLCLKS);
  const bool doubled = wanted && !last.doubled && last.window == hit.window->handle &&
                       last.button == button.press && S().time - last.time < GetDoubleClickTime() &&
                       Near(last.at, S().cursor);
  S().lastPress = Press{hit.window->handle, button.press, S().cursor, S().time, doubled};
  return doubled ? msg + kDoubleClick : msg;
}

// Click-activation; returns false when the press is to be eaten. Every
// press on a window other than the active one asks it, the children of the
// active window too (tests/probes/button_double_click.cpp).
bool ActivateForClick(const Hit& hit, const ButtonMessages& button) {
  if (GetCapture() || hit.window == ActiveWindow()) return true;
  Window* top = RootOf(hit.window);
  HWND h = hit.window->handle;
  const LRESULT answer = Send(hit.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                              MAKELPARAM(hit.code, button.press));
  const bool activate = answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT;
  if (activate && (top = FromHandle(top->handle)) && top != ActiveWindow())
    ActivateWindow(top, WA_CLICKACTIVE);
  return FromHandle(h) && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

}  // namespace

DWORD Now() { return S().time; }

void GrabPointer(bool grab) {
  S().grabbed = grab;
  if (grab) S().pressHeld = false;
  CurrentBackend()->GrabPointer(grab);
}

void WarpCursor(POINT screen) {
  S().cursor = screen;
  CurrentBackend()->WarpPointer(screen);
}

namespace {

enum class Where { kLast, kFirst };

// Tells whoever hears of the pointer where it is now, after everything
// queued or before it.
void PostMoveHere(Where where = Where::kLast) {
  if (!Reaches(S().cursor)) return;
  const Hit hit = TargetAt(S().cursor, false);
  if (!hit.window || hit.code == HTNOWHERE) return;
  const UINT msg = MessageAt(hit, WM_MOUSEMOVE);
  if (where == Where::kFirst) {
    ReturnToQueue(MouseMessage(hit, msg, S().cursor));
  } else {
    PostMouse(hit, msg, S().cursor);
  }
}

}  // namespace

void PostPointerMoveFirst() { PostMoveHere(Where::kFirst); }

void MouseMove(int x, int y, DWORD time) {
  S().time = time;
  // The display reports no move where the pointer has not moved, though a
  // window came to lie under it (tests/probes/
  // sysmenu_keyboard_menu_mode.cpp, opens-under-a-resting-pointer).
  if (x == S().cursor.x && y == S().cursor.y) return;
  S().cursor = POINT{x, y};
  PostMoveHere();
}

void MouseButton(int x, int y, UINT vk, bool down, DWORD time) {
  const ButtonMessages* button = ButtonOf(vk);
  if (!button) return;
  MouseMove(x, y, time);
  // A button is down or up, as a mouse's is: a press of one already held
  // or a release of one that is up says nothing, and the display drops it
  // (tests/probes/modal_track_move.cpp, caption-press-alt-press-again).
  if (IsKeyDown(vk) == down) return;
  S().time = time;
  S().keys[vk] = down ? kDown : 0;
  if (!NoteButton(down)) return;
  const Hit hit = TargetAt(S().cursor, down);
  if (!hit.window) {
    // A menu hears of a click that lands on no window of the program, which
    // ends it, as a message to no window, with the point on the screen.
    if (MenuHoldsCapture())
      PostToQueue(nullptr, button->press + (down ? 0 : kRelease), 0, PackPoint(S().cursor));
    return;
  }
  // What lands on no part of a window (the line under its caption) is lost,
  // as on the platform (tests/probes/input_mouse_buttons.cpp, click-caption-rows).
  if (hit.code == HTNOWHERE) return;
  if (down && !ActivateForClick(hit, *button)) return;
  if (!FromHandle(hit.window->handle)) return;
  PostMouse(hit, down ? PressMessage(hit, *button) : MessageAt(hit, button->press + kRelease),
            S().cursor);
}

void ButtonUpUnseen(UINT vk) {
  if (!ButtonOf(vk)) return;
  S().keys[vk] = 0;
  if (!AnyButtonDown()) S().pressHeld = false;
}

void Key(UINT vk, bool down, DWORD time) {
  vk &= 0xFF;
  S().time = time;
  const bool wasDown = IsKeyDown(vk);
  const bool alt = IsKeyDown(VK_MENU);
  // Each press flips the key's toggle bit, Caps Lock's and every other's.
  const uint8_t toggled = (S().keys[vk] & kToggled) ^ (down && !wasDown ? kToggled : 0);
  S().keys[vk] = (down ? kDown : 0) | toggled;
  if (vk == VK_MENU && down && !wasDown) S().altCombined = false;
  if (vk != VK_MENU && down && alt) S().altCombined = true;
  Window* target = FocusWindow();
  // Alt makes a key a system key, unless Ctrl is down too (Ctrl+Alt is a
  // plain chord there: Ctrl+Alt+Space opens no menu, Ctrl+Alt+F4 closes
  // nothing); F10 always does. Alt's own release after another key is a
  // plain key. As tests/probes/input_key.cpp and input_mouse_buttons.cpp show.
  bool system = ((alt || vk == VK_MENU) && !IsKeyDown(VK_CONTROL)) || vk == VK_F10;
  if (vk == VK_MENU && !down && S().altCombined) system = false;
  if (!target) {
    target = ActiveWindow();
    system = true;
  }
  if (!target) return;
  const UINT msg = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  // Bit 29: Alt is down once the key has gone down or up.
  const bool altAfter = vk == VK_MENU ? down : alt;
  LPARAM lp = 1;
  if (altAfter) lp |= LPARAM{1} << 29;
  if (wasDown) lp |= LPARAM{1} << 30;
  if (!down) lp |= LPARAM{1} << 31;
  PostToQueue(target->handle, msg, vk, lp);
}

void ActivateOtherProgram() { ActivateWindow(nullptr, WA_INACTIVE); }

void ReturnTo(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  if (!w) return;
  Window* top = RootOf(w);
  if (!top->Enabled()) top = EnabledPopupOf(top);
  if (top) ActivateWindow(top, WA_ACTIVE);
}

void CloseRequest(HWND top) { PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0); }

void LogOff() {
  const std::vector<HWND> tops = HandlesOf(TopLevelWindows());
  bool agreed = true;
  for (HWND h : tops)
    if (IsWindow(h) && !SendMessageA(h, WM_QUERYENDSESSION, 0, 0)) agreed = false;
  for (HWND h : tops) SendMessageA(h, WM_ENDSESSION, agreed, 0);
  if (agreed) ExitProcess(0);
}

void ResetInput() { S() = InputState{}; }

}  // namespace lw::input

// Negative while the key is down; the low bit is its toggle bit.
short GetKeyState(int vk) {
  const uint8_t state = lw::input::S().keys[vk & 0xFF];
  return static_cast<short>((state & lw::input::kDown ? 0xFF80 : 0) |
                            (state & lw::input::kToggled));
}

BOOL GetCursorPos(LPPOINT p) {
  if (!p) return FALSE;
  *p = lw::input::S().cursor;
  return TRUE;
}
