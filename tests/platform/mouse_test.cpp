// The mouse's three buttons as the platform delivers them: the messages of
// each on the client area and the frame, double clicks, click-activation,
// and the context menu a right click asks for.
#include <gtest/gtest.h>

#include <functional>

#include "platform/harness.h"

namespace {

using lw::testing::Session;

// A window at (100, 100), 306 x 206: its caption's middle row is y 112,
// its client area starts at (103, 122).
constexpr POINT kClient{200, 200};
constexpr POINT kCaption{200, 112};
constexpr POINT kBorder{101, 200};
constexpr LPARAM kClientPoint = MAKELPARAM(200 - 103, 200 - 122);

constexpr char kDoubleClickClass[] = "DoubleClicks";

// A shown window at (100, 100) whose class has CS_DBLCLKS when asked.
HWND StartWindow(Session& s, bool doubleClicks) {
  HWND window = nullptr;
  StartProgram(s, [&] {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = kDoubleClickClass;
    RegisterClassA(&wc);
    window = doubleClicks ? CreateWindowExA(0, kDoubleClickClass, "d", WS_CAPTION | WS_SYSMENU, 100,
                                            100, 306, 206, nullptr, nullptr, nullptr, nullptr)
                          : MakeTopLevel("t", 100, 100, 306, 206);
    ShowWindow(window, SW_SHOW);
  });
  return window;
}

bool IsButtonMessage(UINT msg) {
  return (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) ||
         (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK) || msg == WM_CONTEXTMENU;
}

// The button messages and context menus a window got, with their wParam and
// lParam.
std::vector<Record> ButtonRecords(HWND w) {
  std::vector<Record> out;
  for (const Record& r : TheJournal().records)
    if (r.hwnd == w && IsButtonMessage(r.msg)) out.push_back(r);
  return out;
}

bool IsRelease(UINT msg) {
  for (UINT up :
       {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP, WM_NCLBUTTONUP, WM_NCRBUTTONUP, WM_NCMBUTTONUP})
    if (msg == up) return true;
  return false;
}

// Every window asked for a context menu, in turn.
std::vector<Record> ContextMenusAsked() {
  std::vector<Record> asked;
  for (const Record& r : TheJournal().records)
    if (r.msg == WM_CONTEXTMENU) asked.push_back(r);
  return asked;
}

// The message of the last press a window got, a double click or not.
UINT LastPress(HWND w) {
  UINT last = 0;
  for (const Record& r : ButtonRecords(w))
    if (r.msg != WM_CONTEXTMENU && !IsRelease(r.msg)) last = r.msg;
  return last;
}

// tests/probes/input_mouse_buttons.cpp: right-client, middle-client,
// right-border, middle-caption, right-close.
TEST(Mouse, EachButtonSendsItsOwnMessagesToTheClientAreaAndTheFrame) {
  const struct {
    const char* name;
    UINT button;
    POINT at;
    std::vector<Record> expected;  // hwnd filled in below
  } cases[] = {
      {"right on the client area",
       VK_RBUTTON,
       kClient,
       {{nullptr, WM_RBUTTONDOWN, MK_RBUTTON, kClientPoint},
        {nullptr, WM_RBUTTONUP, 0, kClientPoint},
        {nullptr, WM_CONTEXTMENU, 0, MAKELPARAM(200, 200)}}},
      {"middle on the client area",
       VK_MBUTTON,
       kClient,
       {{nullptr, WM_MBUTTONDOWN, MK_MBUTTON, kClientPoint},
        {nullptr, WM_MBUTTONUP, 0, kClientPoint}}},
      {"right on the border",
       VK_RBUTTON,
       kBorder,
       {{nullptr, WM_NCRBUTTONDOWN, HTBORDER, MAKELPARAM(101, 200)},
        {nullptr, WM_NCRBUTTONUP, HTBORDER, MAKELPARAM(101, 200)}}},
      {"middle on the caption",
       VK_MBUTTON,
       kCaption,
       {{nullptr, WM_NCMBUTTONDOWN, HTCAPTION, MAKELPARAM(200, 112)},
        {nullptr, WM_NCMBUTTONUP, HTCAPTION, MAKELPARAM(200, 112)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheJournal().records.clear();
    Session s;
    HWND w = StartWindow(s, false);
    s.Click(c.at.x, c.at.y, c.button);
    const std::vector<Record> got = ButtonRecords(w);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].msg, c.expected[i].msg) << i;
      // WM_CONTEXTMENU names the window the click was on.
      const WPARAM wp =
          c.expected[i].msg == WM_CONTEXTMENU ? reinterpret_cast<WPARAM>(w) : c.expected[i].wp;
      EXPECT_EQ(got[i].wp, wp) << i;
      EXPECT_EQ(got[i].lp, c.expected[i].lp) << i;
    }
  }
}

// Two presses make a double click when they come within the double-click
// time (500 ms) and less than half the double-click rectangle (4 x 4)
// apart, on the same window and with the same button, unless the first was
// a double click itself, on its frame or its client area alike; on the
// client area only for classes with CS_DBLCLKS
// (tests/probes/input_mouse_buttons.cpp, double-*).
TEST(Mouse, TwoPressesMakeADoubleClickByThePlatformsTimeAndDistance) {
  const struct {
    const char* name;
    bool doubleClicks;  // the class has CS_DBLCLKS
    UINT button;
    POINT first;
    POINT second;
    DWORD gap;
    UINT secondPress;
  } cases[] = {
      {"at once", true, VK_LBUTTON, kClient, kClient, 100, WM_LBUTTONDBLCLK},
      {"one pixel off", true, VK_LBUTTON, kClient, {201, 201}, 100, WM_LBUTTONDBLCLK},
      {"one pixel off the other way", true, VK_LBUTTON, kClient, {199, 199}, 100, WM_LBUTTONDBLCLK},
      {"two pixels across", true, VK_LBUTTON, kClient, {202, 200}, 100, WM_LBUTTONDOWN},
      {"two pixels down", true, VK_LBUTTON, kClient, {200, 202}, 100, WM_LBUTTONDOWN},
      {"just in time", true, VK_LBUTTON, kClient, kClient, 499, WM_LBUTTONDBLCLK},
      {"too late", true, VK_LBUTTON, kClient, kClient, 500, WM_LBUTTONDOWN},
      {"right button", true, VK_RBUTTON, kClient, kClient, 100, WM_RBUTTONDBLCLK},
      {"middle button", true, VK_MBUTTON, kClient, kClient, 100, WM_MBUTTONDBLCLK},
      {"a class without CS_DBLCLKS", false, VK_LBUTTON, kClient, kClient, 100, WM_LBUTTONDOWN},
      {"the frame, whatever the class", false, VK_LBUTTON, kBorder, kBorder, 100,
       WM_NCLBUTTONDBLCLK},
      {"from the frame to the client area",
       true,
       VK_LBUTTON,
       {102, 200},
       {103, 200},
       100,
       WM_LBUTTONDBLCLK},
      {"from the client area to the frame",
       true,
       VK_LBUTTON,
       {103, 200},
       {102, 200},
       100,
       WM_NCLBUTTONDBLCLK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheJournal().records.clear();
    Session s;
    HWND w = StartWindow(s, c.doubleClicks);
    s.Click(c.first.x, c.first.y, c.button);
    s.ClickAfter(c.gap, c.second.x, c.second.y, c.button);
    EXPECT_EQ(LastPress(w), c.secondPress);
  }
}

TEST(Mouse, AThirdQuickPressStartsAgainAndAnotherButtonBreaksTheDoubleClick) {
  Session s;
  HWND w = StartWindow(s, true);
  s.DoubleClick(kClient.x, kClient.y);
  s.ClickAfter(100, kClient.x, kClient.y);
  EXPECT_EQ(LastPress(w), static_cast<UINT>(WM_LBUTTONDOWN));
  s.ClickAfter(100, kClient.x, kClient.y, VK_RBUTTON);
  s.ClickAfter(100, kClient.x, kClient.y);
  EXPECT_EQ(LastPress(w), static_cast<UINT>(WM_LBUTTONDOWN));
}

// A button is down or up, as a mouse's is: pressed again while held, or
// released while up, it says nothing, and the display drops it
// (tests/probes/modal_track_move.cpp, caption-press-alt-press-again).
TEST(Mouse, APressOfAHeldButtonAndAReleaseOfAnUpOneSayNothing) {
  Session s;
  HWND w = StartWindow(s, false);
  s.Press(kClient.x, kClient.y);
  s.Press(kClient.x + 10, kClient.y);
  s.Release(kClient.x, kClient.y);
  s.Release(kClient.x, kClient.y);
  std::vector<UINT> messages;
  for (const Record& r : ButtonRecords(w)) messages.push_back(r.msg);
  EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// WM_MOUSEACTIVATE asks the window under the pointer at every press unless
// it is the active window itself, so a child of the active window hears of
// each press, double clicks too, with the press's message; any button
// activates (tests/probes/button_double_click.cpp, input_mouse_buttons.cpp
// right-inactive, middle-inactive).
TEST(Mouse, EveryPressOnAWindowOtherThanTheActiveOneAsksItToActivate) {
  Session s;
  const Nested n = StartNested(s, {100, 60});
  const int childX = 3 + 10 + 50, childY = 3 + 19 + 10 + 30;  // the child's middle
  s.DoubleClick(childX, childY, VK_RBUTTON);
  std::vector<LPARAM> asked;
  for (const Record& r : TheJournal().records)
    if (r.hwnd == n.child && r.msg == WM_MOUSEACTIVATE) asked.push_back(r.lp);
  EXPECT_EQ(asked, (std::vector<LPARAM>{MAKELPARAM(HTCLIENT, WM_RBUTTONDOWN),
                                        MAKELPARAM(HTCLIENT, WM_RBUTTONDOWN)}));
  TheJournal().records.clear();
  s.Click(200, 150);
  EXPECT_EQ(TheJournal().Count(n.main, WM_MOUSEACTIVATE), 0) << "the active window itself";

  for (UINT button : {VK_RBUTTON, VK_MBUTTON}) {
    s.ActivateOtherProgram();
    s.Click(200, 150, button);
    EXPECT_EQ(GetActiveWindow(), n.main) << button;
  }
}

// DefWindowProcA answers a right release with WM_CONTEXTMENU at the release,
// and a child passes the question on to its parent
// (tests/probes/button_double_click.cpp, double-check-right).
TEST(Mouse, ARightClickAsksTheWindowAndItsParentsForAContextMenu) {
  Session s;
  const Nested n = StartNested(s, {100, 60});
  s.RightClick(63, 62);
  const LPARAM at = MAKELPARAM(63, 62);
  const std::vector<Record> asked = ContextMenusAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].hwnd, n.child);
  EXPECT_EQ(asked[1].hwnd, n.main);
  for (const Record& r : asked) {
    EXPECT_EQ(r.wp, reinterpret_cast<WPARAM>(n.child));
    EXPECT_EQ(r.lp, at);
  }
}

// The program hears of the pointer off its windows only while it holds it:
// from a press to the release, or while a menu grabs it. A press taken
// while a menu grabbed it holds nothing once the menu has ended, and its
// release off the program's windows is lost, leaving the capture where the
// press put it until another click (tests/probes/
// sysmenu_keyboard_menu_mode.cpp, alt-drag-out-check and menu-drag-out-check).
TEST(Mouse, APressThatEndsAMenuHoldsNothingOffTheProgramsWindows) {
  constexpr POINT kIcon{110, 112};
  constexpr POINT kDesktop{600, 500};
  constexpr POINT kPress{350, 250};  // clear of the open menu
  const struct {
    const char* name;
    std::function<void(Session&)> before;
    POINT release;
    bool heard;
  } cases[] = {
      {"no menu", [](Session&) {}, kDesktop, true},
      {"menu mode", [](Session& s) { s.Key(VK_MENU); }, kDesktop, false},
      {"the open menu", [&](Session& s) { s.Click(kIcon.x, kIcon.y); }, kDesktop, false},
      {"menu mode, released on the window", [](Session& s) { s.Key(VK_MENU); }, kPress, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartWindow(s, false);
    TheJournal().hook = [](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
      if (msg == WM_LBUTTONDOWN) SetCapture(hwnd);
      if (msg == WM_LBUTTONUP) ReleaseCapture();
      return false;
    };
    c.before(s);
    TheJournal().records.clear();
    s.Press(kPress.x, kPress.y);
    s.MoveMouse(c.release.x, c.release.y);
    s.Release(c.release.x, c.release.y);
    EXPECT_EQ(TheJournal().Count(w, WM_LBUTTONUP), c.heard ? 1 : 0);
    EXPECT_EQ(GetCapture(), c.heard ? nullptr : w);
    s.Click(kPress.x, kPress.y);
    EXPECT_EQ(GetCapture(), nullptr);
    TheJournal().hook = nullptr;
  }
}

// Shift+F10 asks the focus window, and its parents in turn, for a context
// menu at no point (tests/probes/sysmenu_keyboard_menu_mode.cpp, shift-f10).
TEST(Mouse, ShiftF10AsksForAContextMenuAtNoPoint) {
  Session s;
  const Nested n = StartNested(s, {100, 60}, FocusTo::kChild);
  s.KeyChord({VK_SHIFT, VK_F10});
  const std::vector<Record> asked = ContextMenusAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].hwnd, n.child);
  EXPECT_EQ(asked[1].hwnd, n.main);
  EXPECT_EQ(asked[1].wp, reinterpret_cast<WPARAM>(n.child));
  EXPECT_EQ(asked[1].lp, MAKELPARAM(-1, -1));
}

// Alt's own release carries no context bit; after another key went down
// with it, it comes as a plain key's release (input_mouse_buttons.cpp,
// alt-held-shift).
TEST(Mouse, AltReleasedAfterAnotherKeyIsAPlainKeyUp) {
  Session s;
  HWND w = StartWindow(s, false);
  s.KeyDown(VK_MENU);
  s.Key(VK_SHIFT);
  s.KeyUp(VK_MENU);
  const Record& last = TheJournal().records.back();
  EXPECT_EQ(last.hwnd, w);
  EXPECT_EQ(last.msg, static_cast<UINT>(WM_KEYUP));
  EXPECT_EQ(last.wp, static_cast<WPARAM>(VK_MENU));
  EXPECT_EQ(last.lp & (LPARAM{1} << 29), 0);
  EXPECT_EQ(GetCapture(), nullptr) << "no menu mode";
}

}  // namespace
