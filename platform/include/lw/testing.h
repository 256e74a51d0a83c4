// Driving a program on the layer the way a person would, deterministically.
//
// A Session runs the program's entry (usually WinMain) on an app thread and
// drives it from the calling thread by passing a baton: exactly one of the
// two runs at a time. The app runs until it would wait for input with
// nothing queued (idle) or ends; then the caller injects input, which the
// app handles until it is idle again, and looks at the result through the
// public API (GetFocus, SendMessageA, GetWindowRect, the screen's pixels).
// One Session at a time per process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/objects.h"
#include "lw/windows.h"

namespace lw::testing {

struct Options {
  int screenWidth = 1024;
  int screenHeight = 768;
  // CreateWindowExA fails at its n-th call (counting from 1); 0 never.
  int failCreateWindowAt = 0;
  // The Linux path (UTF-8) GetModuleFileNameA reports, converted to the
  // platform's form; empty for the running executable.
  std::string programPath;
  // The Linux folder that is drive C (as in a wine prefix); empty for none,
  // and every path is on drive Z, the Linux root.
  std::string driveC;
  // The command line WinMain receives, in the platform's form.
  std::string commandLine;
  // ExitProcess ends the whole process (the real program). Otherwise (tests)
  // it ends only the program: its windows go, its thread is parked for good
  // and runs none of its code again, and the Session goes on.
  bool exitEndsProcess = false;
  // What a window is asked to paint is first filled with magenta, as the
  // platform leaves garbage there, so that whatever a window forgets to
  // paint shows in the pixels (tests). Off, the old pixels stay (the real
  // program).
  bool markUnpainted = true;
};

class Session {
 public:
  explicit Session(Options options = Options());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the entry on the app thread; returns once the app is idle or ended.
  void Start(std::function<int()> entry);
  // Runs the program's WinMain with the options' command line.
  void StartWinMain() {
    Start([this] {
      return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine_.data(), SW_SHOWNORMAL);
    });
  }

  // Lets the app run until it is idle again.
  void Idle();

  // Input. Each call ends with the app idle again, and comes a second after
  // the one before, as a person's separate actions do: no two presses make
  // a double click unless a call asks for one. `button` is VK_LBUTTON,
  // VK_RBUTTON or VK_MBUTTON.
  void MoveMouse(int x, int y);
  void Press(int x, int y, UINT button = VK_LBUTTON);    // moves there, then the button goes down
  void Release(int x, int y, UINT button = VK_LBUTTON);  // moves there, then the button goes up
  void Click(int x, int y, UINT button = VK_LBUTTON);
  void RightClick(int x, int y) { Click(x, y, VK_RBUTTON); }
  void MiddleClick(int x, int y) { Click(x, y, VK_MBUTTON); }
  // A click `gapMs` after the one before: near it, on the same window and
  // within the double-click time, it is a double click.
  void ClickAfter(DWORD gapMs, int x, int y, UINT button = VK_LBUTTON);
  // Two clicks 100 ms apart.
  void DoubleClick(int x, int y, UINT button = VK_LBUTTON);
  void KeyDown(UINT vk);
  void KeyUp(UINT vk);
  void Key(UINT vk);  // down and up
  // Modifiers down in order, the last key down and up, modifiers up in
  // reverse: KeyChord({VK_MENU, VK_F4}) is Alt+F4.
  void KeyChord(const std::vector<UINT>& keys);

  // The desktop and the rest of the system.
  void ActivateOtherProgram();
  void ReturnTo(HWND hwnd);  // as a click on the window's taskbar button
  void CloseRequest(HWND top);
  void LogOff();
  void PostQuitFromOutside(int code);

  bool Ended() const;
  int ExitCode() const;
  // How many of the frame's move loops have started since the program did,
  // and whether one runs now: the window moves only inside one. A loop may
  // run unseen, holding no capture, once a menu started inside it has ended.
  unsigned MoveLoopsStarted() const;
  bool InMoveLoop() const;
  // Whether OLE is initialised on the program's thread (OleInitialize not
  // yet balanced by OleUninitialize).
  bool OleInitialized() const;

  // The screen as composed now: the desktop and the visible top-level windows.
  const Surface& Screen();
  // Writes the screen, or one window's outer rectangle, as a PNG.
  bool SavePng(const std::string& path, HWND window = nullptr);

 private:
  void Inject(std::function<void()> input);
  // The Session's clock, in milliseconds: moves on by `ms` and says when it is.
  DWORD Advance(DWORD ms);
  void Button(int x, int y, UINT button, bool down, DWORD time);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string commandLine_;
};

}  // namespace lw::testing
