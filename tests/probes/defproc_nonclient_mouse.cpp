// What the default window procedure does with the mouse on the frame of a
// window like the program's (fixed frame, caption, icon and close button,
// no minimise or maximise box): right clicks on the caption and the icon,
// double clicks on the icon, the caption and the close button, the close
// button pressed and dragged out and back, caption and border drags. The
// loop closes the window on a plain Escape, as the program's does.
//
// clang-format off
// session right-caption: click caption 3; shot menu; key Escape; key Escape
// session right-caption-close: click caption 3; click item6
// session right-caption-right-close: click caption 3; click item6 3
// session right-caption-middle-close: click caption 3; click item6 2; key Escape; key Escape
// session right-icon-middle-close: click icon 3; click item6 2; key Escape; key Escape
// session right-caption-move: click caption 3; click item1; move caption+40+30; click caption+40+30
// session right-caption-along: press caption 3; move caption+80+0; release caption+80+0 3; key Escape
// session right-client-to-caption: press client 3; move caption; release caption 3
// session right-caption-outside: click caption 3; click client 3; key Escape
// session right-caption-outside-left: click caption 3; click check; key Escape
// session right-caption-outside-left-twice: click caption 3; click check; click check; key Escape
// session right-caption-outside-left-then-client: click caption 3; click check; click client; key Escape
// session right-caption-double-check: click caption 3; dblclick check; key Escape
// session right-caption-then-close: click caption 3; click close
// session right-caption-then-double-icon: click caption 3; dblclick icon
// session right-caption-outside-middle: click caption 3; click client 2; key Escape; key Escape
// session right-caption-middle-caption: click caption 3; click caption+100+0 2; key Escape; key Escape
// session icon-outside-middle: click icon; click client 2; key Escape; key Escape
// session right-caption-outside-client: click caption 3; click client; key Escape
// session right-caption-greyed-then-corner: click caption 3; click item2; shot greyed; press caption; shot pressed; move caption+40+250; release caption+40+250; shot released; key Escape
// session right-caption-move-item-then-corner: click caption 3; move item1; press caption; shot pressed; release caption; shot released; key Escape
// session right-caption-move-item-then-move-corner: click caption 3; move item1; move caption; key Escape
// session right-caption-to-icon: press caption 3; move icon; release icon 3; key Escape
// session right-caption-near-edge: press caption; move caption+450+520; release caption+450+520; click caption+600+520 3; key Escape
// session right-caption-keys: click caption 3; key Down; key Down; key Left; key Right; key m
// session right-caption-letter: click caption 3; key c
// session right-caption-alt: click caption 3; key alt; key Escape
// session right-caption-icon: click caption 3; click icon; key Escape; key Escape
// session right-icon: click icon 3; key Escape
// session right-client: click client 3; key Escape
// session right-caption-drag: press caption 3; move caption+60+40; release caption+60+40 3; key Escape
// session right-caption-twice: click caption 3; click caption+80+0 3; key Escape; key Escape
// session middle-icon: click icon 2; key Escape
// session click-icon: shot before; click icon; shot menu; key Escape
// session double-icon: dblclick icon
// session double-icon-right: dblclick icon 3; key Escape
// session double-caption: dblclick caption; key Escape
// session double-close: dblclick close
// session close-out-and-back: press close; move close+0+40; shot out; move close; shot back; release close
// session close-out: press close; move close+0+40; release close+0+40; key Escape
// session caption-drag: press caption; move caption+40+30; release caption+40+30; key Escape
// session caption-drag-escape: press caption; move caption+40+30; key Escape; release caption+40+30
// session border-drag: press border; move border-30+0; release border-30+0
// session bottom-drag: press bottom; move bottom+0+30; release bottom+0+30
// clang-format on
#include "probe.h"

int main() {
  probe::Start();
  probe::ShowProgramWindow();
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
