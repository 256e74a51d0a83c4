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

// ---- The keyboard: every key of interest with every combination of Shift,
// Ctrl and Alt, less what a desktop takes before the window sees it ----

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };
constexpr unsigned kModifierSets = 8;
struct ModifierKey {
  Modifier bit;
  UINT vk;
  const char* name;
};
constexpr ModifierKey kModifierKeys[] = {
    {kCtrl, VK_CONTROL, "Ctrl"}, {kShift, VK_SHIFT, "Shift"}, {kAlt, VK_MENU, "Alt"}};

struct NamedKey {
  UINT vk;
  std::string name;
};

std::vector<NamedKey> KeysOfInterest() {
  std::vector<NamedKey> keys = {
      {VK_TAB, "Tab"},        {VK_SPACE, "Space"},   {VK_RETURN, "Enter"},  {VK_ESCAPE, "Escape"},
      {VK_LEFT, "Left"},      {VK_RIGHT, "Right"},   {VK_UP, "Up"},         {VK_DOWN, "Down"},
      {VK_HOME, "Home"},      {VK_END, "End"},       {VK_PRIOR, "Page Up"}, {VK_NEXT, "Page Down"},
      {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"}, {VK_INSERT, "Insert"},
  };
  for (char c = 'A'; c <= 'Z'; ++c) keys.push_back({static_cast<UINT>(c), std::string(1, c)});
  for (char c = '0'; c <= '9'; ++c) keys.push_back({static_cast<UINT>(c), std::string(1, c)});
  for (UINT f = VK_F1; f <= VK_F12; ++f) keys.push_back({f, "F" + std::to_string(f - VK_F1 + 1)});
  return keys;
}

// What a desktop keeps for itself: switching windows (Alt+Tab, Alt+Escape),
// its start menu and task list (Ctrl+Escape, Ctrl+Shift+Escape), its secure
// screen (Ctrl+Alt+Delete).
bool DesktopTakes(unsigned modifiers, UINT vk) {
  if (vk == VK_TAB) return modifiers & kAlt;
  if (vk == VK_ESCAPE) return modifiers & (kCtrl | kAlt);
  if (vk == VK_DELETE) return (modifiers & (kCtrl | kAlt)) == (kCtrl | kAlt);
  return false;
}

struct Chord {
  std::vector<UINT> keys;  // the modifiers held, then the key
  std::string name;
};

// Every chord of the vocabulary: each key with each set of modifiers the
// desktop leaves to the window, and each modifier pressed alone.
const std::vector<Chord>& Chords() {
  static const std::vector<Chord> chords = [] {
    std::vector<Chord> all;
    for (const ModifierKey& alone : kModifierKeys) all.push_back({{alone.vk}, alone.name});
    for (const NamedKey& key : KeysOfInterest()) {
      for (unsigned modifiers = 0; modifiers < kModifierSets; ++modifiers) {
        if (DesktopTakes(modifiers, key.vk)) continue;
        Chord chord;
        for (const ModifierKey& held : kModifierKeys) {
          if (!(modifiers & held.bit)) continue;
          chord.keys.push_back(held.vk);
          chord.name += std::string(held.name) + "+";
        }
        chord.keys.push_back(key.vk);
        chord.name += key.name;
        all.push_back(chord);
      }
    }
    return all;
  }();
  return chords;
}

// The modifiers a chord holds while its last key goes down and up.
unsigned ModifiersOf(const std::vector<UINT>& keys) {
  unsigned modifiers = 0;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    for (const ModifierKey& held : kModifierKeys) {
      if (keys[i] == held.vk) modifiers |= held.bit;
    }
  }
  return modifiers;
}

bool IsChord(const std::vector<UINT>& keys, unsigned modifiers, UINT vk) {
  return !keys.empty() && keys.back() == vk && ModifiersOf(keys) == modifiers;
}

// Whether the chord comes as a system key: Alt held without Ctrl. With Ctrl,
// Ctrl+Alt is a plain chord (tests/probes/input_key.cpp).
bool IsSystemChord(const std::vector<UINT>& keys) {
  return (ModifiersOf(keys) & (kAlt | kCtrl)) == kAlt;
}

// The keys that close the window: Escape alone, and Alt+F4, with Shift too.
bool ClosesWindow(const std::vector<UINT>& keys) {
  return IsChord(keys, 0, VK_ESCAPE) || (keys.back() == VK_F4 && IsSystemChord(keys));
}

// Events from a seed. The numbers come straight from the engine, whose
// sequence the standard fixes, so a seed means the same run everywhere.
class EventSource {
 public:
  explicit EventSource(uint64_t seed) : engine_(seed) {}

  Event Next() {
    Event e;
    const unsigned roll = Below(1000);
    if (roll < 400) {
      // A chord that closes the window is kept one time in three, so that
      // runs go on long enough to reach deep states.
      do {
        e.keys = Chords()[Below(Chords().size())].keys;
      } while (ClosesWindow(e.keys) && Below(3) != 0);
      e.action = Action::kKeys;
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
      for (const Chord& chord : Chords()) {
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
  int boxes = 0, menus = 0, toggles = 0, moves = 0;  // how much of the program the run reached
};

class SoakRun : public AppTest {
 public:
  // Runs the events in this process; stops at the first broken invariant.
  Verdict Run(const std::vector<Event>& events, bool verbose) {
    Start();
    Verdict verdict;
    last_main_focus_ = GetFocus();
    for (size_t i = 0; i < events.size() && !session().Ended(); ++i) {
      const Before before = Look();
      const POINT point = PointOf(events[i]);
      const Gesture gesture = GestureOf(events[i], point, before);
      Send(events[i], point);
      if (verbose) std::fprintf(stderr, "%4zu %s\n", i, Describe(events[i]).c_str());
      ++verdict.sent;
      verdict.broken = Broken(events[i], point, gesture, before);
      verdict.boxes += !before.box_open && !session().Ended() && !OpenBoxes().empty();
      verdict.menus += !before.menu_open && !session().Ended() && SystemMenu() != nullptr;
      verdict.toggles += !session().Ended() && CheckStates() != before.marks;
      verdict.moves += !session().Ended() && Moved(before);
      if (!verdict.broken.empty()) break;
      Remember(gesture);
    }
    verdict.ended = session().Ended();
    return verdict;
  }

  void TestBody() override {}

 private:
  // The program as it was before an event.
  struct Before {
    bool box_open = false;
    bool menu_open = false;  // the system menu
    RECT menu{};
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    RECT rect{};  // the main window's
    std::vector<bool> marks;
  };

  Before Look() const {
    Before b;
    b.box_open = !OpenBoxes().empty();
    b.menu_open = GetWindowRect(SystemMenu(), &b.menu);
    b.focus = GetFocus();
    b.active = GetActiveWindow();
    b.capture = GetCapture();
    GetWindowRect(MainWindow(), &b.rect);
    b.marks = CheckStates();
    return b;
  }

  // What lay under the pointer for the main window: one of its focusable
  // controls (0 for none) and its hit test. Nothing while the box or the
  // system menu is open: those take the mouse first.
  struct Spot {
    int control = 0;
    LRESULT hit = HTNOWHERE;
    bool operator==(const Spot& other) const {
      return control == other.control && hit == other.hit;
    }
  };

  Spot SpotAt(POINT p, const Before& before) const {
    Spot spot;
    if (before.box_open || before.menu_open || !MainWindow()) return spot;
    spot.hit = SendMessageA(MainWindow(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    for (int id : {kCheckBox1, kCheckBox2, kCheckBox3, kCheckBox4, kButton1}) {
      RECT rect{};
      GetWindowRect(Control(id), &rect);
      if (PtInRect(&rect, p)) spot.control = id;
    }
    return spot;
  }

  // What the left button did in an event: where it went down, if it did in
  // this event or is held from an earlier one, and where it came up.
  struct Gesture {
    bool pressed = false;  // went down now
    bool released = false;
    bool had_press = false;  // the press that this release ends, now or before
    Spot down, up;
  };

  Gesture GestureOf(const Event& e, POINT p, const Before& before) {
    Gesture g;
    const bool press = e.action == Action::kClick || e.action == Action::kPress;
    const bool release = e.action == Action::kClick || e.action == Action::kRelease;
    // A press while the button is already down goes where the one before it
    // went when that window took the mouse; otherwise to what is under it.
    if (press && (!held_.down || before.capture == nullptr)) held_ = Held{true, SpotAt(p, before)};
    // Another program coming to the front takes the mouse from the window:
    // the press goes on, but no longer for anything of the window's.
    if (e.action == Action::kOtherProgram) held_.spot = Spot{};
    g.pressed = press;
    g.released = release;
    g.had_press = held_.down;
    g.down = held_.spot;
    if (release) {
      g.up = SpotAt(p, before);
      held_ = Held{};
    }
    return g;
  }

  // A press on the control and its release on it.
  static bool ClickedOn(const Gesture& g, int id) {
    return g.released && g.had_press && g.down.control == id && g.up.control == id;
  }
  // Space as a plain key (without Alt, or with Ctrl+Alt) on the control
  // that had the focus, for the window.
  bool SpaceOn(const Event& e, const Before& before, int id) const {
    return e.action == Action::kKeys && !before.menu_open && e.keys.back() == VK_SPACE &&
           !IsSystemChord(e.keys) && before.focus == Control(id);
  }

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
  std::string Broken(const Event& e, POINT p, const Gesture& g, const Before& before) {
    if (session().Ended()) return BrokenEnding(e, p, g, before);
    const std::vector<HWND> boxes = OpenBoxes();
    if (boxes.size() > 1) return "two boxes open";
    if (!MainWindow()) return "the main window is gone, yet the program runs";
    if (IsWindowEnabled(MainWindow()) != boxes.empty()) {
      return "the main window is not disabled exactly while the box is open";
    }
    if (!before.box_open && !boxes.empty() && !ClickedOn(g, kButton1) &&
        !SpaceOn(e, before, kButton1)) {
      return "the box opened without a click of the button or Space on it";
    }
    const std::vector<bool> now = CheckStates();
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] == before.marks[i]) continue;
      const int id = kCheckBoxes[i];
      if (before.box_open || (!ClickedOn(g, id) && !SpaceOn(e, before, id))) {
        return "a check mark changed without its own click or Space";
      }
    }
    if (Moved(before) && !Moving(g, before)) {
      return "the window's rectangle changed without a move";
    }
    return BrokenFocus(e, g, before);
  }

  bool Moved(const Before& before) const {
    RECT rect{};
    return GetWindowRect(MainWindow(), &rect) && !EqualRect(&rect, &before.rect);
  }

  // A move is under way while the main window holds the mouse: a press on
  // the caption, or the system menu's Move, until the button comes up or
  // the move is ended. The close button holds it too while it is pressed,
  // and moves nothing.
  bool Moving(const Gesture& g, const Before& before) const {
    return before.capture == MainWindow() && !(g.had_press && g.down.hit == HTCLOSE);
  }

  std::string BrokenFocus(const Event& e, const Gesture& g, const Before& before) const {
    const HWND focus = GetFocus();
    const std::vector<HWND> boxes = OpenBoxes();
    if (!boxes.empty()) {
      if (focus && focus != boxes[0] && !IsChild(boxes[0], focus)) return "focus outside the box";
    } else if (focus && (FocusedId() < kCheckBox1 || FocusedId() > kButton1 ||
                         GetParent(focus) != MainWindow())) {
      return "focus on no tab stop";
    }
    if (focus == before.focus) return "";
    const bool tab = e.action == Action::kKeys && e.keys.back() == VK_TAB &&
                     !(ModifiersOf(e.keys) & (kCtrl | kAlt)) && !before.menu_open;
    const bool clicked = g.pressed && g.down.control != 0 && focus == Control(g.down.control);
    // Activation: the box takes the focus, and the main window gets back
    // the focus it had when it lost the activation.
    const bool in_main = focus && GetParent(focus) == MainWindow();
    const bool activated =
        GetActiveWindow() != before.active && (!in_main || focus == last_main_focus_);
    return tab || clicked || activated ? "" : "the focus moved without Tab, a click or activation";
  }

  // What the program remembers of the main window's focus while it is
  // active, for its coming back: a press on a control gave it the focus
  // even when its click then opened the box.
  void Remember(const Gesture& g) {
    if (g.pressed && g.down.control != 0) last_main_focus_ = Control(g.down.control);
    const HWND focus = GetFocus();
    if (GetActiveWindow() == MainWindow() && focus && GetParent(focus) == MainWindow()) {
      last_main_focus_ = focus;
    }
  }

  // A chord that runs an item of the open system menu: its access key C, or
  // a carriage return (Enter, Ctrl+M) or a space, which run the selected
  // item.
  static bool ChoosesInMenu(const std::vector<UINT>& keys) {
    const UINT key = keys.back();
    const unsigned modifiers = ModifiersOf(keys);
    if (modifiers & kAlt) return false;
    return key == VK_SPACE || (modifiers & kCtrl ? key == 'M' : key == 'C' || key == VK_RETURN);
  }

  // The ways of closing end with 0, an outside WM_QUIT with its code: the
  // keys that close the window, the close button pressed and released on
  // it, the system menu's Close by key or by mouse.
  std::string BrokenEnding(const Event& e, POINT p, const Gesture& g, const Before& before) {
    if (e.action == Action::kQuit) {
      return session().ExitCode() == e.id ? "" : "ended by WM_QUIT, but not with its code";
    }
    if (session().ExitCode() != 0) return "ended with a code other than 0";
    if (before.box_open) return "ended while the box was open";
    if (e.action == Action::kKeys &&
        (ClosesWindow(e.keys) || (before.menu_open && ChoosesInMenu(e.keys)))) {
      return "";
    }
    if (g.released && g.had_press && g.down.hit == HTCLOSE && g.up.hit == HTCLOSE) return "";
    if (g.released && before.menu_open && PtInRect(&before.menu, p)) return "";
    return "ended by something that is none of the ways of closing";
  }

  // The left button, while it is held, and where it went down.
  struct Held {
    bool down = false;
    Spot spot;
  };
  Held held_;
  HWND last_main_focus_ = nullptr;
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
           << " " << verdict.toggles << " " << verdict.moves << " " << verdict.broken;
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
  fields >> v.ended >> v.sent >> v.boxes >> v.menus >> v.toggles >> v.moves;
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
    total.moves += v.moves;
    if (!outcome.failed) continue;
    std::ostringstream shortest;
    const std::vector<Event> shrunk = Shrink(events, outcome.what);
    for (const Event& e : shrunk) shortest << "\n  " << Describe(e);
    FAIL() << "seed " << seed << ": " << outcome.what << "\nshortest sequence (" << shrunk.size()
           << " of " << events.size() << " events):" << shortest.str();
  }
  std::printf(
      "soak: %d runs from seed %d, %ld events, every invariant held: %d boxes and %d system menus "
      "opened, %d marks changed, %d moves of the window, %d runs ended the program\n",
      runs, first_seed, sent, total.boxes, total.menus, total.toggles, total.moves, ended);
}

}  // namespace
}  // namespace app_test
