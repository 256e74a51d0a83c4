// The message box's own habits, opened as the program opens it (no owner,
// MB_OK | MB_TASKMODAL) from a click on the push button: keyboard menu mode
// and its system menu, right clicks on its caption, and clicks on the main
// window that the box has disabled. Its points are announced once it is
// there, as boxcaption, boxclose, boxicon (if it has one) and boxclient.
//
// clang-format off
// session alt-escape: click button; key alt; key Escape; key Escape
// session f10-escape: click button; key F10; key Escape; key Escape
// session alt-down: click button; key alt; key Down; key Escape; key Escape; key Escape
// session alt-letter: click button; key alt; key c; key Escape; key Escape
// session alt-space-escapes: click button; key alt+space; key Escape; key Escape; key Escape
// session alt-space-close: click button; key alt+space; key c
// session alt-space-move: click button; key alt+space; key m; key Escape; key Escape
// session right-caption: click button; click boxcaption 3; key Escape; key Escape
// session right-caption-close: click button; click boxcaption 3; click item1
// session return: click button; key Return
// session alt-f4: click button; key alt+F4
// session space: click button; key space
// session quit: click button; quit
// session alt-click-main: click button; key alt; click client; key Escape; key Escape
// session alt-click-box: click button; key alt; click boxclient; key Escape
// session double-caption: click button; dblclick boxcaption; key Escape
// session right-ok: click button; click boxclient 3; key Escape
// session click-main: click button; click client; key Escape
// session right-main: click button; click client 3; key Escape
// session right-main-caption: click button; click caption 3; key Escape; key Escape
// session double-main-icon: click button; dblclick icon; key Escape
// session double-button: dblclick button; key Escape
// session close-button: click button; click boxclose
// clang-format on
#include "probe.h"

namespace {

LRESULT CALLBACK MainProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  probe::Logged logged(window, msg, wp, lp);
  if (msg == WM_COMMAND && LOWORD(wp) == 150 && HIWORD(wp) == BN_CLICKED) {
    const int answer = MessageBoxA(nullptr, "text", "box", MB_OK | MB_TASKMODAL);
    probe::Say("MessageBoxA answered %d", answer);
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, msg, wp, lp);
}

LRESULT CALLBACK AnnounceBox(int code, WPARAM wp, LPARAM lp) {
  HWND window = reinterpret_cast<HWND>(wp);
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (code == HCBT_ACTIVATE && std::string(cls) == "#32770") {
    probe::Name(window, "box");
    probe::TheWatched().tops.push_back(window);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

int main() {
  probe::Start();
  SetWindowsHookExA(WH_CBT, AnnounceBox, nullptr, GetCurrentThreadId());
  probe::ShowProgramWindow(MainProc);
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
