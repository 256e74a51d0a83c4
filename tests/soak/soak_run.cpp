// The soak's invariants: what the program promises a person whatever they
// do, each rule as the platform's probes show it (tests/probes/).
#include "soak_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "app_test.h"

namespace app_test {
namespace {

constexpr int kTabRing[] = {kCheckBox1, kCheckBox2, kCheckBox3, kCheckBox4, kButton1};

// The targets on a caption, the main window's or the box's, by the hit test
// of their part.
struct CaptionPart {
  Target target;
  bool of_box;
  LRESULT hit;
};
constexpr CaptionPart kCaptionParts[] = {
    {Target::kCaption, false, HTCAPTION}, {Target::kIcon, false, HTSYSMENU},
    {Target::kMainClose, false, HTCLOSE}, {Target::kBoxCaption, true, HTCAPTION},
    {Target::kBoxClose, true, HTCLOSE},
};

bool Presses(Action action) {
  return action == Action::kClick || action == Action::kDoubleClick ||
         action == Action::kClickSoon || action == Action::kPress || action == Action::kDrag;
}

bool Releases(Action action) {
  return action == Action::kClick || action == Action::kDoubleClick ||
         action == Action::kClickSoon || action == Action::kRelease || action == Action::kDrag;
}

class SoakRun : public AppTest {
 public:
  // Runs the events in this process; stops at the first broken invariant.
  Verdict Run(const std::vector<Event>& events, bool verbose) {
    Start();
    Verdict verdict;
    last_main_focus_ = GetFocus();
    for (size_t i = 0; i < events.size() && !session().Ended() && verdict.broken.empty(); ++i) {
      const POINT point = PointOf(events[i]);
      for (const Event& stroke : StrokesOf(events[i])) {
        if (session().Ended() || !verdict.broken.empty()) break;
        Take(stroke, point, &verdict);
      }
      ++verdict.sent;
      if (verbose) {
        std::fprintf(stderr, "%4zu %s, at (%ld, %ld)\n     %s\n", i, Describe(events[i]).c_str(),
                     point.x, point.y, StateLine().c_str());
      }
    }
    return verdict;
  }

  void TestBody() override {}

 private:
  // A double click is two clicks at one point, the second soon after the
  // first, as Session::DoubleClick sends them; the invariants are checked
  // after each, since the first may change what the second lands on.
  static std::vector<Event> StrokesOf(const Event& e) {
    if (e.action != Action::kDoubleClick) return {e};
    Event first = e, second = e;
    first.action = Action::kClick;
    second.action = Action::kClickSoon;
    return {first, second};
  }

  // Sends one stroke at `point` and checks what it did.
  void Take(const Event& e, POINT point, Verdict* verdict) {
    const Before before = Look();
    const Gesture gesture = GestureOf(e, point, before);
    if (e.action == Action::kKeys && ClosePressed()) waiting_keys_.push_back(e);
    Send(e, point);
    const std::vector<Event> waited = TakeWaitingKeys();
    if (session().Ended()) {
      verdict->way = WayOfEnding(e, point, gesture, before);
      for (const Event& keys : waited) {
        if (verdict->way == Way::kNone) verdict->way = WayOfEnding(keys, point, gesture, before);
      }
      verdict->broken = BrokenEnding(e, verdict->way, before);
      return;
    }
    verdict->broken = waited.empty() ? Broken(e, gesture, before) : BrokenAlways();
    verdict->boxes += !before.box_open && !OpenBoxes().empty();
    verdict->menus += !before.menu_open && SystemMenu() != nullptr;
    verdict->toggles += CheckStates() != before.marks;
    verdict->moves += Moved(before);
    Remember(e, point, gesture, before);
  }

  // The program as it was before an event.
  struct Before {
    bool box_open = false;
    bool menu_open = false;   // the system menu, the main window's or the box's
    bool menu_alone = false;  // opened by a right click: it holds the mouse itself
    RECT menu{};
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    RECT rect{};  // the main window's
    std::vector<bool> marks;
    bool button_held = false;  // the left button
    bool in_move_loop = false;
    unsigned move_loops = 0;  // started so far
  };

  Before Look() const {
    Before b;
    b.box_open = !OpenBoxes().empty();
    b.menu_open = GetWindowRect(SystemMenu(), &b.menu);
    b.focus = GetFocus();
    b.active = GetActiveWindow();
    b.capture = GetCapture();
    b.menu_alone = b.menu_open && b.capture == SystemMenu();
    GetWindowRect(MainWindow(), &b.rect);
    b.marks = CheckStates();
    b.button_held = held_.down;
    b.in_move_loop = session().InMoveLoop();
    b.move_loops = session().MoveLoopsStarted();
    return b;
  }

  // What a person replaying a seed wants to see after each event.
  std::string StateLine() {
    if (session().Ended()) return "ended with " + std::to_string(session().ExitCode());
    std::ostringstream line;
    const HWND active = GetActiveWindow();
    line << "focus " << FocusedId() << ", active "
         << (active == MainWindow() ? "main"
             : active               ? ClassName(active)
                                    : "none")
         << ", capture "
         << (GetCapture()
                 ? ClassName(GetCapture()) + " " + std::to_string(GetDlgCtrlID(GetCapture()))
                 : "none")
         << ", menu " << (SystemMenu() != nullptr) << ", marks";
    for (bool mark : CheckStates()) line << " " << mark;
    return line.str();
  }

  // Nothing under way: no box, no menu, nothing holding the mouse, no
  // button held, no move loop. What a click or a key does from here is fixed.
  bool Quiet(const Before& b) const {
    return !b.box_open && !b.menu_open && b.capture == nullptr && !b.button_held && !b.in_move_loop;
  }

  // What lay under the pointer for the main window: one of its focusable
  // controls (0 for none) and its hit test. Nothing while the box is open,
  // nor inside an open menu, which take the mouse first; outside a menu a
  // press ends it and goes on to what it landed on
  // (tests/probes/sysmenu_mouse.cpp, defproc_nonclient_mouse.cpp).
  struct Spot {
    int control = 0;
    LRESULT hit = HTNOWHERE;
    bool operator==(const Spot& other) const {
      return control == other.control && hit == other.hit;
    }
  };

  Spot SpotAt(POINT p, const Before& before) const {
    Spot spot;
    if (before.box_open || !MainWindow() || (before.menu_open && PtInRect(&before.menu, p))) {
      return spot;
    }
    spot.hit = SendMessageA(MainWindow(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    for (int id : kTabRing) {
      RECT rect{};
      GetWindowRect(Control(id), &rect);
      if (PtInRect(&rect, p)) spot.control = id;
    }
    return spot;
  }

  // The control whose press is under way: a control holds the mouse from
  // its press until the release, and every press meanwhile goes to it
  // (tests/probes/button_double_click.cpp, check-held-right-click).
  int ControlHolding(HWND capture) const {
    for (int id : kTabRing) {
      if (capture && capture == Control(id)) return id;
    }
    return 0;
  }

  // What the left button did in an event: where the press that its release
  // ends went down, and where it came up. And, for any button, where its
  // last press landed and whether that press was a double click.
  struct Gesture {
    bool pressed = false;  // went down now
    bool released = false;
    bool had_press = false;  // the press that this release ends, now or before
    Spot down, up;
    bool clicked = false;  // pressed and released in the one stroke
    Spot here;
    bool doubled = false;
    bool double_on_icon = false;
  };

  Gesture GestureOf(const Event& e, POINT p, const Before& before) {
    if (e.action == Action::kOtherProgram) held_.spot = Spot{};  // the window loses the mouse
    Gesture g;
    g.here = SpotAt(p, before);
    g.doubled = Doubles(e, p, g.here);
    if (e.button != VK_LBUTTON) return g;
    g.double_on_icon = g.doubled && g.here.hit == HTSYSMENU;
    const int holder = ControlHolding(before.capture);
    if (Presses(e.action)) held_ = Held{true, holder ? Spot{holder, HTCLIENT} : g.here};
    g.pressed = Presses(e.action);
    g.released = Releases(e.action);
    g.had_press = held_.down || holder;
    g.down = held_.down ? held_.spot : Spot{holder, HTCLIENT};
    g.clicked = g.pressed && g.released;
    if (g.released) {
      g.up = g.here;
      held_ = Held{};
    }
    return g;
  }

  // Whether the event's last press makes a double click with the press
  // before it: the same button on the same part of the same window, near it
  // and soon after it, unless that one was a double click itself
  // (tests/probes/input_mouse_buttons.cpp).
  bool Doubles(const Event& e, POINT p, const Spot& here) const {
    const LastPress& last = last_press_;
    return e.action == Action::kClickSoon && last.valid && !last.doubled &&
           last.button == e.button && std::abs(last.at.x - p.x) < 2 &&
           std::abs(last.at.y - p.y) < 2 && last.spot.control == here.control &&
           (last.spot.hit == HTCLIENT) == (here.hit == HTCLIENT) && here.hit != HTNOWHERE;
  }

  // A click on the control, pressed and released on it.
  static bool ClickedOn(const Gesture& g, int id) {
    return g.released && g.had_press && g.down.control == id && g.up.control == id;
  }
  // Space, not as a system key, on the control that had the focus, for the
  // window (Ctrl+Alt+Space too: tests/probes/input_key.cpp). An open menu
  // takes it, unless the chord holds Alt, which ends the menu first
  // (sysmenu_keyboard_menu_mode.cpp, icon-ctrl-alt-space).
  bool SpaceOn(const Event& e, const Before& before, int id) const {
    return e.action == Action::kKeys && (!before.menu_open || (ModifiersOf(e.keys) & kAlt)) &&
           e.keys.back() == VK_SPACE && !IsSystemChord(e.keys) && before.focus == Control(id);
  }

  // ---- Where an event lands ----

  POINT PointOf(const Event& e) const {
    const std::optional<POINT> anchor = Anchor(e);
    if (!anchor) return POINT{e.dx, e.dy};  // its window is not there: the screen
    const POINT p = *anchor;
    if (e.target == Target::kMenu) {
      RECT menu{};
      GetWindowRect(SystemMenu(), &menu);
      return POINT{p.x + e.dx, menu.top + e.dy % (menu.bottom - menu.top)};
    }
    if (e.target == Target::kEdge && e.id == 2) return POINT{p.x + e.dy, p.y + e.dx};  // along it
    return POINT{p.x + e.dx, p.y + e.dy};
  }

  // The point of the event's target that its offsets start from, or none
  // while its window is not there.
  std::optional<POINT> Anchor(const Event& e) const {
    const HWND main = MainWindow();
    const HWND box = OpenBoxes().empty() ? nullptr : OpenBoxes()[0];
    const auto in = [](HWND window, POINT point) {
      return window ? std::optional<POINT>(point) : std::nullopt;
    };
    for (const CaptionPart& part : kCaptionParts) {
      if (part.target == e.target) return OnCaption(part.of_box ? box : main, part.hit);
    }
    RECT r{};
    switch (e.target) {
      case Target::kControl:
        return in(main, CentreOf(e.id));
      case Target::kClient:
        return in(main, ScreenPointOf(535, 320));  // right of the about box
      case Target::kEdge: {
        GetWindowRect(main, &r);
        const POINT edges[] = {{r.left + 1, (r.top + r.bottom) / 2},
                               {r.right - 2, (r.top + r.bottom) / 2},
                               {(r.left + r.right) / 2, r.bottom - 2}};
        return in(main, edges[e.id]);
      }
      case Target::kBoxOk:
        return in(box, CentreOfWindow(GetDlgItem(box, IDOK)));
      case Target::kBoxText: {
        GetClientRect(box, &r);
        POINT text{r.right / 2, r.bottom / 3};
        ClientToScreen(box, &text);
        return in(box, text);
      }
      case Target::kMenu:
        GetWindowRect(SystemMenu(), &r);
        return in(SystemMenu(), POINT{(r.left + r.right) / 2, r.top});
      default:  // the screen
        return std::nullopt;
    }
  }

  // The middle of the part of a window's caption that answers `hit`, found
  // by hit-testing along the caption.
  static std::optional<POINT> OnCaption(HWND window, LRESULT hit) {
    RECT outer{};
    if (!window || !GetWindowRect(window, &outer)) return std::nullopt;
    const int y =
        outer.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    int first = -1, last = -1;
    for (int x = outer.left; x < outer.right; ++x) {
      if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) != hit) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) return std::nullopt;
    return POINT{(first + last) / 2, y};
  }

  void Send(const Event& e, POINT p) {
    lw::testing::Session& s = session();
    switch (e.action) {
      case Action::kClick:
        return s.Click(p.x, p.y, e.button);
      case Action::kDoubleClick:  // sent as its two clicks (StrokesOf)
        return;
      case Action::kClickSoon:
        return s.ClickAfter(kSoonMs, p.x, p.y, e.button);
      case Action::kPress:
        return s.Press(p.x, p.y, e.button);
      case Action::kRelease:
        return s.Release(p.x, p.y, e.button);
      case Action::kMove:
        return s.MoveMouse(p.x, p.y);
      case Action::kDrag:
        s.Press(p.x, p.y, e.button);
        s.MoveMouse(e.out.x, e.out.y);
        s.MoveMouse(p.x, p.y);
        return s.Release(p.x, p.y, e.button);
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

  // ---- The invariants ----

  // The close button's loop asks for the mouse alone: keys pressed while it
  // holds the mouse wait in the queue and act once it lets go
  // (tests/probes/modal_track_close_button.cpp, menu-close-off-keys).
  bool ClosePressed() const { return held_.down && held_.spot.hit == HTCLOSE; }

  std::vector<Event> TakeWaitingKeys() {
    if (ClosePressed()) return {};
    return std::exchange(waiting_keys_, {});
  }

  // The invariants that hold whatever the event was.
  std::string BrokenAlways() const {
    const std::vector<HWND> boxes = OpenBoxes();
    if (boxes.size() > 1) return "two boxes open";
    if (!MainWindow()) return "the main window is gone, yet the program runs";
    if (IsWindowEnabled(MainWindow()) != boxes.empty()) {
      return "the main window is not disabled exactly while the box is open";
    }
    return "";
  }

  // The name of the first invariant the event broke, or empty.
  std::string Broken(const Event& e, const Gesture& g, const Before& before) {
    if (std::string broken = BrokenAlways(); !broken.empty()) return broken;
    const std::vector<HWND> boxes = OpenBoxes();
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
    if (Moved(before) && !Moving(before)) return "the window's rectangle changed without a move";
    if (std::string broken = BrokenFocus(e, g, before); !broken.empty()) return broken;
    return Quiet(before) ? BrokenPromise(e, g, before) : "";
  }

  bool Moved(const Before& before) const {
    RECT rect{};
    return GetWindowRect(MainWindow(), &rect) && !EqualRect(&rect, &before.rect);
  }

  // The window moves only inside a move loop: one that ran before the event
  // (it may run unseen, holding nothing, once a menu started inside it has
  // ended: tests/probes/modal_track_move.cpp, menu-move-held-alt-c) or one
  // that the event started, by a press on the caption or the menu's Move.
  bool Moving(const Before& before) const {
    return before.in_move_loop || session().MoveLoopsStarted() != before.move_loops;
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

  // From a quiet window, what a click or a key must do: a click on a check
  // box toggles its mark (the second press of a double click too:
  // tests/probes/button_double_click.cpp), a click on 立即优化 opens the box,
  // Space does the same on the focused control (input_key.cpp), and Tab and
  // Shift+Tab walk the ring.
  std::string BrokenPromise(const Event& e, const Gesture& g, const Before& before) const {
    const bool active = before.active == MainWindow();
    int clicked = g.clicked && g.down == g.up ? g.down.control : 0;
    if (e.action == Action::kKeys && active && !IsSystemChord(e.keys) &&
        e.keys.back() == VK_SPACE) {
      clicked = GetDlgCtrlID(before.focus);
    }
    if (clicked == kButton1 && OpenBoxes().empty()) return "立即优化 was clicked and no box opened";
    const std::vector<bool> now = CheckStates();
    for (size_t i = 0; i < now.size(); ++i) {
      if (kCheckBoxes[i] == clicked && now[i] == before.marks[i]) {
        return "a check box was clicked and its mark stayed";
      }
    }
    return active && e.action == Action::kKeys ? BrokenTab(e.keys, before) : "";
  }

  std::string BrokenTab(const std::vector<UINT>& keys, const Before& before) const {
    if (!IsChord(keys, 0, VK_TAB) && !IsChord(keys, kShift, VK_TAB)) return "";
    const int* at = std::find(std::begin(kTabRing), std::end(kTabRing), GetDlgCtrlID(before.focus));
    if (at == std::end(kTabRing)) return "";
    const int count = static_cast<int>(std::size(kTabRing));
    const int step = ModifiersOf(keys) == kShift ? count - 1 : 1;
    return FocusedId() == kTabRing[(at - kTabRing + step) % count]
               ? ""
               : "Tab or Shift+Tab did not walk the ring";
  }

  // What the program remembers of the main window's focus while it is
  // active, for its coming back: the click on 立即优化 that opened the box
  // gave the button the focus first. And the press the next one may make a
  // double click with; a control's press is over once it no longer holds
  // the mouse.
  void Remember(const Event& e, POINT p, const Gesture& g, const Before& before) {
    if (!before.box_open && !OpenBoxes().empty() && ClickedOn(g, kButton1)) {
      last_main_focus_ = Control(kButton1);
    }
    const HWND focus = GetFocus();
    if (GetActiveWindow() == MainWindow() && focus && GetParent(focus) == MainWindow()) {
      last_main_focus_ = focus;
    }
    if (held_.spot.control && GetCapture() != Control(held_.spot.control)) held_.spot = Spot{};
    // Only input moves the clock of the double clicks on.
    if (e.action == Action::kOtherProgram || e.action == Action::kReturn) return;
    const bool pressed_last =
        e.action == Action::kClick || e.action == Action::kClickSoon || e.action == Action::kPress;
    last_press_ = LastPress{pressed_last, e.button, p, g.here, g.doubled};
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

  // Which of the ways of closing the event was, if any: the keys that close
  // the window, the close button pressed and released on it, the system
  // menu's Close by key or by mouse (a right release too in the menu alone),
  // a double click on the icon, whatever the menus did before it
  // (tests/probes/sysmenu_mouse.cpp, defproc_nonclient_mouse.cpp); and a
  // WM_QUIT from outside.
  Way WayOfEnding(const Event& e, POINT p, const Gesture& g, const Before& before) const {
    if (e.action == Action::kQuit) return Way::kQuit;
    if (e.action == Action::kKeys) {
      if (IsChord(e.keys, 0, VK_ESCAPE)) return Way::kEscape;
      if (ClosesWindow(e.keys)) return Way::kAltF4;
      if (before.menu_open && ChoosesInMenu(e.keys)) return Way::kMenuKey;
      return Way::kNone;
    }
    if (g.released && g.had_press && g.down.hit == HTCLOSE && g.up.hit == HTCLOSE) {
      return Way::kCloseButton;
    }
    const bool chooser = e.button == VK_LBUTTON || (e.button == VK_RBUTTON && before.menu_alone);
    if (Releases(e.action) && chooser && before.menu_open && PtInRect(&before.menu, p)) {
      return Way::kMenuClick;
    }
    return g.double_on_icon ? Way::kIconDouble : Way::kNone;
  }

  std::string BrokenEnding(const Event& e, Way way, const Before& before) {
    if (e.action == Action::kQuit) {
      return session().ExitCode() == e.id ? "" : "ended by WM_QUIT, but not with its code";
    }
    if (session().ExitCode() != 0) return "ended with a code other than 0";
    if (before.box_open) return "ended while the box was open";
    return way == Way::kNone ? "ended by something that is none of the ways of closing" : "";
  }

  // The left button, while it is held, and where it went down.
  struct Held {
    bool down = false;
    Spot spot;
  };
  // The last input's press, if it was one.
  struct LastPress {
    bool valid = false;
    UINT button = 0;
    POINT at{};
    Spot spot;
    bool doubled = false;
  };
  Held held_;
  LastPress last_press_;
  HWND last_main_focus_ = nullptr;
  std::vector<Event> waiting_keys_;  // sent while the close button was pressed
};

}  // namespace

const char* WayName(Way way) {
  static const char* const kNames[] = {"-",          "WM_QUIT",          "Escape",
                                       "Alt+F4",     "menu key",         "the close button",
                                       "menu click", "icon double click"};
  return kNames[static_cast<int>(way)];
}

Verdict RunSoak(const std::vector<Event>& events, bool verbose) {
  SoakRun run;
  return run.Run(events, verbose);
}

}  // namespace app_test
