// One run of the soak: the program started afresh, the events sent one by
// one, and after each what a person relies on checked.
#pragma once

#include <string>
#include <vector>

#include "soak_events.h"

namespace app_test {

// How a run ended, when it ended by one of the program's ways of closing.
enum class Way { kNone, kQuit, kEscape, kAltF4, kMenuKey, kCloseButton, kMenuClick, kIconDouble };
const char* WayName(Way way);

struct Verdict {
  int sent = 0;        // events sent before the run ended or failed
  std::string broken;  // the invariant broken, or empty
  Way way = Way::kNone;
  int boxes = 0, menus = 0, toggles = 0, moves = 0;  // how much of the program the run reached
};

// Runs the events in this process and stops at the first broken invariant;
// with `verbose`, says on stderr what each event was and what it left.
Verdict RunSoak(const std::vector<Event>& events, bool verbose);

}  // namespace app_test
