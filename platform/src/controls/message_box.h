// The window of a message box: its classes, layout and painting. The modal
// part of MessageBoxA lives in message_box.cpp.
#pragma once

#include <vector>

#include "lw/windows.h"

namespace lw {

// Shared between MessageBoxA and the box's window procedure, which ends the
// box by setting `done`.
struct MessageBoxState {
  bool done = false;
  int result = IDOK;          // the button that closed the box
  UINT icon = 0;              // the MB_ICON* bits
  POINT iconAt{};             // the icon's top-left corner in client coordinates
  std::vector<HWND> buttons;  // left to right; the first is the default
};

// The button a box answers to Escape and to its close button: Cancel if it
// has one, OK for a box with OK alone, and none (0) for the others.
int CancelAnswer(const MessageBoxState& state);

// Creates the box hidden, with the buttons the type asks for and room for its
// icon, laid out around its text and centred on the screen. Null on failure.
HWND CreateMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type,
                            MessageBoxState* state);

// The classic error sign: a red disc with a white cross.
constexpr int kErrorIconSize = 32;
void DrawErrorIcon(HDC dc, int left, int top);

}  // namespace lw
