// What DefWindowProcA does with WM_CANCELMODE (platform/src/core/defproc.cpp),
// which the platform sends the main window as a message box opens: whose
// capture it releases, the window's own or a child's too; and whether
// EnableWindow sends it to a window it disables (platform/src/core/windows.cpp).
#include "probe.h"

namespace {

HWND Capture(HWND window, HWND captured) {
  SetCapture(captured);
  SendMessageA(window, WM_CANCELMODE, 0, 0);
  return GetCapture();
}

}  // namespace

int main() {
  const probe::ProgramWindow w = probe::ShowProgramWindow();
  probe::Say("the window's own capture, then: %s", probe::NameOf(Capture(w.main, w.main)).c_str());
  probe::Say("a child's capture, then: %s", probe::NameOf(Capture(w.main, w.check)).c_str());
  probe::Say("the window's capture, sent to a child: %s",
             probe::NameOf(Capture(w.check, w.main)).c_str());
  SetCapture(w.main);
  EnableWindow(w.main, FALSE);
  probe::Say("disabled holding the capture, then: %s", probe::NameOf(GetCapture()).c_str());
  EnableWindow(w.main, TRUE);
  EnableWindow(w.check, FALSE);
  probe::Say("a child disabled");
  return 0;
}
