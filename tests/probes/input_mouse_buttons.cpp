// The mouse buttons on a window like the program's main window (its class
// has CS_DBLCLKS) and on "other", a window of another thread whose class
// has not: which messages each button sends to the client area and to the
// frame, when two presses make a double click (time, distance, a third
// press), and which presses activate a window.
//
// clang-format off
// session right-client: click client 3
// session middle-client: click client 2
// session right-check: click check 3
// session right-check-focus: click button; click check 3
// session middle-check-focus: click button; click check 2
// session double-right-check-focus: click button; dblclick check 3
// session right-border: click border 3
// session middle-caption: click caption 2; key Escape
// session right-close: click close 3
// session double-client: dblclick client
// session double-right-client: dblclick client 3
// session double-middle-client: dblclick client 2
// session double-other: dblclick other
// session triple-client: clicks 1 client client client
// session double-near: clicks 1 client client+1+1
// session double-near-back: clicks 1 client client-1-1
// session double-two-apart: clicks 1 client client+2+0
// session double-two-apart-up: clicks 1 client client+0-2
// session double-apart: clicks 1 client client+3+0
// session double-apart-down: clicks 1 client client+0+3
// session double-slow: clicks 1 client wait:300 client
// session double-slower: clicks 1 client wait:400 client
// session double-slowest: clicks 1 client wait:450 client
// session double-too-slow: clicks 1 client wait:600 client
// session double-left-then-right: clicks 1 client; clicks 3 client
// session double-across-windows: clicks 1 other client
// session double-border: dblclick border
// session double-bottom: dblclick bottom
// session right-inactive: click other; click client 3
// session middle-inactive: click other; click client 2
// session alt-held-click: keydown alt; click client; keyup alt; key Escape
// session alt-held-shift: keydown alt; key shift; keyup alt; key Escape
// session alt-held-right-click: keydown alt; click client 3; keyup alt; key Escape
// session right-caption-inactive: click other; click caption 3; key Escape
// session double-frame-then-client: clicks 1 border+1+0 border+2+0
// session double-client-then-frame: clicks 1 border+2+0 border+1+0
// session click-caption-rows: click caption+0+9; click caption+0+10; click caption+0+11
// clang-format on
#include "probe.h"

int main() {
  probe::Start();
  probe::ShowProgramWindow();
  probe::Say("fact double-click time %u ms, rectangle %d x %d", GetDoubleClickTime(),
             GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  probe::Say("ready");
  return probe::RunLoop();
}
