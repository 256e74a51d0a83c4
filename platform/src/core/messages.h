// The thread's message queue.
#pragma once

#include "lw/windows.h"

namespace lw {

// Posts a message with the current cursor position and the latest input's
// time.
void PostToQueue(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Puts a message taken from the queue back in front of it, as if it had
// only been looked at: a menu that ends on a click leaves the click to
// whatever comes next.
void ReturnToQueue(const MSG& m);
void ResetQueue();

}  // namespace lw
