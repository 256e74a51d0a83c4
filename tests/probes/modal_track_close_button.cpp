// The close button's tracking (platform/src/core/modal.cpp,
// TrackCloseButton) on a window like the program's, with a child that
// paints itself where the program has its banner, under the system menu:
// a press on the button dragged out and released, with and without the
// menu open before it, and what is painted when (`paint` lines).
//
// clang-format off
// session close-out: press close; move close+0+250; release close+0+250; shot after
// session menu-close-out: key alt+space; press close; move close+0+250; release close+0+250; shot after; move client; shot moved; click client; shot clicked
// session menu-close-back: key alt+space; press close; move close+0+250; move close; release close
// session menu-close-click: key alt+space; click close
// session menu-close-out-inside: key alt+space; press close; move close+0+100; release close+0+100; shot after; key Escape
// session icon-close-out: click icon; press close; move close+0+250; release close+0+250; shot after; key Escape
// session menu-close-off-keys: key alt+space; press close; move close+100+0; release close+100+0; shot after; key Tab; key space; key alt; shot keys; click client; shot clicked
// session close-off-keys: press close; move close+100+0; release close+100+0; key Tab; key Escape
// clang-format on
#include "probe.h"

namespace {

LRESULT CALLBACK BannerProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(window, msg, wp, lp);
  probe::Say("paint banner");
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
  FillRect(dc, &ps.rcPaint, green);
  DeleteObject(green);
  EndPaint(window, &ps);
  return 0;
}

void MakeBanner(HWND main) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = BannerProc;
  wc.lpszClassName = "ProbeBanner";
  RegisterClassA(&wc);
  CreateWindowExA(0, "ProbeBanner", "", WS_CHILD | WS_VISIBLE, 0, 0, 500, 200, main, nullptr,
                  nullptr, nullptr);
}

}  // namespace

int main() {
  probe::Start();
  const probe::ProgramWindow window = probe::ShowProgramWindow();
  MakeBanner(window.main);
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
