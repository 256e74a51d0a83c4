// Keyboard menu mode on a window like the program's main window: Alt alone
// or F10, then each key and click a person may press, and Alt+Space with
// one, two and three Escapes. The loop closes the window on a plain Escape,
// as the program's key handling does. "other" is a window of another
// thread, as another program's would be.
//
// clang-format off
// session alt-escape: shot before; key alt; shot menu-mode; key Escape; key Escape
// session f10-escape: key F10; key Escape
// session f10-f10: key F10; key F10
// session alt-alt: key alt; key alt
// session alt-f10: key alt; key F10
// session alt-f10-held: key alt+F10; key Down; key Escape; key Escape
// session alt-f10-held-ctrl-down: key alt+F10; key ctrl+Down; key Escape; key Escape
// session f10-ctrl-down: key F10; key ctrl+Down; key Escape; key Escape
// session shift-f10: key shift+F10; key Down; key Escape; key Escape
// session f10-alt: key F10; key alt
// session alt-down: key alt; key Down; shot menu-open; key Escape; key Escape
// session alt-up: key alt; key Up; key Escape; key Escape
// session alt-left: key alt; key Left; key Escape
// session alt-right: key alt; key Right; key Escape
// session alt-return: key alt; key Return; key Escape; key Escape
// session alt-space: key alt; key space; key Escape; key Escape
// session alt-tab: key Tab; key alt; key Tab; key Escape
// session alt-letters: key alt; key m; key Escape
// session alt-ctrl-m: key alt; key ctrl+m; key Escape; key Escape
// session alt-ctrl-space: key alt; key ctrl+space; key Escape; key Escape
// session space-kinds-alt-shift-ctrl-space: key alt; key shift+ctrl+space; key Escape; key Escape
// session space-kinds-alt-shift-space: key alt; key shift+space; key Escape; key Escape
// session space-kinds-menu-shift-ctrl-space: key alt+space; key Down; key shift+ctrl+space; key Escape; key Escape
// session alt-space-ctrl-m: key alt+space; key Down; key ctrl+m; key Escape
// session alt-close-key: key alt; key c
// session alt-other-letter: key alt; key q; key Escape
// session alt-digit: key alt; key 1; key Escape
// session alt-shift-letter: key alt; key shift+m; key Escape
// session alt-click-client: key alt; click client; key Escape
// session alt-click-check: key alt; click check; key Escape
// session alt-drag-out-check: key alt; press check; move check+0+250; release check+0+250; shot after; move client; click client; click check; key Escape
// session alt-drag-back-check: key alt; press check; move check+0+250; move check; release check; key Escape
// session menu-drag-out-check: click icon; press check; move check+0+250; release check+0+250; move check; click check; key Escape
// session alt-click-caption: key alt; click caption; key Escape
// session alt-click-icon: key alt; click icon; key Escape; key Escape
// session alt-click-other: key alt; click other; click caption; key Escape
// session alt-click-outside: key alt; click outside; key Escape
// session alt-rightclick-client: key alt; click client 3; key Escape
// session alt-space-escapes: key alt+space; key Escape; shot after-one-escape; key Escape; key Escape
// session alt-space-letter: key alt+space; key m; key Escape
// session alt-space-close: key alt+space; key c
// session alt-space-down-return: key alt+space; key Down; key Return; key Escape
// session alt-space-left-right: key alt+space; key Left; key Right; key Escape; key Escape
// session alt-space-alt: key alt+space; key alt; key Escape
// session alt-space-click-menu-close: key alt+space; click popup+40+125
// session held-alt-letter: key alt+m; key Escape
// session held-alt-return: key alt+Return; key Escape
// session held-alt-backspace: key alt+BackSpace; key Escape
// session quit-in-the-menu: key alt+space; quit; key Escape; key Escape
// session alt-space-downs: key alt+space; key Down; key Down; key Down; key Down; key Down; key Down; key Up; key Home; key End; key Escape; key Escape
// session alt-space-f10: key alt+space; key F10; key Escape
// session alt-space-greyed-key: key alt+space; key x; key r; key Escape; key Escape
// session alt-space-return-greyed: key alt+space; key Return; key Escape; key Escape
// session alt-space-hover: key alt+space; move item6; move outside; key Escape; key Escape
// session f10-down-wait: key F10; key Down; wait 1500; key Escape; key Escape
// session icon-ctrl-alt-space: click icon; key ctrl+alt+space; key Escape; key Escape
// session alt-space-ctrl-alt-space: key alt+space; key ctrl+alt+space; key Escape; key Escape
// session alt-ctrl-alt-space: key alt; key ctrl+alt+space; key Escape; key Escape
// session alt-space-ctrl-space: key alt+space; key ctrl+space; key Escape; key Escape
// session enter-kinds-alt-ctrl-return: key alt; key ctrl+Return; key Escape
// session enter-kinds-alt-shift-return: key alt; key shift+Return; key Escape; key Escape
// session enter-kinds-open-ctrl-return: key alt+space; key Down; key ctrl+Return; key Escape; key Escape
// session enter-kinds-alt-ctrl-j: key alt; key ctrl+j; key Escape
// session opens-under-a-resting-pointer: move icon+75+50; key alt; key Down; shot open; key Escape; key Escape
// clang-format on
#include "probe.h"

int main() {
  probe::Start();
  probe::ShowProgramWindow();
  probe::Say("ready");
  return probe::RunLoop(probe::CloseOnEscape);
}
