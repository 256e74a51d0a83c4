// Setting the window manager up for a session and clearing it afterwards.
#pragma once

namespace lw {

// Forgets every window, class, message, icon and setting: the state of a
// freshly started process.
void ResetCore();
// The program has ended: its windows, classes, messages, icons and the focus
// go without a word to it, as the platform takes them from an ended process.
void ForgetEndedProgram();

}  // namespace lw
