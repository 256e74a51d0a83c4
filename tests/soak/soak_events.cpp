#include "soak_events.h"

#include <iterator>
#include <sstream>

#include "app_test.h"

namespace app_test {
namespace {

// ---- The keyboard: every key of interest with every combination of Shift,
// Ctrl and Alt, less what a desktop takes before the window sees it ----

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

// The chords that lead somewhere, drawn more often than their share of the
// whole set: menu mode and the system menu, their keys, the check marks and
// the focus.
const std::vector<UINT> kFrequentChords[] = {{VK_MENU},  {VK_F10},    {VK_MENU, VK_SPACE},
                                             {VK_SPACE}, {VK_TAB},    {VK_SHIFT, VK_TAB},
                                             {VK_DOWN},  {VK_RETURN}, {'C'},
                                             {'M'},      {VK_LEFT}};

// ---- The mouse ----

template <typename T>
struct Weighted {
  T value;
  unsigned weight;
};

template <typename T, size_t N>
T Pick(const Weighted<T> (&table)[N], unsigned roll) {
  for (const Weighted<T>& entry : table) {
    if (roll < entry.weight) return entry.value;
    roll -= entry.weight;
  }
  return table[N - 1].value;
}

template <typename T, size_t N>
constexpr unsigned TotalWeight(const Weighted<T> (&table)[N]) {
  unsigned total = 0;
  for (const Weighted<T>& entry : table) total += entry.weight;
  return total;
}

// Per thousand events.
constexpr Weighted<Action> kActions[] = {
    {Action::kKeys, 380},     {Action::kOtherProgram, 5}, {Action::kReturn, 5},
    {Action::kQuit, 1},       {Action::kClick, 240},      {Action::kDoubleClick, 60},
    {Action::kClickSoon, 50}, {Action::kPress, 75},       {Action::kRelease, 75},
    {Action::kMove, 50},      {Action::kDrag, 59},
};
static_assert(TotalWeight(kActions) == 1000);

constexpr Weighted<UINT> kButtons[] = {{VK_LBUTTON, 75}, {VK_RBUTTON, 17}, {VK_MBUTTON, 8}};

// How far off its point an event at a target may land, either way.
struct Spread {
  Target target;
  int dx, dy;
};
constexpr Weighted<Spread> kTargets[] = {
    {{Target::kControl, 10, 5}, 38}, {{Target::kClient, 50, 90}, 5},
    {{Target::kCaption, 100, 4}, 6}, {{Target::kIcon, 6, 4}, 6},
    {{Target::kMainClose, 4, 4}, 1}, {{Target::kEdge, 1, 100}, 4},
    {{Target::kBoxOk, 10, 5}, 10},   {{Target::kBoxCaption, 40, 4}, 3},
    {{Target::kBoxClose, 4, 4}, 2},  {{Target::kBoxText, 20, 5}, 3},
    {{Target::kMenu, 10, 0}, 12},    {{Target::kScreen, 0, 0}, 10},
};
constexpr int kEdges = 3;

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kMenuDepth = 200;  // more than the menu is tall: the point wraps inside it

const char* ActionName(Action action) {
  static const char* const kNames[] = {"click",         "double click", "click soon", "press",
                                       "release",       "move",         "drag",       "keys",
                                       "other program", "return",       "quit"};
  return kNames[static_cast<int>(action)];
}

const char* TargetName(Target target) {
  static const char* const kNames[] = {"control",   "client",   "caption", "icon",
                                       "close",     "edge",     "box OK",  "box caption",
                                       "box close", "box text", "menu",    "screen"};
  return kNames[static_cast<int>(target)];
}

// A left click on the close button or a double click on the icon is kept
// one time in three, as the chords that close the window are.
bool SurelyCloses(const Event& e) {
  if (e.button != VK_LBUTTON || e.action == Action::kPress || e.action == Action::kRelease) {
    return false;
  }
  return e.target == Target::kMainClose ||
         (e.target == Target::kIcon && e.action == Action::kDoubleClick);
}

const char* ButtonName(UINT button) {
  return button == VK_RBUTTON ? "right " : button == VK_MBUTTON ? "middle " : "";
}

}  // namespace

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

bool IsSystemChord(const std::vector<UINT>& keys) {
  return (ModifiersOf(keys) & (kAlt | kCtrl)) == kAlt;
}

bool ClosesWindow(const std::vector<UINT>& keys) {
  return IsChord(keys, 0, VK_ESCAPE) || (keys.back() == VK_F4 && IsSystemChord(keys));
}

Event EventSource::Next() {
  const Action action = Pick(kActions, Below(TotalWeight(kActions)));
  switch (action) {
    case Action::kKeys:
      return NextKeys();
    case Action::kQuit:
      return Event{action, Target::kScreen, VK_LBUTTON, 1 + Below(1000)};
    case Action::kOtherProgram:
    case Action::kReturn:
      return Event{action};
    default:
      return NextMouse(action);
  }
}

// A chord that closes the window is kept one time in three, so that runs go
// on long enough to reach deep states.
Event EventSource::NextKeys() {
  Event e;
  e.action = Action::kKeys;
  do {
    e.keys = Below(4) == 0 ? kFrequentChords[Below(std::size(kFrequentChords))]
                           : Chords()[Below(Chords().size())].keys;
  } while (ClosesWindow(e.keys) && Below(3) != 0);
  return e;
}

Event EventSource::NextMouse(Action action) {
  Event e;
  e.action = action;
  Spread spread;
  do {
    e.button = Pick(kButtons, Below(TotalWeight(kButtons)));
    spread = Pick(kTargets, Below(TotalWeight(kTargets)));
    e.target = spread.target;
  } while (SurelyCloses(e) && Below(3) != 0);
  if (e.target == Target::kControl) e.id = kControlPlaces[Below(std::size(kControlPlaces))].id;
  if (e.target == Target::kEdge) e.id = Below(kEdges);
  if (e.target == Target::kScreen) {
    e.dx = Below(kScreenWidth);
    e.dy = Below(kScreenHeight);
  } else {
    e.dx = Below(2 * spread.dx + 1) - spread.dx;
    e.dy = e.target == Target::kMenu ? Below(kMenuDepth) : Below(2 * spread.dy + 1) - spread.dy;
  }
  e.out = POINT{Below(kScreenWidth), Below(kScreenHeight)};
  return e;
}

std::vector<Event> EventsOf(uint64_t seed, int count) {
  EventSource source(seed);
  std::vector<Event> events;
  for (int i = 0; i < count; ++i) events.push_back(source.Next());
  return events;
}

std::string Describe(const Event& e) {
  std::ostringstream text;
  switch (e.action) {
    case Action::kKeys:
      text << "keys";
      for (const Chord& chord : Chords()) {
        if (chord.keys == e.keys) text << " " << chord.name;
      }
      return text.str();
    case Action::kQuit:
      text << "quit " << e.id;
      return text.str();
    case Action::kOtherProgram:
    case Action::kReturn:
      return ActionName(e.action);
    default:
      break;
  }
  text << ActionName(e.action) << " " << ButtonName(e.button) << TargetName(e.target);
  if (e.target == Target::kControl || e.target == Target::kEdge) text << " " << e.id;
  text << " (" << e.dx << ", " << e.dy << ")";
  if (e.action == Action::kDrag) text << " out to (" << e.out.x << ", " << e.out.y << ")";
  return text.str();
}

}  // namespace app_test
