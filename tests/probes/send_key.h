// Real key input for the probes that send their own: SendInput takes the
// key through the platform's input, as a person's keyboard would.
#pragma once

#include <windows.h>

namespace probe {

inline void SendKey(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, 0));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace probe
