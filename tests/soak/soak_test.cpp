// A seeded soak: the whole program under long runs of random mouse and key
// input, with the invariants a person relies on checked after every event.
//
// Each run starts the program afresh in a child process, so that a crash or a
// sanitizer report is a failed run of a known seed like any other. A run's
// events come from its seed alone and name their targets (a control, the
// box's OK button, the system menu), which are found when the event is sent:
// repeating a seed repeats the run exactly, and a shorter sequence made by
// leaving events out still means what it says. A failure prints the seed and
// the shortest sequence that still fails the same way.
//
// The test command runs a bounded soak. A long one, and the replay of a seed:
//   LANXIU_SOAK_RUNS=100000 LANXIU_SOAK_EVENTS=300 build/native/tests/soak_tests
//   LANXIU_SOAK_SEED=1234 LANXIU_SOAK_RUNS=1 LANXIU_SOAK_VERBOSE=1 build/native/tests/soak_tests
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app_test.h"

namespace app_test {
namespace {

// ---- Events ----

enum class Action { kClick, kPress, kRelease, kMove, kKeys, kOtherProgram, kReturn, kQuit };
enum class Target { kControl, kBoxOk, kBoxClose, kMainClose, kCaption, kMenu, kScreen };

struct Event {
  Action action = Action::kMove;
  Target target = Target::kScreen;
  int id = 0;          // the control; the exit code of a quit
  int dx = 0, dy = 0;  // off the target's middle; a screen point for kScreen
  std::vector<UINT> keys;
};

struct NamedChord {
  const char* name;
  std::vector<UINT> keys;
};

const std::vector<NamedChord>& Chords() {
  static const std::vector<NamedChord> chords = {
      {"Tab", {VK_TAB}},
      {"Shift+Tab", {VK_SHIFT, VK_TAB}},
      {"Space", {VK_SPACE}},
      {"Enter", {VK_RETURN}},
      {"Up", {VK_UP}},
      {"Down", {VK_DOWN}},
      {"Left", {VK_LEFT}},
      {"Right", {VK_RIGHT}},
      {"Alt+Space", {VK_MENU, VK_SPACE}},
      {"Alt", {VK_MENU}},
      {"F10", {VK_F10}},
      {"C", {'C'}},
      {"M", {'M'}},
      {"X", {'X'}},
      {"Q", {'Q'}},
      {"1", {'1'}},
      {"Shift+C", {VK_SHIFT, 'C'}},
      {"Ctrl+C", {VK_CONTROL, 'C'}},
      {"Ctrl+M", {VK_CONTROL, 'M'}},
      {"Alt+C", {VK_MENU, 'C'}},
      {"Alt+M", {VK_MENU, 'M'}},
      {"Shift+Space", {VK_SHIFT, VK_SPACE}},
      {"Ctrl+Space", {VK_CONTROL, VK_SPACE}},
      {"Shift+Escape", {VK_SHIFT, VK_ESCAPE}},
      {"Ctrl+Escape", {VK_CONTROL, VK_ESCAPE}},
      {"Ctrl+Enter", {VK_CONTROL, VK_RETURN}},
      // The two ways to close from the keyboard, rare enough for long runs.
      {"Escape", {VK_ESCAPE}},
      {"Alt+F4", {VK_MENU, VK_F4}},
  };
  return chords;
}
constexpr int kRareChords = 2;  // the last two

// Events from a seed. The numbers come straight from the engine, whose
// sequence the standard fixes, so a seed means the same run everywhere.
class EventSource {
 public:
  explicit EventSource(uint64_t seed) : engine_(seed) {}

  Event Next() {
    Event e;
    const unsigned roll = Below(1000);
    if (roll < 400) {
      e.action = Action::kKeys;
      const int common = static_cast<int>(Chords().size()) - kRareChords;
      const int chord = Below(100) == 0 ? common + Below(kRareChords) : Below(common);
      e.keys = Chords()[chord].keys;
      return e;
    }
    if (roll < 405) return Event{Action::kOtherProgram};
    if (roll < 410) return Event{Action::kReturn};
    if (roll < 411) return Event{Action::kQuit, Target::kScreen, 1 + Below(1000)};
    e.action = roll < 800   ? Action::kClick
               : roll < 870 ? Action::kPress
               : roll < 940 ? Action::kRelease
                            : Action::kMove;
    const unsigned where = Below(100);
    if (where < 60) {
      e.target = Target::kControl;
      e.id = kControlPlaces[Below(std::size(kControlPlaces))].id;
    } else if (where < 72) {
      e.target = Target::kBoxOk;
    } else if (where < 74) {
      e.target = Target::kBoxClose;
    } else if (where < 75) {
      e.target = Target::kMainClose;
    } else if (where < 80) {
      e.target = Target::kCaption;
    } else if (where < 90) {
      e.target = Target::kMenu;
    } else {
      e.target = Target::kScreen;
    }
    e.dx = e.target == Target::kScreen ? Below(1024) : Below(21) - 10;
    e.dy = e.target == Target::kScreen ? Below(768)
           : e.target == Target::kMenu ? Below(200)
                                       : Below(11) - 5;
    return e;
  }

 private:
  int Below(unsigned n) { return static_cast<int>(engine_() % n); }
  std::mt19937_64 engine_;
};

std::vector<Event> EventsOf(uint64_t seed, int count) {
  EventSource source(seed);
  std::vector<Event> events;
  for (int i = 0; i < count; ++i) events.push_back(source.Next());
  return events;
}

std::string Describe(const Event& e) {
  static const char* const kActions[] = {"click", "press",         "release", "move",
                                         "keys",  "other program", "return",  "quit"};
  static const char* const kTargets[] = {"control", "box OK", "box close", "main close",
                                         "caption", "menu",   "screen"};
  std::ostringstream text;
  text << kActions[static_cast<int>(e.action)];
  switch (e.action) {
    case Action::kKeys:
      for (const NamedChord& chord : Chords()) {
        if (chord.keys == e.keys) text << " " << chord.name;
      }
      break;
    case Action::kQuit:
      text << " " << e.id;
      break;
    case Action::kOtherProgram:
    case Action::kReturn:
      break;
    default:
      text << " " << kTargets[static_cast<int>(e.target)];
      if (e.target == Target::kControl) text << " " << e.id;
      text << " (" << e.dx << ", " << e.dy << ")";
  }
  return text.str();
}

// ---- One run ----

struct Verdict {
  int sent = 0;        // events sent before the run ended or failed
  std::string broken;  // the invariant broken, or empty
  bool ended = false;
  int boxes = 0, menus = 0, toggles = 0;  // how much of the program the run reached
};

class SoakRun : public AppTest {
 public:
  // Runs the events in this process; stops at the first broken invariant.
  Verdict Run(const std::vector<Event>& events, bool verbose) {
    Start();
    Verdict verdict;
    std::vector<bool> marks = CheckStates();
    for (size_t i = 0; i < events.size() && !session().Ended(); ++i) {
      const Before before = Look();
      const POINT point = PointOf(events[i]);
      Send(events[i], point);
      if (verbose) std::fprintf(stderr, "%4zu %s\n", i, Describe(events[i]).c_str());
      ++verdict.sent;
      const std::vector<bool> marks_before = marks;
      verdict.broken = Broken(events[i], point, before, &marks);
      verdict.boxes += !before.box_open && !session().Ended() && !OpenBoxes().empty();
      verdict.menus += !before.menu_open && !session().Ended() && SystemMenu() != nullptr;
      verdict.toggles += marks != marks_before;
      if (!verdict.broken.empty()) break;
    }
    verdict.ended = session().Ended();
    return verdict;
  }

  void TestBody() override {}

 private:
  struct Before {
    bool box_open = false;
    bool menu_open = false;
    HWND focus = nullptr;
  };

  Before Look() const { return Before{!OpenBoxes().empty(), SystemMenu() != nullptr, GetFocus()}; }

  POINT PointOf(const Event& e) const {
    const POINT screen{e.dx, e.dy};
    POINT p = screen;
    switch (e.target) {
      case Target::kControl:
        if (!MainWindow()) return screen;
        p = CentreOf(e.id);
        break;
      case Target::kBoxOk:
        if (OpenBoxes().empty()) return screen;
        p = CentreOfWindow(GetDlgItem(OpenBoxes()[0], IDOK));
        break;
      case Target::kBoxClose:
        if (OpenBoxes().empty()) return screen;
        p = CloseButtonOf(OpenBoxes()[0]);
        break;
      case Target::kMainClose:
        if (!MainWindow()) return screen;
        p = CloseButtonOf(MainWindow());
        break;
      case Target::kCaption: {
        RECT outer{};
        if (!GetWindowRect(MainWindow(), &outer)) return screen;
        p = POINT{outer.left + 150, outer.top + 12};
        break;
      }
      case Target::kMenu: {
        RECT menu{};
        if (!GetWindowRect(SystemMenu(), &menu)) return screen;
        return POINT{(menu.left + menu.right) / 2 + e.dx,
                     menu.top + e.dy % (menu.bottom - menu.top)};
      }
      case Target::kScreen:
        return screen;
    }
    return POINT{p.x + e.dx, p.y + e.dy};
  }

  void Send(const Event& e, POINT p) {
    lw::testing::Session& s = session();
    switch (e.action) {
      case Action::kClick:
        return s.Click(p.x, p.y);
      case Action::kPress:
        return s.Press(p.x, p.y);
      case Action::kRelease:
        return s.Release(p.x, p.y);
      case Action::kMove:
        return s.MoveMouse(p.x, p.y);
      case Action::kKeys:
        return s.KeyChord(e.keys);
      case Action::kOtherProgram:
        return s.ActivateOtherProgram();
      case Action::kReturn:
        return s.ReturnTo(MainWindow());
      case Action::kQuit:
        return s.PostQuitFromOutside(e.id);
    }
  }

  // The name of the first invariant the event broke, or empty.
  std::string Broken(const Event& e, POINT p, const Before& before, std::vector<bool>* marks) {
    if (session().Ended()) return BrokenEnding(e, before);
    const std::vector<HWND> boxes = OpenBoxes();
    if (boxes.size() > 1) return "two boxes open";
    if (!MainWindow()) return "the main window is gone, yet the program runs";
    if (IsWindowEnabled(MainWindow()) != boxes.empty()) {
      return "the main window is not disabled exactly while the box is open";
    }
    const HWND focus = GetFocus();
    if (!boxes.empty()) {
      if (focus && focus != boxes[0] && !IsChild(boxes[0], focus)) return "focus outside the box";
    } else if (focus && (FocusedId() < kCheckBox1 || FocusedId() > kButton1 ||
                         GetParent(focus) != MainWindow())) {
      return "focus on no tab stop";
    }
    const std::vector<bool> now = CheckStates();
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] != (*marks)[i] && !MayToggle(e, p, before, kCheckBoxes[i])) {
        return "a check mark changed without its own click or Space";
      }
    }
    *marks = now;
    return "";
  }

  // A click released on the check box, or Space while it had the focus.
  bool MayToggle(const Event& e, POINT p, const Before& before, int id) const {
    if (before.box_open) return false;
    if (e.action == Action::kKeys) {
      bool space = false;
      for (UINT key : e.keys) space = space || key == VK_SPACE;
      return space && before.focus == Control(id);
    }
    RECT rect{};
    GetWindowRect(Control(id), &rect);
    return (e.action == Action::kClick || e.action == Action::kRelease) && PtInRect(&rect, p);
  }

  // A chord whose character runs an item of the open system menu: its access
  // key C, or a carriage return (Enter, Ctrl+M) or a space, which run the
  // selected item.
  static bool ChoosesInMenu(const std::vector<UINT>& keys) {
    const UINT key = keys.back();
    const bool ctrl = std::find(keys.begin(), keys.end(), VK_CONTROL) != keys.end();
    const bool alt = std::find(keys.begin(), keys.end(), VK_MENU) != keys.end();
    if (alt) return false;
    return key == VK_SPACE || (ctrl ? key == 'M' : key == 'C' || key == VK_RETURN);
  }

  // The four ways of closing end with 0, an outside WM_QUIT with its code.
  std::string BrokenEnding(const Event& e, const Before& before) {
    if (e.action == Action::kQuit) {
      return session().ExitCode() == e.id ? "" : "ended by WM_QUIT, but not with its code";
    }
    if (session().ExitCode() != 0) return "ended with a code other than 0";
    if (before.box_open) return "ended while the box was open";
    if (e.action == Action::kClick || e.action == Action::kRelease) return "";  // a close button
    const std::vector<UINT>& keys = e.keys;
    const bool escape = keys == std::vector<UINT>{VK_ESCAPE};
    const bool alt_f4 = keys == std::vector<UINT>{VK_MENU, VK_F4};
    if (e.action == Action::kKeys &&
        (escape || alt_f4 || (before.menu_open && ChoosesInMenu(keys)))) {
      return "";
    }
    return "ended by something that is none of the ways of closing";
  }
};

// ---- Runs in child processes, and shrinking ----

struct Outcome {
  bool failed = false;
  std::string what;
  Verdict verdict;
};

Outcome RunInChild(const std::vector<Event>& events, bool verbose) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return Outcome{true, "no pipe"};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    Verdict verdict;
    {
      SoakRun run;
      verdict = run.Run(events, verbose);
    }
    std::ostringstream report;
    report << verdict.ended << " " << verdict.sent << " " << verdict.boxes << " " << verdict.menus
           << " " << verdict.toggles << " " << verdict.broken;
    const std::string text = report.str();
    if (write(pipe_ends[1], text.data(), text.size()) < 0) _exit(2);
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
    return Outcome{true, "the program crashed or a sanitizer stopped it (status " +
                             std::to_string(status) + ")"};
  }
  std::istringstream fields(report);
  Outcome outcome;
  Verdict& v = outcome.verdict;
  fields >> v.ended >> v.sent >> v.boxes >> v.menus >> v.toggles;
  fields.get();
  std::getline(fields, outcome.what);
  outcome.failed = !outcome.what.empty();
  return outcome;
}

// Delta debugging: leaves out ever smaller chunks of events as long as the
// run still fails the same way.
std::vector<Event> Shrink(std::vector<Event> events, const std::string& failure) {
  size_t chunks = 2;
  while (events.size() >= 2) {
    const size_t size = (events.size() + chunks - 1) / chunks;
    bool reduced = false;
    for (size_t start = 0; start < events.size(); start += size) {
      std::vector<Event> candidate(events.begin(), events.begin() + start);
      candidate.insert(candidate.end(), events.begin() + std::min(events.size(), start + size),
                       events.end());
      const Outcome outcome = RunInChild(candidate, false);
      if (outcome.failed && outcome.what == failure) {
        events = candidate;
        chunks = std::max<size_t>(chunks - 1, 2);
        reduced = true;
        break;
      }
    }
    if (reduced) continue;
    if (size == 1) break;
    chunks = std::min(chunks * 2, events.size());
  }
  return events;
}

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

TEST(SoakTest, RandomInputHoldsTheInvariants) {
  const int first_seed = Setting("LANXIU_SOAK_SEED", 1);
  const int runs = Setting("LANXIU_SOAK_RUNS", 200);
  const int per_run = Setting("LANXIU_SOAK_EVENTS", 200);
  const bool verbose = Setting("LANXIU_SOAK_VERBOSE", 0) != 0;
  Verdict total;
  long sent = 0;
  int ended = 0;
  for (int run = 0; run < runs; ++run) {
    const uint64_t seed = static_cast<uint64_t>(first_seed) + run;
    const std::vector<Event> events = EventsOf(seed, per_run);
    const Outcome outcome = RunInChild(events, verbose);
    const Verdict& v = outcome.verdict;
    ended += v.ended;
    sent += v.sent;
    total.boxes += v.boxes;
    total.menus += v.menus;
    total.toggles += v.toggles;
    if (!outcome.failed) continue;
    std::ostringstream shortest;
    const std::vector<Event> shrunk = Shrink(events, outcome.what);
    for (const Event& e : shrunk) shortest << "\n  " << Describe(e);
    FAIL() << "seed " << seed << ": " << outcome.what << "\nshortest sequence (" << shrunk.size()
           << " of " << events.size() << " events):" << shortest.str();
  }
  std::printf(
      "soak: %d runs from seed %d, %ld events, every invariant held: %d boxes and %d system menus "
      "opened, %d marks changed, %d runs ended the program\n",
      runs, first_seed, sent, total.boxes, total.menus, total.toggles, ended);
}

}  // namespace
}  // namespace app_test
