// Menu mode: the loop the system menu runs in while a person works it with
// the keyboard or the mouse.
#pragma once

#include "core/state.h"

namespace lw {

// How the system menu was asked for, which decides what opens first and
// what an Escape closes.
enum class MenuStart {
  kKeys,       // Alt or F10 alone: menu mode, the menu not yet open
  kSpace,      // Alt+Space: menu mode, the menu open on its first item
  kCharacter,  // Alt with another character: that character, in menu mode
  kIcon,       // a press on the caption icon: menu mode, the menu open, nothing selected
  kContext,    // a right click on the caption or the icon: the menu alone, at the pointer
};

// Runs the system menu of a top-level window until it ends; the command it
// chooses is posted to the window as WM_SYSCOMMAND. `detail` is the
// character (kCharacter) or the point on the screen (kContext).
void RunSystemMenu(Window* top, MenuStart start, LPARAM detail);

}  // namespace lw
