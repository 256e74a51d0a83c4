/*
 * Sends each text-bearing window call either to a table of wide functions or straight to the ANSI
 * API, following the one choice that Wide() makes for the whole process. Each function asks
 * Wide(): with a table, it passes its arguments unchanged to the matching entry, and without one
 * it calls the A form itself. Registration, creation, subclassing, reading the procedure and
 * default handling all follow that same choice, so a window's procedure is set and read in the
 * form the window was created with.
 */
#include "ui/text_boundary.h"

#include <string>

#include "ui/text/text_functions.h"

namespace ui {
namespace {

// The wide forms where the texts must be converted and the platform has
// them; nullptr where they go to the ANSI functions as they are. Chosen
// once: the code page does not change while the program runs.
const TextFunctions* Wide() {
  // A function-local static is initialised once, on the first call and without races; every later
  // call returns the same pointer without asking GetACP again.
  static const TextFunctions* const wide = GetACP() != kGbkCodePage ? WideTextFunctions() : nullptr;
  return wide;
}

}  // namespace

ATOM RegisterWindowClass(const WNDCLASSA& window_class) {
  if (const TextFunctions* wide = Wide()) return wide->register_class(window_class);
  return RegisterClassA(&window_class);
}

HWND CreateWindowWithText(DWORD ex_style, const char* class_name, const char* gbk_text, DWORD style,
                          int left, int top, int width, int height, HWND parent, int id,
                          void* create_param) {
  // For a child window, the menu argument carries its identifier. Going through INT_PTR widens it
  // to pointer size, so id 5 becomes the handle value 5.
  const HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  if (const TextFunctions* wide = Wide()) {
    return wide->create_window(ex_style, class_name, gbk_text, style, left, top, width, height,
                               parent, menu, create_param);
  }
  return CreateWindowExA(ex_style, class_name, gbk_text, style, left, top, width, height, parent,
                         menu, GetModuleHandleA(nullptr), create_param);
}

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (const TextFunctions* wide = Wide()) {
    return wide->default_window_proc(window, message, wparam, lparam);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

WNDPROC SubclassWindow(HWND window, WNDPROC procedure) {
  const LONG_PTR new_procedure = reinterpret_cast<LONG_PTR>(procedure);
  const TextFunctions* wide = Wide();
  return reinterpret_cast<WNDPROC>(wide ? wide->set_window_proc(window, new_procedure)
                                        : SetWindowLongPtrA(window, GWLP_WNDPROC, new_procedure));
}

// The form must match creation, because the ANSI form read on a Unicode window can give a thunk
// rather than the procedure. FromHandle compares this result with WindowObject::Procedure, so a
// mismatch would hide every object.
WNDPROC WindowProcedure(HWND window) {
  const TextFunctions* wide = Wide();
  return reinterpret_cast<WNDPROC>(wide ? wide->get_window_proc(window)
                                        : GetWindowLongPtrA(window, GWLP_WNDPROC));
}

LRESULT CallPreviousWindowProc(WNDPROC previous, HWND window, UINT message, WPARAM wparam,
                               LPARAM lparam) {
  if (const TextFunctions* wide = Wide()) {
    return wide->call_window_proc(previous, window, message, wparam, lparam);
  }
  return CallWindowProcA(previous, window, message, wparam, lparam);
}

int DrawWindowText(HWND window, HDC dc, RECT* rect, UINT format) {
  if (const TextFunctions* wide = Wide()) return wide->draw_window_text(window, dc, rect, format);
  // The buffer is sized one past the reported length to hold the terminating null. DrawTextA gets
  // the count GetWindowTextA actually copied. For "OK" the buffer holds 3 bytes and the count is
  // 2; for an empty text the count is 0 and nothing is drawn.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  const int length = GetWindowTextA(window, &text[0], static_cast<int>(text.size()));
  return DrawTextA(dc, text.c_str(), length, rect, format);
}

int ShowMessageBox(HWND owner, const char* gbk_text, const char* gbk_caption, UINT style) {
  if (const TextFunctions* wide = Wide()) {
    return wide->message_box(owner, gbk_text, gbk_caption, style);
  }
  return MessageBoxA(owner, gbk_text, gbk_caption, style);
}

}  // namespace ui
