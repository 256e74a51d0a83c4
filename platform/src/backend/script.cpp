/*
 * Turns a script into a list of actions and runs them against a testing session, or, without a
 * script, saves the screen and closes the program's windows. SplitLines takes the script from a
 * file when one by that name opens, else from the string itself. ParseScript splits each line into
 * words and has Parse build one Action per line, either from the pointer command table or from the
 * other verbs. Nothing runs until every line has parsed; RunScript then calls the actions in order
 * and stops at the first that returns false. Relative paths are joined to the base set by
 * SetScriptBase, and stay as given while it is empty.
 */
#include "backend/script.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "core/state.h"
#include "text/code_page.h"

namespace lw {
namespace {

// Codes of the runner itself, returned in place of the program's own: 2 when nothing ran, 3 when
// the program was still running or an expect-ended failed.
constexpr int kMalformed = 2;
constexpr int kStillRunning = 3;

// A function-local static, so the base exists on first use; it is empty until SetScriptBase stores
// one.
std::string& Base() {
  static std::string base;
  return base;
}

// Empty and absolute paths, and any path while no base is set, pass through unchanged; with base
// "/tmp/run", "shots/a.png" becomes "/tmp/run/shots/a.png".
std::string Resolve(const std::string& path) {
  return path.empty() || path[0] == '/' || Base().empty() ? path : Base() + "/" + path;
}

// A blank line is not a comment: there is no first character to be '#'.
bool IsComment(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t\r");
  return start != std::string::npos && text[start] == '#';
}

// The lines of the script, numbered from 1; a ';' also starts a new line,
// except in a comment, which runs to the end of its line.
std::vector<std::pair<int, std::string>> SplitLines(const std::string& script) {
  std::string text = script;
  // Any script string that names a readable file is read as that file; otherwise the string holds
  // the commands, as in "idle;shot a.png".
  std::ifstream file(Resolve(script));
  if (file) {
    std::stringstream all;
    all << file.rdbuf();
    text = all.str();
  }
  std::vector<std::pair<int, std::string>> lines;
  std::string current;
  int number = 1;
  for (char c : text + "\n") {
    if (c != '\n' && (c != ';' || IsComment(current))) {
      current += c;
      continue;
    }
    // Blank and comment lines are dropped but still used a number, so reported numbers match the
    // file's own lines.
    const size_t start = current.find_first_not_of(" \t\r");
    if (start != std::string::npos && !IsComment(current))
      lines.emplace_back(number, current.substr(start));
    current.clear();
    ++number;
  }
  return lines;
}

// A whole word as a decimal int, refusing anything else and numbers out of range.
bool ParseInt(const std::string& word, int* value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, *value);
  // Checking stop against end refuses "12x"; from_chars refuses "+5" and an empty word, and
  // accepts "-5".
  return error == std::errc() && stop == end && !word.empty();
}

bool ParseKey(std::string name, UINT* vk) {
  // Uppercased first, so "esc" and "Esc" both match; a single letter then maps to its uppercase
  // character code.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const std::map<std::string, UINT> named = {
      {"TAB", VK_TAB},       {"SPACE", VK_SPACE},  {"RETURN", VK_RETURN},  {"ENTER", VK_RETURN},
      {"ESCAPE", VK_ESCAPE}, {"ESC", VK_ESCAPE},   {"BACK", VK_BACK},      {"LEFT", VK_LEFT},
      {"RIGHT", VK_RIGHT},   {"UP", VK_UP},        {"DOWN", VK_DOWN},      {"ALT", VK_MENU},
      {"SHIFT", VK_SHIFT},   {"CTRL", VK_CONTROL}, {"CONTROL", VK_CONTROL}};
  int function_key = 0;
  if (auto it = named.find(name); it != named.end()) {
    *vk = it->second;
  } else if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    *vk = static_cast<UINT>(name[0]);
  } else if (name.size() >= 2 && name[0] == 'F' && ParseInt(name.substr(1), &function_key) &&
             function_key >= 1 && function_key <= 12) {
    *vk = VK_F1 + function_key - 1;
  } else {
    return false;
  }
  return true;
}

// "ALT+F4": ALT goes down, then F4 down and up, and ALT up again.
bool ParseChord(const std::string& chord, std::vector<UINT>* keys) {
  std::stringstream parts(chord);
  std::string part;
  while (std::getline(parts, part, '+')) {
    UINT vk;
    if (!ParseKey(part, &vk)) return false;
    keys->push_back(vk);
  }
  // getline yields no empty part after a trailing '+', so "ALT+" would pass as plain ALT without
  // this check; an empty middle part, as in "ALT++F4", fails ParseKey.
  return !keys->empty() && chord.back() != '+';
}

HWND FindByUtf8Title(const std::string& title) {
  // Script words never contain whitespace, so only captions without spaces can be matched.
  for (Window* w : TopLevelWindows())
    if (GbkToUtf8(w->text) == title) return w->handle;
  return nullptr;
}

// The first visible window with this control identifier, topmost first.
HWND FindVisibleControl(int id, const std::vector<Window*>& windows) {
  // A hidden window is skipped with all its children, and only child windows can match the
  // identifier.
  for (Window* w : windows) {
    if (!w->Visible()) continue;
    if (w->IsChild() && w->id == id) return w->handle;
    if (HWND found = FindVisibleControl(id, w->children)) return found;
  }
  return nullptr;
}

void Shot(testing::Session& session, const std::string& path, HWND window) {
  if (!session.SavePng(Resolve(path), window)) std::printf("lw: cannot write %s\n", path.c_str());
}

using Words = std::vector<std::string>;
// What one line of the script does; false when the script must stop with
// kStillRunning.
using Action = std::function<bool(testing::Session&)>;

// Always goes on with the script.
Action Continue(std::function<void(testing::Session&)> step) {
  return [step = std::move(step)](testing::Session& session) {
    step(session);
    return true;
  };
}

// The commands that take a screen point: what each does there.
using PointerCommand = std::function<void(testing::Session&, int, int)>;
const std::map<std::string, PointerCommand>& PointerCommands() {
  static const std::map<std::string, PointerCommand> commands = {
      {"move", [](testing::Session& s, int x, int y) { s.MoveMouse(x, y); }},
      {"click", [](testing::Session& s, int x, int y) { s.Click(x, y); }},
      {"press", [](testing::Session& s, int x, int y) { s.Press(x, y); }},
      {"release", [](testing::Session& s, int x, int y) { s.Release(x, y); }}};
  return commands;
}

// The action for one line's words; empty with *why set when the line is malformed.
Action Parse(const Words& words, std::string* why) {
  // SplitLines drops blank lines, so every line has at least one word.
  const std::string& verb = words[0];
  const size_t count = words.size() - 1;
  // A wrong count sets the reason and makes the verb's test fail, so the chain falls through to
  // the end, which keeps that reason: "idle now" reports "\"idle\" takes nothing", not "no such
  // command".
  const auto wants = [&](size_t n, const char* what) {
    if (count != n) *why = "\"" + verb + "\" takes " + what;
    return count == n;
  };
  if (auto pointer = PointerCommands().find(verb); pointer != PointerCommands().end()) {
    int x = 0, y = 0;
    if (!wants(2, "a point X Y")) return {};
    if (!ParseInt(words[1], &x) || !ParseInt(words[2], &y)) {
      *why = "not a point: " + words[1] + " " + words[2];
      return {};
    }
    return Continue([x, y, step = pointer->second](testing::Session& s) { step(s, x, y); });
  }
  if (verb == "idle" && wants(0, "nothing")) return Continue([](testing::Session& s) { s.Idle(); });
  if (verb == "key" && wants(1, "one key or chord")) {
    std::vector<UINT> keys;
    if (!ParseChord(words[1], &keys)) {
      *why = "no such key: " + words[1];
      return {};
    }
    return Continue([keys](testing::Session& s) { s.KeyChord(keys); });
  }
  if (verb == "click-control" && wants(1, "a control identifier")) {
    int id = 0;
    if (!ParseInt(words[1], &id)) {
      *why = "not a control identifier: " + words[1];
      return {};
    }
    return Continue([id](testing::Session& s) {
      if (HWND control = FindVisibleControl(id, TopLevelWindows())) {
        RECT r{};
        GetWindowRect(control, &r);
        // The centre of the control's screen rectangle, rounded down: {10, 20, 110, 60} gives (60,
        // 40).
        s.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      } else {
        std::printf("lw: no visible control %d\n", id);
      }
    });
  }
  if (verb == "shot" && wants(1, "a file")) {
    return Continue([file = words[1]](testing::Session& s) { Shot(s, file, nullptr); });
  }
  if (verb == "shot-window" && wants(2, "a title and a file")) {
    return Continue([title = words[1], file = words[2]](testing::Session& s) {
      if (HWND w = FindByUtf8Title(title)) {
        Shot(s, file, w);
      } else {
        std::printf("lw: no window titled %s\n", title.c_str());
      }
    });
  }
  if (verb == "shot-active" && wants(1, "a file")) {
    return Continue([file = words[1]](testing::Session& s) {
      // Without an active window nothing is written and nothing printed.
      if (HWND w = GetActiveWindow()) Shot(s, file, w);
    });
  }
  if (verb == "expect-ended" && wants(0, "nothing")) {
    // The only action that can stop the script early.
    return [](testing::Session& s) {
      if (s.Ended()) return true;
      std::printf("lw: expected the program to have ended, it is still running\n");
      return false;
    };
  }
  if (verb == "print-cwd" && wants(0, "nothing")) {
    return Continue([](testing::Session&) {
      char cwd[PATH_MAX];
      // A failed getcwd prints "?".
      std::printf("%s\n", getcwd(cwd, sizeof cwd) ? cwd : "?");
    });
  }
  if (why->empty()) *why = "no such command: " + verb;
  return {};
}

// Every line, or nothing when some line is malformed: each of those is
// reported on stderr with its number.
bool ParseScript(const std::string& script, std::vector<Action>* actions) {
  bool sound = true;
  for (const auto& [line, text] : SplitLines(script)) {
    std::istringstream in(text);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    std::string why;
    Action run = Parse(words, &why);
    if (!run) {
      std::fprintf(stderr, "lw: script line %d: %s (\"%s\")\n", line, why.c_str(), text.c_str());
      sound = false;
    }
    // Malformed lines still add an empty action, but RunScript never runs the list when
    // ParseScript returns false.
    actions->push_back(std::move(run));
  }
  return sound;
}

}  // namespace

void SetScriptBase(const std::string& base) { Base() = base; }

int RunScript(testing::Session& session, const std::string& script) {
  std::vector<Action> actions;
  if (!ParseScript(script, &actions)) return kMalformed;
  for (const Action& action : actions)
    if (!action(session)) return kStillRunning;
  if (session.Ended()) return session.ExitCode();
  std::printf("lw: the script ended with the program still running\n");
  return kStillRunning;
}

int RunDefault(testing::Session& session, const std::string& shot) {
  // The screenshot is attempted first; a failure is only printed and the windows are still closed.
  if (session.SavePng(Resolve(shot), nullptr)) {
    std::printf("lw: screen written to %s\n", Resolve(shot).c_str());
  } else {
    std::printf("lw: cannot write %s\n", shot.c_str());
  }
  // Each close may open or close other windows; give up after a few rounds.
  for (int round = 0; round < 8 && !session.Ended(); ++round) {
    // Handles are gathered before any close, since closing changes TopLevelWindows; IsWindow skips
    // a window that an earlier close in the same round already destroyed.
    std::vector<HWND> tops;
    for (Window* w : TopLevelWindows())
      if (w->Visible()) tops.push_back(w->handle);
    if (tops.empty()) break;
    for (HWND h : tops)
      if (IsWindow(h)) session.CloseRequest(h);
  }
  if (session.Ended()) return session.ExitCode();
  std::printf("lw: the program did not end when its windows were closed\n");
  return kStillRunning;
}

}  // namespace lw
