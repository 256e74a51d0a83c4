// Where input enters the window manager. Backends call these on the app
// thread (the headless backend from WaitForInput, on behalf of the driver).
// Each acts as the platform would: hit-testing, activation, capture and
// focus decide which window hears of it, and the messages are queued.
#pragma once

#include "lw/windows.h"

namespace lw::input {

// `time` is when the input happened, in milliseconds on any steady clock:
// two presses make a double click by it.
void MouseMove(int x, int y, DWORD time);
// `button` is VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
void MouseButton(int x, int y, UINT button, bool down, DWORD time);
// A button went up where the display told no window of the program: off
// them, with nothing holding the pointer. It is up again; nobody hears.
void ButtonUpUnseen(UINT button);
void Key(UINT vk, bool down, DWORD time);
// The time of the latest input: the time of the messages it posts.
DWORD Now();
// A capture that grabs the pointer began or ended (core/focus.h).
void GrabPointer(bool grab);
// Puts the pointer somewhere else, as SetCursorPos does.
void WarpCursor(POINT screen);
// Tells whoever hears of the pointer where it is, ahead of anything queued,
// as the platform does once a menu that took the pointer's moves has ended
// (core/menu_mode.cpp).
void PostPointerMoveFirst();

// Another program takes the activation away, or the desktop gives it back
// to a window (a click on its taskbar button).
void ActivateOtherProgram();
void ReturnTo(HWND hwnd);
// The desktop asks a top-level window to close, as its close button would.
void CloseRequest(HWND top);
// The user logs off: WM_QUERYENDSESSION, then WM_ENDSESSION; when everybody
// agreed the program is ended.
void LogOff();

void ResetInput();

}  // namespace lw::input
