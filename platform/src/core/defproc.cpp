// DefWindowProcA: the default behaviour every window gets for the messages
// its own procedure leaves alone.
#include "core/defproc.h"

#include <algorithm>
#include <cstring>

#include "core/menu_mode.h"
#include "core/modal.h"
#include "core/nonclient.h"
#include "core/state.h"
#include "core/tracking_size.h"

namespace lw {
namespace {

POINT PointFrom(LPARAM lp) {
  return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

LRESULT EraseBackground(Window* w, HDC dc) {
  HBRUSH brush = w->cls->background;
  if (!brush) return 0;
  RECT r;
  GetClientRect(w->handle, &r);
  FillRect(dc, &r, brush);
  return 1;
}

LRESULT CopyText(const Window* w, WPARAM size, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || size == 0) return 0;
  const size_t n = std::min(w->text.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, w->text.data(), n);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

LRESULT SetIcon(Window* w, WPARAM which, LPARAM icon) {
  HICON& slot = which == ICON_SMALL ? w->smallIcon : w->bigIcon;
  HICON old = slot;
  slot = reinterpret_cast<HICON>(icon);
  DrawFrame(w);
  return reinterpret_cast<LRESULT>(old);
}

void WindowPosChanged(Window* w, const WINDOWPOS* pos) {
  HWND h = w->handle;
  if (!(pos->flags & SWP_NOMOVE)) Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
  if ((w = FromHandle(h)) && !(pos->flags & SWP_NOSIZE))
    Send(w, WM_SIZE, 0,
         MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
}

// The key that opens menu mode when it comes up with nothing else pressed
// since it went down, Alt or F10, as this procedure saw the keys: a key the
// menu took on the way opens nothing, and nor does F10 pressed with Alt
// held (tests/probes/sysmenu_keyboard_menu_mode.cpp, f10-f10 and
// alt-f10-held; input_mouse_buttons.cpp, alt-held-click).
WPARAM& MenuKey() {
  static WPARAM key = 0;
  return key;
}

void KeyWentDown(WPARAM vk, LPARAM lp) {
  const bool repeat = (lp & (LPARAM{1} << 30)) != 0;
  const bool withAlt = (lp & (LPARAM{1} << 29)) != 0;
  if (vk == VK_MENU || (vk == VK_F10 && !withAlt)) {
    if (!repeat) MenuKey() = vk;
  } else {
    MenuKey() = 0;
  }
}

void KeyWentUp(Window* w, WPARAM vk) {
  if (vk != MenuKey()) return;
  MenuKey() = 0;
  Send(RootOf(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
}

// A character typed with Alt: a space asks for the system menu, the parent's
// first (tests/probes/sysmenu_keyboard_menu_mode.cpp, alt-space-escapes);
// any other character looks for a menu item of its own.
void SystemCharacter(Window* w, WPARAM character, LPARAM lp) {
  if (character == ' ' && w->IsChild()) {
    Send(w->parent, WM_SYSCHAR, character, lp);
  } else {
    Send(w, WM_SYSCOMMAND, SC_KEYMENU, character);
  }
}

MenuStart KeyMenuStart(LPARAM character) {
  if (character == 0) return MenuStart::kKeys;
  return character == ' ' ? MenuStart::kSpace : MenuStart::kCharacter;
}

void SystemCommand(Window* w, WPARAM command, LPARAM lp) {
  Window* top = RootOf(w);
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      Send(w, WM_CLOSE);
      break;
    case SC_MOVE:
      TrackMove(top, (command & 0x000F) == HTCAPTION);
      break;
    case SC_KEYMENU:
      if (top->style & WS_SYSMENU) RunSystemMenu(top, KeyMenuStart(lp), lp);
      break;
    case SC_MOUSEMENU:
      if (top->style & WS_SYSMENU) RunSystemMenu(top, MenuStart::kIcon, lp);
      break;
  }
}

void NonClientButtonDown(Window* w, WPARAM hit, LPARAM lp) {
  switch (hit) {
    case HTCAPTION:
      Send(w, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lp);
      break;
    case HTCLOSE:
      TrackCloseButton(w);
      break;
    case HTSYSMENU:
      Send(w, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lp);
      break;
  }
}

// A right click on the client area asks for the window's context menu at
// the release.
void ClientRightRelease(Window* w, LPARAM lp) {
  POINT p = PointFrom(lp);
  ClientToScreen(w->handle, &p);
  Send(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(p.x, p.y));
}

// A child passes the question on to its parent; the caption and its icon
// answer with the system menu, opened there alone.
void ContextMenu(Window* w, WPARAM wp, LPARAM lp) {
  if (w->IsChild()) {
    Send(w->parent, WM_CONTEXTMENU, wp, lp);
    return;
  }
  const LRESULT hit = Send(w, WM_NCHITTEST, 0, lp);
  if ((hit == HTCAPTION || hit == HTSYSMENU) && (w->style & WS_SYSMENU))
    RunSystemMenu(w, MenuStart::kContext, lp);
}

LRESULT ControlColor(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

void ForgetMenuKey() { MenuKey() = 0; }

}  // namespace lw

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  lw::Window* w = lw::FromHandle(hwnd);
  if (!w) return 0;
  if (lw::IsButtonPress(msg)) lw::ForgetMenuKey();
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE:
      if (auto* r = reinterpret_cast<RECT*>(lp)) *r = lw::DefaultClientRect(w, *r);
      return 0;
    case WM_NCHITTEST:
      return lw::DefaultHitTest(w, lw::PointFrom(lp));
    case WM_NCPAINT:
      lw::DrawFrame(w);
      return 0;
    case WM_NCACTIVATE:
      w->captionActive = wp != 0;
      lw::DrawFrame(w);
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->IsChild()) {
        if (LRESULT r = lw::Send(w->parent, msg, wp, lp)) return r;
      }
      return MA_ACTIVATE;
    case WM_ERASEBKGND:
      return lw::EraseBackground(w, reinterpret_cast<HDC>(wp));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_SETTEXT:
      w->text = lp ? reinterpret_cast<const char*>(lp) : "";
      lw::DrawFrame(w);
      return TRUE;
    case WM_GETTEXT:
      return lw::CopyText(w, wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETICON:
      return lw::SetIcon(w, wp, lp);
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wp == ICON_SMALL ? w->smallIcon : w->bigIcon);
    case WM_WINDOWPOSCHANGING:
      if (auto* pos = reinterpret_cast<WINDOWPOS*>(lp); pos && !(pos->flags & SWP_NOSIZE))
        lw::LimitToTrackingSize(w, &pos->cx, &pos->cy);
      return 0;
    case WM_WINDOWPOSCHANGED:
      lw::WindowPosChanged(w, reinterpret_cast<const WINDOWPOS*>(lp));
      return 0;
    case WM_KEYDOWN:
      lw::KeyWentDown(wp, lp);
      return 0;
    case WM_SYSKEYDOWN:
      lw::KeyWentDown(wp, lp);
      // Shift+F10 asks for the context menu at no point
      // (tests/probes/sysmenu_keyboard_menu_mode.cpp, shift-f10).
      if (wp == VK_F10 && GetKeyState(VK_SHIFT) < 0)
        lw::Send(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(-1, -1));
      // Posted, as the platform does: the close happens after the key.
      if (wp == VK_F4 && (lp & (1 << 29)))
        PostMessageA(lw::RootOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      lw::KeyWentUp(w, wp);
      return 0;
    case WM_SYSCHAR:
      lw::SystemCharacter(w, wp, lp);
      return 0;
    case WM_SYSCOMMAND:
      lw::SystemCommand(w, wp, lp);
      return 0;
    case WM_NCLBUTTONDOWN:
      lw::NonClientButtonDown(w, wp, lp);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      // Only the icon's double click does something on a fixed frame: it
      // closes the window (tests/probes/defproc_nonclient_mouse.cpp).
      if (wp == HTSYSMENU) lw::Send(w, WM_SYSCOMMAND, SC_CLOSE, lp);
      return 0;
    case WM_NCRBUTTONDOWN:
      if (wp == HTCAPTION || wp == HTSYSMENU) lw::TrackRightButton(w);
      return 0;
    case WM_RBUTTONUP:
      lw::ClientRightRelease(w, lp);
      return 0;
    case WM_CONTEXTMENU:
      lw::ContextMenu(w, wp, lp);
      return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return lw::ControlColor(reinterpret_cast<HDC>(wp));
  }
  return 0;
}
