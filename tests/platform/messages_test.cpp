// The queue: what GetMessageA returns in which order, Peek, Send, and the
// characters TranslateMessage makes from keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/harness.h"
#include "test_data.h"

namespace {

using lw::testing::Session;

// Runs small programs through a Session and checks the queue's order: posted messages before
// WM_QUIT, WM_QUIT before a pending paint, WM_PAINT only when nothing else waits, peeking with and
// without removal and by message range, nested synchronous sends, and a GetMessageA that blocks
// while idle. Each program's body runs inside Session::Start; TheJournal records what its windows
// receive, and its hook can answer a message itself by returning true with an answer. Keys pressed
// through the session are checked against the key and character messages they produce, first for a
// fixed US-layout table, then for every chord in a recorded probe file.
TEST(Messages, PostedComeBeforeQuitAndQuitBeforePaint) {
  Session s;
  std::vector<UINT> got;
  int code = 0;
  s.Start([&] {
    RegisterTestClass();
    HWND w = MakeTopLevel("t", 0, 0, 100, 100);
    ShowWindow(w, SW_SHOW);  // leaves paint pending
    // Posted before both WM_USER messages, the quit still comes after them: it is taken only once
    // no posted message is left.
    PostQuitMessage(7);
    PostMessageA(w, WM_USER, 0, 0);
    PostMessageA(w, WM_USER + 1, 0, 0);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) got.push_back(m.message);
    // GetMessageA returned 0 for WM_QUIT, whose wParam carries the 7 given to PostQuitMessage; the
    // program's return value becomes the session's exit code.
    code = static_cast<int>(m.wParam);
    return code;
  });
  // No WM_PAINT: the loop ended on WM_QUIT before the pending paint was ever fetched.
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  EXPECT_EQ(s.ExitCode(), 7);
}

TEST(Messages, PaintComesWhenNothingElseIsQueuedAndOnlyWhileThereIsSomethingToPaint) {
  Session s;
  std::vector<UINT> got;
  s.Start([&] {
    RegisterTestClass();
    HWND w = MakeTopLevel("t", 0, 0, 100, 100);
    ShowWindow(w, SW_SHOW);
    PostMessageA(w, WM_USER, 0, 0);
    MSG m;
    // Two fetches: the posted WM_USER first, then WM_PAINT, since the queue is otherwise empty and
    // the shown window still needs painting.
    for (int i = 0; i < 2 && GetMessageA(&m, nullptr, 0, 0); ++i) {
      got.push_back(m.message);
      DispatchMessageA(&m);  // DefWindowProcA validates on WM_PAINT
    }
    // The dispatched WM_PAINT validated the window, so nothing is left and the non-removing peek
    // fails, recording 0.
    got.push_back(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE) ? m.message : 0);
    return 0;
  });
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_PAINT, 0}));
}

TEST(Messages, PeekWithoutRemovingLeavesTheMessage) {
  Session s;
  std::vector<UINT> got;
  s.Start([&] {
    RegisterTestClass();
    HWND w = MakeTopLevel("t", 0, 0, 100, 100);
    PostMessageA(w, WM_USER, 1, 0);
    PostMessageA(w, WM_USER + 5, 2, 0);
    MSG m;
    got.push_back(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE) ? m.message : 0);
    // The range WM_USER + 5 to WM_USER + 5 removes the second message ahead of the first, leaving
    // WM_USER at the front.
    got.push_back(PeekMessageA(&m, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE) ? m.message : 0);
    got.push_back(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) ? m.message : 0);
    // The queue is empty now, so the peek fails and 0 is recorded.
    got.push_back(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) ? m.message : 0);
    return 0;
  });
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 5, WM_USER, 0}));
}

TEST(Messages, SendIsSynchronousAndReentrant) {
  std::vector<std::string> trace;  // outlives the program: its hook writes here
  Session s;
  s.Start([&] {
    RegisterTestClass();
    HWND w = MakeTopLevel("t", 0, 0, 100, 100);
    TheJournal().hook = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT* answer) {
      if (msg != WM_USER) return false;
      trace.push_back("in " + std::to_string(wp));
      // Each level sends again with wp - 1 before answering; the innermost leaves its answer at 0,
      // so wp 2 gets 0 + 1 + 1 = 2.
      if (wp > 0) *answer = SendMessageA(hwnd, WM_USER, wp - 1, 0) + 1;
      trace.push_back("out " + std::to_string(wp));
      return true;
    };
    const LRESULT depth = SendMessageA(w, WM_USER, 2, 0);
    trace.push_back("result " + std::to_string(depth));
    return 0;
  });
  // The strict nesting shows each send finishes inside its caller's hook before that hook goes on.
  EXPECT_EQ(trace, (std::vector<std::string>{"in 2", "in 1", "in 0", "out 0", "out 1", "out 2",
                                             "result 2"}));
}

TEST(Messages, GetMessageWaitsForInputWithoutSpinning) {
  int loops = 0;  // outlives the program: its hook counts here
  Session s;
  // Counts every message the windows get; returning false leaves each to the window's own
  // handling.
  TheJournal().hook = [&](HWND, UINT, WPARAM, LPARAM, LRESULT*) {
    ++loops;
    return false;
  };
  StartShownWindow(s, "t", 0, 0, 100, 100);
  // Once the window is shown and settled, two idle turns must deliver nothing more.
  const int settled = loops;
  s.Idle();
  s.Idle();
  EXPECT_EQ(loops, settled);
  EXPECT_FALSE(s.Ended());
}

// The held keys go down before vk and stay down; ch is compared as an unsigned char.
struct KeyCase {
  std::vector<UINT> held;
  UINT vk;
  UINT keyMessage;
  UINT charMessage;  // 0: none
  char ch;
};

class TranslateKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TranslateKeys, MakeTheKeyAndCharacterMessagesOfAUsKeyboard) {
  const KeyCase& c = GetParam();
  Session s;
  HWND w = StartShownWindow(s, "t", 0, 0, 100, 100);
  for (UINT k : c.held) s.KeyDown(k);
  // Cleared after the held keys go down, so only vk's own key message is left to count.
  TheJournal().records.clear();
  s.Key(c.vk);
  std::vector<Record> keys, chars;
  for (const Record& r : TheJournal().records) {
    if (r.msg == WM_KEYDOWN || r.msg == WM_SYSKEYDOWN) keys.push_back(r);
    if (r.msg == WM_CHAR || r.msg == WM_SYSCHAR) chars.push_back(r);
  }
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].msg, c.keyMessage);
  EXPECT_EQ(keys[0].wp, c.vk);
  if (c.charMessage == 0) {
    EXPECT_TRUE(chars.empty());
  } else {
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].msg, c.charMessage);
    EXPECT_EQ(chars[0].wp, static_cast<unsigned char>(c.ch));
  }
}

// Alt alone makes system messages, F10 is a system key with no character, Ctrl with Alt makes
// plain key messages with no character, and arrows type nothing.
INSTANTIATE_TEST_SUITE_P(UsLayout, TranslateKeys,
                         ::testing::Values(KeyCase{{}, 'A', WM_KEYDOWN, WM_CHAR, 'a'},
                                           KeyCase{{VK_SHIFT}, 'A', WM_KEYDOWN, WM_CHAR, 'A'},
                                           KeyCase{{}, '7', WM_KEYDOWN, WM_CHAR, '7'},
                                           KeyCase{{}, VK_SPACE, WM_KEYDOWN, WM_CHAR, ' '},
                                           KeyCase{{}, VK_RETURN, WM_KEYDOWN, WM_CHAR, '\r'},
                                           KeyCase{{}, VK_ESCAPE, WM_KEYDOWN, WM_CHAR, 0x1B},
                                           KeyCase{{}, VK_TAB, WM_KEYDOWN, WM_CHAR, '\t'},
                                           KeyCase{{}, VK_BACK, WM_KEYDOWN, WM_CHAR, 0x08},
                                           KeyCase{{VK_MENU}, 'X', WM_SYSKEYDOWN, WM_SYSCHAR, 'x'},
                                           KeyCase{{}, VK_F10, WM_SYSKEYDOWN, 0, 0},
                                           // Ctrl with Alt is no system chord.
                                           KeyCase{
                                               {VK_CONTROL, VK_MENU}, VK_SPACE, WM_KEYDOWN, 0, 0},
                                           KeyCase{{VK_CONTROL, VK_MENU}, 'C', WM_KEYDOWN, 0, 0},
                                           KeyCase{{VK_MENU}, VK_CONTROL, WM_KEYDOWN, 0, 0},
                                           KeyCase{{VK_CONTROL}, VK_F10, WM_SYSKEYDOWN, 0, 0},
                                           KeyCase{{}, VK_LEFT, WM_KEYDOWN, 0, 0}));

// The characters a chord types, as the probe writes them: "CHAR 20" or
// "SYSCHAR 61" joined by ' ', or "-".
std::string TypedBy(Session& s, UINT vk, const std::string& modifiers) {
  // A modifier is held when its name appears anywhere in the text; they go down in the order
  // shift, ctrl, alt and come up in reverse.
  const std::pair<const char*, UINT> kModifiers[] = {
      {"shift", VK_SHIFT}, {"ctrl", VK_CONTROL}, {"alt", VK_MENU}};
  std::vector<UINT> held;
  for (const auto& [name, key] : kModifiers)
    if (modifiers.find(name) != std::string::npos) held.push_back(key);
  TheJournal().records.clear();
  for (UINT key : held) s.KeyDown(key);
  s.Key(vk);
  for (auto it = held.rbegin(); it != held.rend(); ++it) s.KeyUp(*it);
  std::string typed;
  for (const Record& r : TheJournal().records) {
    if (r.msg != WM_CHAR && r.msg != WM_SYSCHAR) continue;
    // The longest entry, " SYSCHAR 61", takes 11 characters plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%s%s %02x", typed.empty() ? "" : " ",
                  r.msg == WM_CHAR ? "CHAR" : "SYSCHAR", static_cast<unsigned>(r.wp));
    typed += text;
  }
  return typed.empty() ? "-" : typed;
}

// Every key of the explorer's vocabulary with every combination of Shift,
// Ctrl and Alt types what it types on the platform, as
// tests/probes/input_key_characters.cpp recorded it. The window answers
// system commands and closes itself, as the probe's does.
TEST(Messages, EveryChordTypesThePlatformsCharacters) {
  const std::string path = TestDataFolder() + "/probes/input_key_characters.txt";
  std::ifstream recording(path);
  ASSERT_TRUE(recording) << path;
  Session s;
  // Takes WM_SYSCOMMAND and WM_CLOSE itself, answering 0, for every chord of the run.
  TheJournal().hook = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* answer) {
    *answer = 0;
    return msg == WM_SYSCOMMAND || msg == WM_CLOSE;
  };
  StartShownWindow(s, "t", 0, 0, 100, 100);
  int asked = 0;
  std::string differences;
  for (std::string line; std::getline(recording, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    unsigned vk = 0;
    std::string modifiers;
    // A line reads the key in hex, the modifiers ending in ':', then the platform's text, as in
    // "41 shift: CHAR 41".
    fields >> std::hex >> vk >> modifiers;
    modifiers.pop_back();  // the ':'
    std::string platform;
    std::getline(fields >> std::ws, platform);
    const std::string layer = TypedBy(s, vk, modifiers);
    ++asked;
    // Mismatches are gathered so a failure lists every differing line at once.
    if (layer != platform) differences += line + " / the layer: " + layer + "\n";
  }
  // 63 keys times the 8 combinations of three modifiers gives 504 lines.
  EXPECT_EQ(asked, (15 + 12 + 26 + 10) * 8) << "a part is missing";  // named, F1-F12, A-Z, 0-9
  EXPECT_EQ(differences, "");
}

// Negative while held; the low bit flips with each press, not with the
// repeats of a held key, so a key let go after one press answers 1.
TEST(Messages, KeyStateFollowsTheKeysHeldAndTogglesWithEachPress) {
  Session s;
  StartShownWindow(s, "t", 0, 0, 100, 100);
  s.KeyDown(VK_SHIFT);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  // A second press while held is a repeat and does not flip the low bit, so the release leaves it
  // at 1 from the single press.
  s.KeyDown(VK_SHIFT);
  s.KeyUp(VK_SHIFT);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 1);
  // A fresh press and release flips the low bit back, giving 0.
  s.Key(VK_SHIFT);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

}  // namespace
