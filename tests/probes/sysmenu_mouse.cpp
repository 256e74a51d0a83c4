// Clicks while the system menu is open, opened by a click on the caption
// icon (or from the keyboard): on its items, greyed or not, by each button,
// on the separator, on the caption, the icon, the client area, the other
// window and the desktop; and a press on the icon dragged onto an item. The
// loop closes the window on a plain Escape, as the program's does.
//
// clang-format off
// session item-move: click icon; click item1; key Escape
// session item-close: click icon; click item6
// session item-greyed: click icon; click item0; key Escape; key Escape
// session item-separator: click icon; click item5; key Escape; key Escape
// session item-right: click icon; click item6 3
// session item-middle: click icon; click item6 2; key Escape; key Escape
// session outside: click icon; click outside; key Escape
// session client: click icon; click client; key Escape
// session check: click icon; click check; key Escape
// session caption: click icon; click caption; key Escape
// session icon-again: click icon; click icon; key Escape
// session other: click icon; click other; key Escape
// session right-client: click icon; click client 3; key Escape; key Escape
// session right-caption: click icon; click caption 3; key Escape; key Escape
// session drag-to-close: press icon; move item6; release item6
// session drag-to-client: press icon; move client; release client; key Escape
// session hover-then-leave: click icon; move item6; move client; key Return
// session keyboard-then-click: key alt+space; click item6
// session keyboard-then-outside: key alt+space; click outside; key Escape
// session keyboard-then-check: key alt+space; click check; key Escape
// session keyboard-then-double-icon: key alt+space; dblclick icon
// session menu-mode-double-icon: key alt; dblclick icon
// session icon-then-double-icon: click icon; dblclick icon
// session icon-then-double-check: click icon; dblclick check; key Escape
// session icon-then-close: click icon; click close
// session keyboard-then-close: key alt+space; click close
// session keyboard-then-icon: key alt+space; click icon; key Escape; key Escape
// session keyboard-then-icon-drag-back: key alt+space; press icon; move icon+40+250; move icon; release icon; key Escape; key Escape
// session icon-then-icon-drag-back: click icon; press icon; move icon+40+250; move icon; release icon; key Escape; key Escape
// session keyboard-then-icon-twice: key alt+space; click icon; click icon; key Escape; key Escape
// session menu-mode-up-then-icon: key alt; key Up; click icon; key Escape; key Escape
// session icon-then-icon-release-client: click icon; press icon; move client; release client; key Escape; key Escape
// session icon-then-icon-release-item6: click icon; press icon; move item6; release item6
// session keyboard-then-icon-release-item6: key alt+space; press icon; move item6; release item6
// session keyboard-then-icon-release-client: key alt+space; press icon; move client; release client; key Escape; key Escape
// session icon-release-client-held: press icon; move client; release client; key Escape
// session menu-mode-close: key alt; click close
// session icon-near-bottom: press caption; move caption+0+560; release caption+0+560; click icon+0+560; key Escape; key Escape
// session keys-near-bottom: press caption; move caption+0+560; release caption+0+560; key alt+space; key Escape; key Escape
// clang-format on
#include "probe.h"

int main() {
  probe::Start();
  probe::ShowProgramWindow();
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
