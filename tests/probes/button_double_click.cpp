// What the button class does with double clicks and drags: its class has
// CS_DBLCLKS, so a second click in time arrives as WM_LBUTTONDBLCLK. While
// its press lasts it holds the mouse: other presses go to it too. The shots
// show a check box's focus rectangle drawn over again (so away) with every
// change of its pushed look.
//
// clang-format off
// session double-check: dblclick check
// session triple-check: clicks 1 check check check
// session double-check-right: dblclick check 3
// session double-button: dblclick button
// session check-out-and-back: press check; move check+200+0; move check; release check
// session check-out: press check; move check+200+0; release check+200+0
// session check-held-right-click: press check; click client 3; click button 2; release button
// session check-out-and-back-shots: shot before; press check; shot pressed; move check+0+40; shot out; move check; shot back; release check; shot after
// session check-moves-inside: shot before; press check; shot pressed; move check+2+0; shot moved; move check+4+0; shot moved-again; release check+4+0; shot after
// session check-drag-out-after-menu-alone: click caption 3; press check; move check+40+250; release check+40+250; click client
// session check-press-after-menu-mode: key alt; press check; release check
// session check-press-after-menu: click icon; press check; release check
// session check-press-after-menu-on-it: click icon; move item3; press check; release check
// session check-press-after-menu-mode-moved: key alt; press check; move check+5+0; move check+9+0; release check+9+0
// session check-press-after-menu-alone-moved: click caption 3; press check; move check+5+0; release check+5+0
// session focus-by-click-after-menu-alone: click icon 3; click button
// session focus-dots-then-menu-alone-move: press check; move check+0+40; move check; release check; shot before; click icon 3; shot menu; key m; shot moving; key Escape; shot after
// clang-format on
#include "probe.h"

int main() {
  probe::Start();
  probe::ShowProgramWindow();
  probe::Say("ready");
  return probe::RunLoop();
}
