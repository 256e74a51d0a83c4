// Asks the platform which key messages a chord makes (platform/src/core/
// input.cpp, Key): a window with a focused check box gets real key input
// through SendInput, and the probe prints, for each chord, the key and
// character messages the check box got (with the context bit, Alt, of each
// key message), the system commands the window got, whether the check box
// toggled and whether the window was asked to close:
//
//   Ctrl+Alt+Space: KEYDOWN(11,alt0) KEYDOWN(12,alt1) KEYDOWN(20,alt1) | toggled 1 closes 0
//
// and then what GetKeyState says of Shift while held and once let go, for
// two presses in turn (the layer's low bit flips with each press):
//
//   Shift, press N: held STATE, let go STATE
//
// It sends its own input and only prints, so tests/probes/run.sh runs it
// once.
#include <windows.h>

#include <cstdio>
#include <string>

#include "send_key.h"

namespace {

std::string seen;
int closes = 0;
WNDPROC button_procedure = nullptr;

void Note(const char* what, WPARAM wparam, const char* extra = "") {
  char text[64];
  std::snprintf(text, sizeof text, " %s(%02x%s)", what, static_cast<unsigned>(wparam), extra);
  seen += text;
}

LRESULT CALLBACK CheckBox(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const char* alt = (lparam >> 29) & 1 ? ",alt1" : ",alt0";
  if (wparam != VK_SHIFT && wparam != VK_ESCAPE) {
    if (message == WM_KEYDOWN) Note("KEYDOWN", wparam, alt);
    if (message == WM_SYSKEYDOWN) Note("SYSKEYDOWN", wparam, alt);
    if (message == WM_CHAR) Note("CHAR", wparam);
    if (message == WM_SYSCHAR) Note("SYSCHAR", wparam);
  }
  return CallWindowProcA(button_procedure, window, message, wparam, lparam);
}

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    ++closes;
    return 0;
  }
  if (message == WM_SYSCOMMAND) {
    Note("SYSCOMMAND", wparam & 0xFFF0);
    if ((wparam & 0xFFF0) == SC_KEYMENU) return 0;  // no menu to wait in
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Handles what has come for 300 ms: wine delivers input through the X
// server's queue.
void Settle() {
  const DWORD end = GetTickCount() + 300;
  MSG msg;
  while (GetTickCount() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

struct KeyChord {
  const char* name;
  WORD held[3];
  WORD key;
};

constexpr KeyChord kChords[] = {
    {"Space", {}, VK_SPACE},
    {"Shift+Space", {VK_SHIFT}, VK_SPACE},
    {"Ctrl+Space", {VK_CONTROL}, VK_SPACE},
    {"Ctrl+Shift+Space", {VK_CONTROL, VK_SHIFT}, VK_SPACE},
    {"Ctrl+Alt+Space", {VK_CONTROL, VK_MENU}, VK_SPACE},
    {"Ctrl+Shift+Alt+Space", {VK_CONTROL, VK_SHIFT, VK_MENU}, VK_SPACE},
    {"Alt+Space", {VK_MENU}, VK_SPACE},
    {"Alt+F4", {VK_MENU}, VK_F4},
    {"Shift+Alt+F4", {VK_SHIFT, VK_MENU}, VK_F4},
    {"Ctrl+Alt+F4", {VK_CONTROL, VK_MENU}, VK_F4},
    {"Ctrl+Alt+C", {VK_CONTROL, VK_MENU}, 'C'},
    {"Ctrl+F10", {VK_CONTROL}, VK_F10},
    {"Alt, then Ctrl", {VK_MENU}, VK_CONTROL},
};

}  // namespace

int main() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = Window;
  window_class.lpszClassName = "input_key";
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  RegisterClassA(&window_class);
  const HWND window =
      CreateWindowExA(0, "input_key", "input_key", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100,
                      100, 300, 200, nullptr, nullptr, nullptr, nullptr);
  const HWND check_box =
      CreateWindowExA(0, "BUTTON", "check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 100,
                      24, window, reinterpret_cast<HMENU>(1), nullptr, nullptr);
  button_procedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(check_box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CheckBox)));
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  for (const KeyChord& chord : kChords) {
    SetFocus(check_box);
    Settle();
    seen.clear();
    closes = 0;
    const LRESULT before = SendMessageA(check_box, BM_GETCHECK, 0, 0);
    for (WORD held : chord.held) {
      if (held) probe::SendKey(held, false);
    }
    probe::SendKey(chord.key, false);
    probe::SendKey(chord.key, true);
    for (int i = 2; i >= 0; --i) {
      if (chord.held[i]) probe::SendKey(chord.held[i], true);
    }
    probe::SendKey(VK_ESCAPE, false);  // leaves whatever the chord began
    probe::SendKey(VK_ESCAPE, true);
    Settle();
    const bool toggled = SendMessageA(check_box, BM_GETCHECK, 0, 0) != before;
    std::printf("%s:%s | toggled %d closes %d\n", chord.name, seen.c_str(), toggled, closes);
  }
  for (int press = 1; press <= 2; ++press) {
    probe::SendKey(VK_SHIFT, false);
    Settle();
    const unsigned held = GetKeyState(VK_SHIFT) & 0xFFFF;
    probe::SendKey(VK_SHIFT, true);
    Settle();
    const unsigned let_go = GetKeyState(VK_SHIFT) & 0xFFFF;
    std::printf("Shift, press %d: held %04x, let go %04x\n", press, held, let_go);
  }
  return 0;
}
