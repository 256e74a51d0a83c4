// What a window's parts that were moved off the screen get when they come
// back (platform/src/core/position.cpp): which windows are asked to paint,
// and where (`paint` lines, in each window's client coordinates), for a
// check box whose focus dots a click has hidden.
//
// clang-format off
// session drag-off-and-back: click check; shot clicked; press caption; move caption+0+450; shot off; move caption; shot back; release caption; shot released
// session drag-off-and-back-slowly: click check; press caption; move caption+0+150; move caption+0+300; move caption+0+450; move caption+0+300; move caption+0+150; move caption; release caption; shot back
// session drag-right-and-back: click check; press caption; move caption+400+0; move caption; release caption; shot back
// session drag-half-off-and-back: click check; press caption; move caption+0+366; shot off; move caption; release caption; shot back
// session drag-quarter-off-and-back: click check; press caption; move caption+0+372; move caption; release caption
// session drag-off-257: click check; press caption; move caption+0+367; move caption; release caption
// session drag-off-256: click check; press caption; move caption+0+368; move caption; release caption
// session drag-off-240: click check; press caption; move caption+0+384; move caption; release caption
// session drag-off-224: click check; press caption; move caption+0+400; move caption; release caption
// session drag-left-off: click check; press caption; move caption-400+0; move caption; release caption
// session drag-left-off-more: click check; press caption; move caption-500+0; move caption; release caption
// clang-format on
#include "probe.h"

namespace {

WNDPROC original = nullptr;

LRESULT CALLBACK SayPaint(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    RECT r;
    GetUpdateRect(window, &r, FALSE);
    probe::Say("paint %s (%ld,%ld)-(%ld,%ld)", probe::NameOf(window).c_str(), r.left, r.top,
               r.right, r.bottom);
  }
  return CallWindowProcA(original, window, msg, wp, lp);
}

}  // namespace

int main() {
  probe::Start();
  const probe::ProgramWindow w = probe::ShowProgramWindow();
  original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(w.check, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SayPaint)));
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
