// Asks the platform which characters TranslateMessage makes of each key a
// person presses (platform/src/core/messages.cpp, CharacterFor), with every
// combination of Shift, Ctrl and Alt, and writes them to the file named on
// the command line, a line a chord, in the form that
// tests/platform/messages_test.cpp reads:
//
//   VK MODIFIERS: MESSAGES
//
// VK in hex, MODIFIERS "-" or some of shift, ctrl and alt joined by '+' (held
// in that order, let go in the other), MESSAGES the WM_CHAR and WM_SYSCHAR
// the focused window got, "CHAR 20" or "SYSCHAR 61" joined by ' ', or "-".
// The window answers every WM_SYSCOMMAND and WM_CLOSE itself, so that no
// menu or close gets in the way.
//
// recording: input_key_characters.txt
#include <windows.h>

#include <cstdio>
#include <string>

#include "send_key.h"

namespace {

std::string seen;
bool marker_seen = false;
constexpr WORD kMarker = VK_F24;  // sent after each chord: its release says the chord is in

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  char text[32];
  switch (message) {
    case WM_CHAR:
    case WM_SYSCHAR:
      std::snprintf(text, sizeof text, "%s%s %02x", seen.empty() ? "" : " ",
                    message == WM_CHAR ? "CHAR" : "SYSCHAR", static_cast<unsigned>(wparam));
      seen += text;
      return 0;
    case WM_KEYUP:
      if (wparam == kMarker) marker_seen = true;
      return 0;
    case WM_SYSCOMMAND:
    case WM_CLOSE:
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Handles input until the marker's release, which wine delivers after
// everything sent before it (or for a second at most).
void HandleUntilTheMarker() {
  probe::SendKey(kMarker, false);
  probe::SendKey(kMarker, true);
  marker_seen = false;
  const DWORD end = GetTickCount() + 1000;
  MSG msg;
  while (!marker_seen && GetTickCount() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(1);
  }
}

constexpr WORD kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
constexpr const char* kModifierNames[] = {"shift", "ctrl", "alt"};

// The keys of the explorer's vocabulary.
constexpr WORD kNamedKeys[] = {VK_TAB,   VK_SPACE, VK_RETURN, VK_ESCAPE, VK_UP,
                               VK_DOWN,  VK_LEFT,  VK_RIGHT,  VK_HOME,   VK_END,
                               VK_PRIOR, VK_NEXT,  VK_BACK,   VK_DELETE, VK_INSERT};

void WriteChord(std::FILE* out, WORD vk, unsigned modifiers) {
  std::string names;
  for (unsigned i = 0; i < 3; ++i) {
    if (modifiers & (1u << i)) {
      names += names.empty() ? "" : "+";
      names += kModifierNames[i];
      probe::SendKey(kModifiers[i], false);
    }
  }
  seen.clear();
  probe::SendKey(vk, false);
  probe::SendKey(vk, true);
  for (int i = 2; i >= 0; --i) {
    if (modifiers & (1u << i)) probe::SendKey(kModifiers[i], true);
  }
  HandleUntilTheMarker();
  std::fprintf(out, "%02x %s: %s\n", vk, names.empty() ? "-" : names.c_str(),
               seen.empty() ? "-" : seen.c_str());
}

void WriteKey(std::FILE* out, WORD vk) {
  for (unsigned modifiers = 0; modifiers < 8; ++modifiers) WriteChord(out, vk, modifiers);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: input_key_characters.exe <answers file>\n");
    return 2;
  }
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = Window;
  window_class.lpszClassName = "input_key_characters";
  RegisterClassA(&window_class);
  const HWND window = CreateWindowExA(0, "input_key_characters", "input_key_characters",
                                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 300, 200,
                                      nullptr, nullptr, nullptr, nullptr);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(window);
  HandleUntilTheMarker();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  for (WORD vk : kNamedKeys) WriteKey(out, vk);
  for (WORD vk = VK_F1; vk <= VK_F12; ++vk) WriteKey(out, vk);
  for (WORD vk = 'A'; vk <= 'Z'; ++vk) WriteKey(out, vk);
  for (WORD vk = '0'; vk <= '9'; ++vk) WriteKey(out, vk);
  return std::fclose(out) == 0 ? 0 : 1;
}
