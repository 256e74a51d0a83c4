// The window of a message box: its classes, layout and painting. The modal
// part of MessageBoxA lives in message_box.cpp.
#pragma once

#include <vector>

#include "lw/windows.h"

namespace lw {

// Shared between MessageBoxA and the box's window procedure, which ends the
// box by setting `done` and `result`.
struct MessageBoxState {
  bool done = false;
  int result = 0;
  int escapeAnswer = 0;  // what Escape and the close button answer; 0: nothing
  UINT icon = 0;         // the MB_ICON* bits: every icon gets its room, the error sign is drawn
  POINT iconAt{};        // the icon's top-left corner in client coordinates
  std::vector<HWND> buttons;     // left to right
  HWND defaultButton = nullptr;  // focused when the box is shown
};

// Creates the box hidden, laid out around its text and buttons and centred
// on the screen, with the default button focused once it is shown. Null on
// failure.
HWND CreateMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type,
                            MessageBoxState* state);

// The classic error sign: a red disc with a white cross.
constexpr int kErrorIconSize = 32;
void DrawErrorIcon(HDC dc, int left, int top);

}  // namespace lw
