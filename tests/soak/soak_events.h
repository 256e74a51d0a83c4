// What the soak does to the program: the whole vocabulary of a person at
// this window, as events drawn from a seed.
//
// An event names its target (a control, the icon, the box's close button,
// the open menu) rather than a point, and the point is found when the event
// is sent: repeating a seed repeats the run exactly, and a shorter sequence
// made by leaving events out still means what it says.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lw/windows.h"

namespace app_test {

enum class Action {
  kClick,
  kDoubleClick,
  kClickSoon,  // a click 100 ms after the input before it: a double click if that was one near it
  kPress,
  kRelease,
  kMove,
  kDrag,  // pressed, dragged out and back, released where it was pressed
  kKeys,
  kOtherProgram,
  kReturn,
  kQuit,
};

enum class Target {
  kControl,
  kClient,  // the main window's client area where no control is
  kCaption,
  kIcon,
  kMainClose,
  kEdge,  // the main window's frame: left, right or bottom
  kBoxOk,
  kBoxCaption,
  kBoxClose,
  kBoxText,
  kMenu,  // inside the open system menu
  kScreen,
};

struct Event {
  Action action = Action::kMove;
  Target target = Target::kScreen;
  UINT button = VK_LBUTTON;
  int id = 0;          // the control; the edge; the exit code of a quit
  int dx = 0, dy = 0;  // off the target's point; a screen point for kScreen
  POINT out{};         // where a drag goes before it comes back
  std::vector<UINT> keys;
};

// The milliseconds between the two clicks of kClickSoon, within the
// platform's double-click time.
constexpr DWORD kSoonMs = 100;

// ---- Chords ----

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

// The modifiers a chord holds while its last key goes down and up.
unsigned ModifiersOf(const std::vector<UINT>& keys);
bool IsChord(const std::vector<UINT>& keys, unsigned modifiers, UINT vk);
// Whether the chord comes as a system key: Alt held without Ctrl. With Ctrl,
// Ctrl+Alt is a plain chord (tests/probes/input_key.cpp).
bool IsSystemChord(const std::vector<UINT>& keys);
// The keys that close the window: Escape alone, and Alt+F4, with Shift too.
bool ClosesWindow(const std::vector<UINT>& keys);

// ---- Events from a seed ----

class EventSource {
 public:
  explicit EventSource(uint64_t seed) : engine_(seed) {}
  Event Next();

 private:
  Event NextKeys();
  Event NextMouse(Action action);
  // A number below n. It comes straight from the engine, whose sequence the
  // standard fixes, so that a seed means the same run everywhere.
  int Below(unsigned n) { return static_cast<int>(engine_() % n); }
  std::mt19937_64 engine_;
};

std::vector<Event> EventsOf(uint64_t seed, int count);
std::string Describe(const Event& e);

}  // namespace app_test
