// Showing, hiding, moving, stacking, re-parenting and enabling windows.
#include <algorithm>

#include "backend/backend.h"
#include "core/focus.h"
#include "core/nonclient.h"
#include "core/paint.h"

namespace lw {
namespace {

// Topmost requests become plain HWND_TOP, so no separate topmost band is kept. An anchor that is w
// itself, or that is not a sibling, leaves the order untouched. A handle that is not found gives a
// null anchor and so goes on top.
void Restack(Window* w, HWND after) {
  if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) after = HWND_TOP;
  Window* anchor = (after == HWND_TOP || after == HWND_BOTTOM) ? nullptr : FromHandle(after);
  if (anchor == w || (anchor && anchor->parent != w->parent)) return;
  Unlink(w);
  auto& list = w->parent->children;
  if (after == HWND_BOTTOM) {
    list.push_back(w);
  } else if (!anchor) {
    LinkOnTop(w);
  } else {
    // The front of the list is topmost, so w lands just below the anchor. Unlink has already run,
    // so the anchor's index is the one after w was removed.
    list.insert(std::find(list.begin(), list.end(), anchor) + 1, w);
  }
}

// The platform keeps the pixels of a top-level window only where it is on
// the screen, widened to whole blocks of 32 pixels from the window's
// corner; a part moved off the screen beyond that is painted again when it
// comes back (tests/probes/position_off_screen.cpp).
constexpr int kKeptBlock = 32;

// Example: a 200x100 window at left -50, top 10 on a 1024x768 screen meets the screen at
// {0,10,150,110}. In its own coordinates that is {50,0,200,100}. Left rounds down to 32, and right
// and bottom round up but are capped at the size. Result: {32,0,200,100}. A window fully off the
// screen keeps nothing.
RECT KeptPart(const Window* top) {
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT part;
  if (!IntersectRect(&part, &top->rect, &screen)) return RECT{};
  OffsetRect(&part, -top->rect.left, -top->rect.top);
  const auto down = [](LONG v) { return v / kKeptBlock * kKeptBlock; };
  const auto up = [down](LONG v, LONG most) { return std::min(most, down(v + kKeptBlock - 1)); };
  return RECT{down(part.left), down(part.top), up(part.right, top->rect.right - top->rect.left),
              up(part.bottom, top->rect.bottom - top->rect.top)};
}

// Only the newly kept area minus what was already kept is repainted. In the example above, moving
// left to -10 gives kept {0,0,200,100}, so {0,0,32,100} comes back. kept is updated before
// invalidating.
void KeepOnScreen(Window* top) {
  const RECT kept = KeptPart(top);
  Region back(kept);
  back.Subtract(top->kept);
  top->kept = kept;
  if (!back.Empty()) InvalidateReturned(top, back);
}

// A top-level window needs its surface before anything is invalidated. The whole window gets
// repainted, so kept is simply reset.
void Show(Window* w) {
  w->style |= WS_VISIBLE;
  if (IsTopLevel(w)) {
    EnsureSurface(w);
    w->kept = KeptPart(w);
    CurrentBackend()->WindowShown(w->handle);
  }
  InvalidateExposed(w);
}

// For a top-level window no parent area is invalidated here.
void Hide(Window* w) {
  w->style &= ~WS_VISIBLE;
  if (IsTopLevel(w)) {
    // Activation moves on; the focus leaves with it.
    CurrentBackend()->WindowHidden(w->handle);
    if (ActiveWindow() == w) ActivateAnotherWindow(w);
    return;
  }
  // The focus inside a hidden child moves to the parent.
  if (FocusWindow() && IsDescendant(w, FocusWindow())) SetFocus(w->parent->handle);
  InvalidateUncovered(w->parent, w->rect);
}

// Moves and sizes; returns whether anything changed.
bool Reposition(Window* w, int x, int y, int cx, int cy, UINT flags) {
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) OffsetRect(&r, x - r.left, y - r.top);
  if (!(flags & SWP_NOSIZE)) {
    // Negative sizes are clamped to 0.
    r.right = r.left + std::max(0, cx);
    r.bottom = r.top + std::max(0, cy);
  }
  // Returning false here lets SetWindowPos skip WM_WINDOWPOSCHANGED.
  if (EqualRect(&r, &w->rect)) return false;
  const RECT old = w->rect;
  const bool resized =
      (r.right - r.left != old.right - old.left) || (r.bottom - r.top != old.bottom - old.top);
  w->rect = r;
  RecalcClient(w);
  if (IsTopLevel(w)) {
    // A resized top-level window gets a fresh surface and is repainted whole. A visible one that
    // only moved repaints just the returned parts.
    if (resized) {
      EnsureSurface(w);
      w->kept = KeptPart(w);
      InvalidateExposed(w);
    } else if (w->Visible()) {
      KeepOnScreen(w);
    }
    CurrentBackend()->WindowMoved(w->handle);
  } else if (w->Visible()) {
    InvalidateUncovered(w->parent, old);
    InvalidateExposed(w);
  }
  return true;
}

}  // namespace
}  // namespace lw

using lw::FromHandle;
using lw::Window;

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FromHandle(hwnd);
  if (!w || w == lw::Desktop()) return FALSE;
  WINDOWPOS pos{hwnd, after, x, y, cx, cy, flags};
  // The current values fill pos, so a WM_WINDOWPOSCHANGING handler sees real numbers. Its changes
  // to pos are the ones applied on the next lines.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  lw::Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // The handler may have destroyed the window.
  if (!(w = FromHandle(hwnd))) return FALSE;

  // Captured before Reposition and Show, so the show and hide flags act on the state the caller
  // saw.
  const bool wasVisible = w->Visible();
  if (!(flags & SWP_NOZORDER)) lw::Restack(w, after);
  bool changed = lw::Reposition(w, pos.x, pos.y, pos.cx, pos.cy, flags);
  if ((flags & SWP_SHOWWINDOW) && !wasVisible) {
    lw::Show(w);
    changed = true;
  } else if ((flags & SWP_HIDEWINDOW) && wasVisible) {
    lw::Hide(w);
    changed = true;
  }
  // Show and Hide send messages that may destroy the window. The change has already happened, so
  // the call still succeeds.
  if (!(w = FromHandle(hwnd))) return TRUE;
  if (!(flags & SWP_NOACTIVATE) && lw::IsTopLevel(w) && w->Visible())
    lw::ActivateWindow(w, WA_ACTIVE);
  // Sent when something changed, or when a z-order change was asked for even if nothing moved. pos
  // is refreshed from the actual rectangle.
  if ((w = FromHandle(hwnd)) && (changed || !(flags & SWP_NOZORDER))) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
    lw::Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  }
  return TRUE;
}

// The repaint argument is ignored. MoveWindow never restacks or activates.
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the previous visibility. Any command other than SW_HIDE shows the window, with no
// minimising or maximising.
BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  const BOOL wasVisible = w->Visible();
  if (cmd == SW_HIDE) {
    // Hiding a hidden window sends nothing.
    if (!wasVisible) return FALSE;
    lw::Send(w, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  // Only top-level windows are activated, and not for SW_SHOWNA or SW_SHOWNOACTIVATE.
  const bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && lw::IsTopLevel(w);
  if (!wasVisible) lw::Send(w, WM_SHOWWINDOW, TRUE, 0);
  if (!(w = FromHandle(hwnd))) return wasVisible;
  UINT flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
  if (!activate) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
  // A disabled window is still brought to the top but not activated.
  if (activate && !w->Enabled()) flags |= SWP_NOACTIVATE;
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  return w && lw::IsReallyVisible(w);
}

// Returns the previous disabled state. With no change, no message is sent.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = FromHandle(hwnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = !w->Enabled();
  if (enable == !wasDisabled) return wasDisabled;
  // Disabled, a window first hears WM_CANCELMODE, whose default releases
  // its own capture only; then only the focus window itself loses the
  // focus: a focused child of a disabled window keeps it, and keeps getting
  // the keys (tests/probes/defproc_cancel_mode.cpp).
  if (!enable) {
    lw::Send(w, WM_CANCELMODE);
    if (!(w = FromHandle(hwnd))) return wasDisabled;
    if (lw::FocusWindow() == w) SetFocus(nullptr);
  }
  // The style changes only after WM_CANCELMODE and the focus loss, so both run while the window
  // still counts as enabled.
  if (!(w = FromHandle(hwnd))) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
  }
  lw::Send(w, WM_ENABLE, enable, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  return w && w->Enabled();
}

// Refuses a new parent that lies under w. A null new parent means the desktop.
HWND SetParent(HWND child, HWND newParentHandle) {
  Window* w = FromHandle(child);
  Window* parent = newParentHandle ? FromHandle(newParentHandle) : lw::Desktop();
  if (!w || !parent || lw::IsDescendant(w, parent)) return nullptr;
  Window* old = w->parent;
  const bool visible = w->Visible();
  // Hidden before unlinking, so the old parent's uncovered area is invalidated while w is still
  // its child. It is shown again with SW_SHOWNA, which neither activates nor restacks.
  if (visible) ShowWindow(child, SW_HIDE);
  lw::Unlink(w);
  w->parent = parent;
  lw::LinkOnTop(w);
  lw::RecalcClient(w);
  // A window that becomes top-level needs a surface of its own.
  if (parent == lw::Desktop()) lw::EnsureSurface(w);
  if (visible) ShowWindow(child, SW_SHOWNA);
  // The old parent's handle, or null when it was the desktop.
  return old == lw::Desktop() ? nullptr : old->handle;
}
