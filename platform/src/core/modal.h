// The modal tracking loops of the non-client area: dragging the caption,
// pressing the close button or the right button, and the system menu's
// (core/menu_mode.h). Each runs its own message loop, which waits for input
// through the backend like any other.
#pragma once

#include "core/state.h"

namespace lw {

// Keyboard and mouse messages, which tracking loops consume themselves.
bool IsInputMessage(UINT msg);
// A mouse button's messages, on the client area and on the frame alike: it
// went down (a double click is a press too) or up; the left button's.
bool IsButtonPress(UINT msg);
bool IsButtonRelease(UINT msg);
bool IsDoubleClick(UINT msg);
bool IsLeftButton(UINT msg);
bool IsRightButton(UINT msg);
// What a tracking loop does with a WM_QUIT. The system menu's loop drops it
// and stays open (tests/probes/sysmenu_keyboard_menu_mode.cpp,
// quit-in-the-menu).
enum class OnQuit { kEndAndPostAgain, kDrop };
// The next message for a tracking loop that holds the capture in `tracked`;
// other messages are dispatched on the way. False when the loop must end: a
// WM_QUIT (unless dropped), or the window or its capture gone.
bool NextTrackingMessage(MSG* m, HWND tracked, OnQuit onQuit = OnQuit::kEndAndPostAgain);

// SC_MOVE, from a press on the caption or not (the menu's Move, the keys).
void TrackMove(Window* top, bool fromCaption);
// How many move loops have started since the program did, and how many run
// now (one may run inside another): tests ask whether a window may move.
struct MoveLoops {
  unsigned started = 0;
  int running = 0;
};
MoveLoops MoveLoopsSoFar();
void ResetMoveLoops();
// The left button went down on the close button.
void TrackCloseButton(Window* top);
// The right button went down on the caption or the icon: its release there
// asks the window for its context menu (WM_CONTEXTMENU), a release anywhere
// else nothing (tests/probes/defproc_nonclient_mouse.cpp).
void TrackRightButton(Window* top);

}  // namespace lw
