// Window classes, the handle table, and creating and destroying windows.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "backend/backend.h"
#include "core/focus.h"
#include "core/nonclient.h"
#include "core/paint.h"
#include "core/state.h"
#include "core/tracking_size.h"

namespace lw {
namespace {

// Everything this file keeps: the registered classes, each live window owned by its handle value,
// the desktop, and a counter for making a chosen CreateWindowExA call fail.
struct Tables {
  std::vector<std::unique_ptr<WindowClass>> classes;
  std::map<uintptr_t, std::unique_ptr<Window>> windows;
  // Only grows, and ResetWindows leaves it as it is, so a handle from before a reset never names a
  // later window.
  uintptr_t nextHandle = 0x10020;
  Window desktop;
  // Counts CreateWindowExA calls since the last SetFailingCreateCall or ResetWindows.
  int createCalls = 0;
  int failingCreateCall = 0;  // 0: none fails
};

Tables& T() {
  static Tables* tables = new Tables;  // outlives static destructors on purpose
  return *tables;
}

// A name shaped like an atom (IS_INTRESOURCE) matches by atom, any other by name without regard to
// case; null when no class matches.
WindowClass* FindClass(LPCSTR name) {
  for (auto& c : T().classes) {
    if (IS_INTRESOURCE(name) ? c->atom == reinterpret_cast<uintptr_t>(name)
                             : strcasecmp(c->name.c_str(), name) == 0)
      return c.get();
  }
  return nullptr;
}

// Each window gets the next handle value, 4 above the last; the table owns it, and the returned
// pointer lives until FreeWindow erases it.
Window* NewWindow() {
  auto w = std::make_unique<Window>();
  uintptr_t h = T().nextHandle;
  T().nextHandle += 4;
  w->handle = reinterpret_cast<HWND>(h);
  Window* raw = w.get();
  T().windows[h] = std::move(w);
  return raw;
}

void FreeWindow(Window* w) {
  ForgetFreedWindow(w);
  Unlink(w);
  // Erasing destroys the Window, so `w` must not be used after this.
  T().windows.erase(reinterpret_cast<uintptr_t>(w->handle));
}

// CW_USEDEFAULT gets the same place near the screen's top-left corner and the
// same size every time: nothing here needs windows staggered.
void ApplyDefaults(int* x, int* y, int* cx, int* cy) {
  // CW_USEDEFAULT in x places both x and y, and in cx sizes both cx and cy: (CW_USEDEFAULT, 100,
  // 200, 150) becomes (24, 24, 200, 150).
  if (*x == CW_USEDEFAULT) *x = *y = 24;
  if (*cx == CW_USEDEFAULT) {
    *cx = 400;
    *cy = 300;
  }
}

// A top-level window hangs under the desktop, owned by the root of the
// window it was created for; it always clips its siblings and, unless it is
// a pop-up, has a caption. New windows start topmost among their siblings.
void AttachToTree(Window* w, Window* parent) {
  if (w->IsChild()) {
    w->parent = parent;
  } else {
    w->parent = Desktop();
    w->owner = parent ? RootOf(parent) : nullptr;
    w->style |= WS_CLIPSIBLINGS;
    if ((w->style & WS_POPUP) == 0) w->style |= WS_CAPTION;
  }
  LinkOnTop(w);
}

// WM_SIZE carries the client width and height, WM_MOVE the client's top-left corner.
void SendSizeAndMove(Window* w) {
  Send(w, WM_SIZE, 0,
       MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
  Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
}

void SendParentNotify(Window* w, UINT event) {
  // The WPARAM packs the event in its low word and the child's id in its high word.
  if (!w->IsChild() || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
  Send(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(event, w->id), reinterpret_cast<LPARAM>(w->handle));
}

void SendDestroy(Window* w) {
  // The handle is kept because a WM_DESTROY handler may destroy the window; a window found gone is
  // not touched again.
  HWND h = w->handle;
  Send(w, WM_DESTROY);
  if (!(w = FromHandle(h))) return;
  // Parents get WM_DESTROY before their children, walking a copy of the handles, since handlers
  // may change the list.
  for (HWND child : HandlesOf(w->children))
    if (Window* c = FromHandle(child)) SendDestroy(c);
}

void SendNcDestroyAndFree(Window* w) {
  while (!w->children.empty()) SendNcDestroyAndFree(w->children.front());
  Send(w, WM_NCDESTROY);
  FreeWindow(w);
}

}  // namespace

// Null for an unknown or freed handle; the desktop is not in the table, so its handle gives null
// too.
Window* FromHandle(HWND hwnd) {
  auto it = T().windows.find(reinterpret_cast<uintptr_t>(hwnd));
  return it == T().windows.end() ? nullptr : it->second.get();
}

Window* Desktop() {
  Window& d = T().desktop;
  if (!d.handle) {
    d.handle = reinterpret_cast<HWND>(uintptr_t{0x10010});
    d.style = WS_VISIBLE | WS_CLIPCHILDREN;
  }
  const SIZE screen = CurrentBackend()->ScreenSize();
  // Refreshed on every call, so the desktop follows the backend's current screen size.
  d.rect = d.client = RECT{0, 0, screen.cx, screen.cy};
  return &d;
}

LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  // A null window, or one with no procedure, answers 0.
  if (!w || !w->proc) return 0;
  return w->proc(w->handle, msg, wp, lp);
}

void ResetWindows() {
  Tables& t = T();
  t.windows.clear();
  t.desktop.children.clear();
  t.classes.clear();
  t.createCalls = 0;
  t.failingCreateCall = 0;
}

// The nth CreateWindowExA call from now fails; with n = 2 the first call succeeds and the second
// returns null; 0 lets every call through.
void SetFailingCreateCall(int n) {
  T().failingCreateCall = n;
  T().createCalls = 0;
}

}  // namespace lw

using lw::FromHandle;
using lw::Window;

// ---- Classes ------------------------------------------------------------------

ATOM RegisterClassA(const WNDCLASSA* wc) {
  // A name already registered, in any case, is refused with 0.
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || lw::FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_unique<lw::WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  c->classExtra = wc->cbClsExtra;
  c->windowExtra = wc->cbWndExtra;
  // Atoms start at 0xC000 and take the number of classes registered at the time.
  c->atom = static_cast<ATOM>(0xC000 + lw::T().classes.size());
  lw::T().classes.push_back(std::move(c));
  return lw::T().classes.back()->atom;
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
  lw::WindowClass* c = lw::FindClass(name);
  if (!c) return FALSE;
  // A class that any live window still uses cannot be unregistered.
  for (auto& [h, w] : lw::T().windows)
    if (w->cls == c) return FALSE;
  auto& v = lw::T().classes;
  v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
  return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR name, WNDCLASSA* out) {
  const lw::WindowClass* c = lw::FindClass(name);
  if (!c || !out) return FALSE;
  *out = WNDCLASSA{c->style, c->proc,   c->classExtra, c->windowExtra, c->instance,
                   c->icon,  c->cursor, c->background, nullptr,        c->name.c_str()};
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = FromHandle(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  // At most size - 1 characters are copied, then a terminator: "Edit" into a buffer of 3 gives
  // "Ed" and returns 2.
  const int n = std::min<int>(w->cls->name.size(), size - 1);
  std::memcpy(buffer, w->cls->name.data(), n);
  buffer[n] = 0;
  return n;
}

// ---- Creation and destruction ---------------------------------------------------

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                     int cx, int cy, HWND parentHandle, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  lw::Tables& t = lw::T();
  // The simulated failure comes before any other check, so nothing is created or sent.
  if (++t.createCalls == t.failingCreateCall) return nullptr;
  const lw::WindowClass* cls = lw::FindClass(className);
  Window* parent = FromHandle(parentHandle);
  if (!cls || ((style & WS_CHILD) && !parent)) return nullptr;
  lw::ApplyDefaults(&x, &y, &cx, &cy);

  Window* w = lw::NewWindow();
  w->cls = cls;
  w->proc = cls->proc;
  // WS_VISIBLE is held back until creation completes, then applied by ShowWindow below.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  w->instance = instance;
  w->id = reinterpret_cast<LONG_PTR>(menu);
  lw::AttachToTree(w, parent);
  // The rectangle is in place before WM_GETMINMAXINFO, then set again with the size the limits
  // allow.
  w->rect = w->client = RECT{x, y, x + cx, y + cy};
  HWND h = w->handle;

  // A top-level window is asked for its size limits before anything else.
  lw::LimitToTrackingSize(w, &cx, &cy);
  // Any message handler may destroy the window, so each step first checks that the handle is still
  // live.
  if (!FromHandle(h)) return nullptr;
  w->rect = w->client = RECT{x, y, x + cx, y + cy};
  CREATESTRUCTA cs{param, instance,  menu,   parentHandle, cy, cx, y, x, static_cast<LONG>(style),
                   title, className, exStyle};
  // Refusing WM_NCCREATE frees the window with WM_NCDESTROY alone, without WM_DESTROY.
  if (!lw::Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (FromHandle(h)) lw::SendNcDestroyAndFree(w);
    return nullptr;
  }
  lw::RecalcClient(w);
  if (!w->IsChild()) lw::EnsureSurface(w);
  // Returning -1 from WM_CREATE takes the full DestroyWindow path, so WM_DESTROY is sent.
  if (lw::Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!(w = FromHandle(h))) return nullptr;
  lw::SendSizeAndMove(w);
  if ((w = FromHandle(h))) lw::SendParentNotify(w, WM_CREATE);
  if ((style & WS_VISIBLE) && FromHandle(h)) ShowWindow(h, SW_SHOW);
  return FromHandle(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = FromHandle(hwnd);
  // The flag stops a handler from destroying the same window again while this call runs; the
  // desktop is never destroyed.
  if (!w || w == lw::Desktop() || w->destroying) return FALSE;
  w->destroying = true;
  // Owned windows go first, as they cannot outlive their owner.
  for (HWND h : lw::HandlesOf(lw::OwnedWindows(w))) DestroyWindow(h);
  // A window that disappears midway is reported as destroyed.
  if (!(w = FromHandle(hwnd))) return TRUE;
  lw::SendParentNotify(w, WM_DESTROY);
  if (w->IsChild()) lw::ForgetWindow(w);
  if (!(w = FromHandle(hwnd))) return TRUE;
  if (w->Visible()) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  lw::ForgetWindow(FromHandle(hwnd));
  if (!(w = FromHandle(hwnd))) return TRUE;
  // WM_DESTROY goes parent first, then WM_NCDESTROY goes children first.
  lw::SendDestroy(w);
  if (!(w = FromHandle(hwnd))) return TRUE;
  // Read before freeing, as the window is gone afterwards and the backend is told only its handle.
  const bool topLevel = lw::IsTopLevel(w);
  lw::SendNcDestroyAndFree(w);
  if (topLevel) lw::CurrentBackend()->WindowDestroyed(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FromHandle(hwnd) != nullptr; }
