// The move loop of a window like the program's (platform/src/core/modal.cpp,
// TrackMove): started by a caption drag, by the system menu's Move item
// clicked or chosen by key, and then worked by the mouse and the keys.
// Where the pointer is at each step, and where the window goes, are
// printed as the window hears of them (`cursor` lines).
//
// clang-format off
// session caption-drag: press caption; move caption+40+30; move caption+80+50; release caption+80+50
// session menu-move-mouse: click icon; click item1; move caption+40+30; move caption+80+50; click caption+80+50
// session menu-move-far: click icon; click item1; move outside; click outside; key Escape
// session menu-move-escape: click icon; click item1; move caption+40+30; key Escape
// session menu-move-return: click icon; click item1; move caption+40+30; key Return
// session menu-move-right: click icon; click item1; move caption+40+30; click caption+40+30 3; key Escape
// session menu-move-middle: click icon; click item1; move caption+40+30; click caption+40+30 2; key Escape
// session menu-move-keys: click icon; click item1; key Left; key Down; move caption+40+30; click caption+40+30
// session menu-move-keys-only: click icon; click item1; key Left; key Left; key Down; key Return
// session menu-move-press-drag: click icon; click item1; press caption+10+10; move caption+60+40; release caption+60+40
// session key-move-mouse: key alt+space; key m; move caption+40+30; click caption+40+30
// session key-move-right-arrow-then-mouse: key alt+space; key m; key Right; move caption+40+30; click caption+40+30
// session right-menu-move-mouse: click caption 3; click item1; move caption+40+30; click caption+40+30
// session menu-move-release-only: click icon; press item1; release item1; move caption+40+30; click caption+40+30
// session menu-move-alt: click icon; click item1; key alt; move caption+40+30; key Escape
// session menu-move-double: click icon; click item1; move caption+40+30; dblclick caption+40+30; key Escape
// session menu-move-other-keys: click icon; click item1; key space; key Tab; key a; key Home; key F10; key alt+F4; key Escape
// session menu-move-modified-arrows: click icon; click item1; key shift+Left; key ctrl+Left; key alt+Left; key ctrl+alt+Down; key Escape
// session caption-drag-keys: press caption; move caption+40+30; key Left; key space; key Return; move caption+80+30; release caption+80+30
// session alt-caption-drag-off: key alt; press caption; move caption+40+30; move caption+600+30; release caption+600+30; key Escape
// session menu-move-alt-then-mouse: click icon; click item1; key alt; key Escape; move caption+40+30; click caption+40+30; key Return
// session menu-move-alt-letter: click icon; click item1; key alt+m; key alt+space; key Escape; key Escape
// session box-menu-move: click button; click boxcaption 3; click item1; key Left; key Escape; key Return
// session caption-press-alt-press-again: press caption; key alt; press caption+26+0; move caption+200+0; move caption+26+0; release caption+26+0; press check; release check
// session caption-press-alt-double-click: press caption; key alt; dblclick check; press button; release button
// session menu-move-held-alt-c: key alt+space; click item1; press client; key alt+c; dblclick check; click caption+0+400
// session menu-move-alt-press-check: click caption 3; click item1; key alt; press check; move check+200+0; release check+200+0; move check+0+60
// session right-menu-move-alt-alt-double-border: click icon 3; click item1; key alt; key alt; dblclick border; move caption+40+30; key Return; move caption+80+30
// clang-format on
#include "probe.h"

namespace {

void SayCursor(HWND window, UINT msg) {
  if (msg != WM_ENTERSIZEMOVE && msg != WM_EXITSIZEMOVE && msg != WM_WINDOWPOSCHANGED &&
      msg != WM_SYSCOMMAND)
    return;
  POINT cursor;
  GetCursorPos(&cursor);
  RECT r;
  GetWindowRect(window, &r);
  probe::Say("cursor (%ld,%ld) window (%ld,%ld)-(%ld,%ld)", cursor.x, cursor.y, r.left, r.top,
             r.right, r.bottom);
}

LRESULT CALLBACK MainProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  probe::Logged logged(window, msg, wp, lp);
  SayCursor(window, msg);
  if (msg == WM_COMMAND && LOWORD(wp) == 150 && HIWORD(wp) == BN_CLICKED)
    MessageBoxA(nullptr, "text", "box", MB_OK | MB_TASKMODAL);
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, msg, wp, lp);
}

// The message box's moves too, and its points once it is there.
LRESULT CALLBACK WatchBox(int code, WPARAM wp, LPARAM lp) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
  char cls[16] = {};
  if (code == HC_ACTION && m && GetClassNameA(m->hwnd, cls, sizeof cls) &&
      std::string(cls) == "#32770") {
    SayCursor(m->hwnd, m->message);
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(m->lParam);
    if (m->message == WM_WINDOWPOSCHANGED && (pos->flags & SWP_SHOWWINDOW))
      probe::AnnounceFrame(m->hwnd, "box");
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

int main() {
  probe::Start();
  SetWindowsHookExA(WH_CALLWNDPROC, WatchBox, nullptr, GetCurrentThreadId());
  probe::ShowProgramWindow(MainProc);
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
