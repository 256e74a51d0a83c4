// The frame and caption: their look, the close button, dragging, the
// system menu and the keys that close a window.
#include <gtest/gtest.h>

#include "platform/harness.h"

namespace {

using lw::testing::Session;

// A caption window at (100, 100), 306 x 206, in a running program.
HWND StartCaptionWindow(Session& s) {
  TheJournal().hook = [](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_DESTROY && !GetParent(hwnd) && !IsWindowVisible(hwnd)) PostQuitMessage(5);
    return false;
  };
  return StartShownWindow(s, "Frame", 100, 100, 306, 206);
}

constexpr int kCloseX = 100 + 306 - 3 - 2 - 8;  // the middle of the close button
constexpr int kCloseY = 100 + 3 + 9;
constexpr int kCaptionY = 100 + 3 + 9;

TEST(NonClient, CaptionIsDrawnActiveOrInactiveWithTheSystemColours) {
  Session s;
  HWND w = StartCaptionWindow(s);
  // The gradient starts at the left edge with the caption colour.
  EXPECT_EQ(ScreenPixel(s, 100 + 3, kCaptionY), Pixel(GetSysColor(COLOR_ACTIVECAPTION)));
  s.ActivateOtherProgram();
  EXPECT_EQ(ScreenPixel(s, 100 + 3, kCaptionY), Pixel(GetSysColor(COLOR_INACTIVECAPTION)));
  // The frame is the button face; the line under the caption too.
  EXPECT_EQ(ScreenPixel(s, 102, 200), Pixel(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(ScreenPixel(s, 200, 100 + 3 + 18), Pixel(GetSysColor(COLOR_BTNFACE)));
  s.ReturnTo(w);
  EXPECT_EQ(ScreenPixel(s, 100 + 3, kCaptionY), Pixel(GetSysColor(COLOR_ACTIVECAPTION)));
}

// The caption's parts as the platform answers for them, corners included
// (tests/probes/input_mouse_buttons.cpp, click-caption-rows): its bar is
// x 103-402, y 103-120; the icon's and the close button's parts are 18
// wide and the bar's height; the line under the bar is no part at all. A
// dialog frame shows no icon, and its caption takes that corner.
TEST(NonClient, HitTestFindsTheCaptionPartsAndAFrameThatDoesNotSize) {
  Session s;
  HWND w = StartCaptionWindow(s);
  HWND dialog =
      CreateWindowExA(WS_EX_DLGMODALFRAME, kTestClass, "d", WS_POPUP | WS_CAPTION | WS_SYSMENU, 100,
                      100, 306, 206, nullptr, nullptr, nullptr, nullptr);
  struct Case {
    bool dialog;
    int x, y;
    LRESULT hit;
  } cases[] = {
      {false, kCloseX, kCloseY, HTCLOSE}, {false, 385, 103, HTCLOSE},
      {false, 402, 120, HTCLOSE},         {false, 384, kCaptionY, HTCAPTION},
      {false, 103, 103, HTSYSMENU},       {false, 120, 120, HTSYSMENU},
      {false, 121, kCaptionY, HTCAPTION}, {false, 200, 102, HTBORDER},
      {false, 102, 121, HTBORDER},        {false, 103, 121, HTNOWHERE},
      {false, 402, 121, HTNOWHERE},       {false, 200, 200, HTCLIENT},
      {false, 101, 200, HTBORDER},        {false, 405, 305, HTBORDER},
      {false, 99, 200, HTNOWHERE},        {true, 103, 103, HTCAPTION},
      {true, 402, 120, HTCLOSE},          {true, 200, 121, HTNOWHERE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.dialog ? " dialog" : ""));
    EXPECT_EQ(SendMessageA(c.dialog ? dialog : w, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit);
  }
}

TEST(NonClient, FramePressesMoveNothingAndOnesUnderTheCaptionReachNoWindow) {
  Session s;
  HWND w = StartCaptionWindow(s);
  s.Press(101, 200);
  s.Release(50, 250);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right - r.left, 306);
  TheJournal().records.clear();
  s.Click(200, 121);
  s.Press(200, 121);
  s.MoveMouse(250, 140);
  s.Release(250, 140);
  EXPECT_EQ(TheJournal().Count(w, WM_NCLBUTTONDOWN), 0);
  EXPECT_EQ(TheJournal().Count(w, WM_ENTERSIZEMOVE), 0);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.top, 100);
}

TEST(NonClient, DraggingTheCaptionMovesTheWindow) {
  Session s;
  HWND w = StartCaptionWindow(s);
  s.Press(200, kCaptionY);
  s.MoveMouse(150, kCaptionY + 20);
  s.MoveMouse(260, kCaptionY + 40);
  s.Release(260, kCaptionY + 40);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 160);
  EXPECT_EQ(r.top, 140);
  EXPECT_EQ(r.right - r.left, 306);
  EXPECT_EQ(TheJournal().Count(w, WM_ENTERSIZEMOVE), 1);
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  // The screen shows it at its new place.
  EXPECT_EQ(ScreenPixel(s, 160 + 3, 140 + 3 + 9), Pixel(GetSysColor(COLOR_ACTIVECAPTION)));
}

// Inside its edges: the cross and the face around it.
std::vector<uint32_t> CloseButtonFace(Session& s) {
  std::vector<uint32_t> face;
  for (int y = kCloseY - 5; y <= kCloseY + 4; ++y)
    for (int x = kCloseX - 6; x <= kCloseX + 5; ++x) face.push_back(ScreenPixel(s, x, y));
  return face;
}

TEST(NonClient, TheCloseButtonClosesOnlyWhenReleasedOverIt) {
  Session s;
  HWND w = StartCaptionWindow(s);
  const uint32_t raised = ScreenPixel(s, kCloseX - 7, kCloseY - 6);  // its top-left light edge
  const std::vector<uint32_t> face = CloseButtonFace(s);
  s.Press(kCloseX, kCloseY);
  EXPECT_NE(ScreenPixel(s, kCloseX - 7, kCloseY - 6), raised);  // drawn pushed
  EXPECT_EQ(CloseButtonFace(s), face);                          // its cross where it was
  s.MoveMouse(200, 250);
  EXPECT_EQ(ScreenPixel(s, kCloseX - 7, kCloseY - 6), raised);
  s.Release(200, 250);
  EXPECT_TRUE(IsWindow(w));

  s.Press(kCloseX, kCloseY);
  s.Release(kCloseX, kCloseY);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ExitCode(), 5);
}

// A press on the close button that ends the open menu holds nothing off
// the window (the menu had the pointer), so its release there is lost and
// the button's loop waits on, for the mouse alone: a key waits for it, and
// the next click ends it without closing
// (tests/probes/modal_track_close_button.cpp, menu-close-off-keys).
TEST(NonClient, KeysWaitForTheCloseButtonsLoopThatLostItsRelease) {
  Session s;
  HWND w = StartCaptionWindow(s);
  s.KeyChord({VK_MENU, VK_SPACE});
  s.Press(kCloseX, kCloseY);
  s.MoveMouse(600, 500);
  s.Release(600, 500);
  EXPECT_EQ(GetCapture(), w);
  TheJournal().records.clear();
  s.Key('A');
  EXPECT_EQ(TheJournal().Count(w, WM_KEYDOWN), 0);
  s.Click(200, 200);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TheJournal().Count(w, WM_KEYDOWN), 1);
  EXPECT_TRUE(IsWindow(w));
}

// Every way of closing goes through WM_SYSCOMMAND SC_CLOSE and WM_CLOSE.
class ClosePath : public ::testing::TestWithParam<int> {};

TEST_P(ClosePath, EndsInSysCommandCloseAndWmClose) {
  Session s;
  HWND w = StartCaptionWindow(s);
  switch (GetParam()) {
    case 0:
      s.KeyChord({VK_MENU, VK_F4});
      break;
    case 1:
      s.Click(kCloseX, kCloseY);
      break;
    case 2:  // the system menu from the keyboard: Alt+Space, up to Close, Enter
      s.KeyChord({VK_MENU, VK_SPACE});
      s.Key(VK_UP);
      s.Key(VK_RETURN);
      break;
    case 3: {  // the system menu from the caption icon, Close (its last item) clicked
      s.Click(110, kCaptionY);
      RECT menu;
      GetWindowRect(FindWindowA("#32768", nullptr), &menu);
      s.Click(130, menu.bottom - 3 - 10);  // above the menu's 3-pixel edge, in Close's 21 rows
      break;
    }
    case 4:
      s.CloseRequest(w);
      break;
  }
  EXPECT_FALSE(IsWindow(w));
  int sysClose = 0;
  for (const Record& r : TheJournal().records)
    if (r.hwnd == w && r.msg == WM_SYSCOMMAND && (r.wp & 0xFFF0) == SC_CLOSE) ++sysClose;
  EXPECT_EQ(sysClose, 1);
  EXPECT_EQ(TheJournal().Count(w, WM_CLOSE), 1);
  EXPECT_EQ(s.ExitCode(), 5);
}

INSTANTIATE_TEST_SUITE_P(AllWays, ClosePath, ::testing::Range(0, 5));

TEST(NonClient, TheSystemMenuCancelsWithEscapeAndMovesWithTheKeys) {
  Session s;
  HWND w = StartCaptionWindow(s);
  s.KeyChord({VK_MENU, VK_SPACE});
  EXPECT_NE(FindWindowA("#32768", nullptr), nullptr);
  s.Key(VK_ESCAPE);
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
  EXPECT_TRUE(IsWindow(w));

  s.KeyChord({VK_MENU, VK_SPACE});
  s.Key(VK_DOWN);  // from the greyed 恢复, which is selected first, to Move
  s.Key(VK_RETURN);
  s.Key(VK_RIGHT);
  s.Key(VK_DOWN);
  s.Key(VK_RETURN);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 108);
  EXPECT_EQ(r.top, 108);
  EXPECT_EQ(GetActiveWindow(), w);
}

// The menu's Move, chosen with the keys, as the platform runs it
// (tests/probes/modal_track_move.cpp): the pointer goes half way along the
// caption beyond the icon's button, 10 rows down, and the window follows it
// from there; arrows move both. Other keys going down are swallowed, their
// releases not. A press goes to the window; its release ends the move.
void StartMenuMove(Session& s) {
  s.KeyChord({VK_MENU, VK_SPACE});
  s.Key(VK_DOWN);
  s.Key(VK_RETURN);
}

using Place = std::pair<long, long>;

Place Cursor() {
  POINT p;
  GetCursorPos(&p);
  return Place{p.x, p.y};
}

Place Corner(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return Place{r.left, r.top};
}

int CountKey(HWND w, UINT msg, WPARAM key) {
  int n = 0;
  for (const Record& r : TheJournal().records) n += r.hwnd == w && r.msg == msg && r.wp == key;
  return n;
}

TEST(NonClient, TheMenusMovePutsThePointerOnTheCaptionAndTheWindowFollowsIt) {
  Session s;
  HWND w = StartCaptionWindow(s);
  StartMenuMove(s);
  EXPECT_EQ(Cursor(), (Place{(100 + 18 + 406) / 2, 110}));
  s.MoveMouse(302, 140);
  EXPECT_EQ(Corner(w), (Place{140, 130}));
  s.Key(VK_LEFT);
  EXPECT_EQ(Corner(w), (Place{132, 130}));
  EXPECT_EQ(Cursor(), (Place{294, 140}));
  s.Key('A');
  EXPECT_EQ(CountKey(w, WM_KEYDOWN, 'A'), 0);
  EXPECT_EQ(CountKey(w, WM_KEYUP, 'A'), 1);
  s.Press(304, 140);
  EXPECT_EQ(TheJournal().Count(w, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 0);
  s.Release(304, 140);
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 1);
  EXPECT_EQ(Corner(w), (Place{142, 130}));
  s.MoveMouse(400, 400);
  EXPECT_EQ(Corner(w), (Place{142, 130}));
}

TEST(NonClient, EscapeEndsTheMoveAndThenPutsTheWindowBack) {
  Session s;
  HWND w = StartCaptionWindow(s);
  StartMenuMove(s);
  s.MoveMouse(302, 140);
  TheJournal().records.clear();
  s.Key(VK_ESCAPE);
  EXPECT_EQ(Corner(w), (Place{100, 100}));
  const std::vector<UINT> order = TheJournal().For(w, {WM_EXITSIZEMOVE, WM_WINDOWPOSCHANGED});
  EXPECT_EQ(order, (std::vector<UINT>{WM_EXITSIZEMOVE, WM_WINDOWPOSCHANGED}));
}

// Menu mode started during the move runs inside it; once it is over, the
// window still follows the pointer until Enter, but only over a client
// area: with nobody holding the capture a move over the frame comes as
// WM_NCMOUSEMOVE, which the loop does not take for a move
// (modal_track_move.cpp, right-menu-move-alt-alt-double-border).
TEST(NonClient, TheMoveOutlivesMenuModeStartedInIt) {
  Session s;
  HWND w = StartCaptionWindow(s);
  StartMenuMove(s);
  s.Key(VK_F10);
  EXPECT_EQ(TheJournal().Count(w, WM_ENTERMENULOOP), 2);
  s.Key(VK_ESCAPE);
  EXPECT_EQ(GetCapture(), nullptr);
  s.MoveMouse(302, 140);
  EXPECT_EQ(Corner(w), (Place{140, 130}));
  s.MoveMouse(141, 250);  // the left edge of the frame
  EXPECT_EQ(Corner(w), (Place{140, 130}));
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 0);
  s.Key(VK_RETURN);
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 1);
}

// A press on a check box that ends menu mode inside the move goes on to the
// box, which takes the capture; the move goes on following the pointer, and
// the release ends it and takes the capture from the box, which stays
// unchecked and no longer pushed (modal_track_move.cpp,
// menu-move-alt-press-check).
TEST(NonClient, TheMoveThatOutlivedMenuModeEndsAControlsPressWithItsOwn) {
  Session s;
  HWND w = nullptr, check = nullptr;
  StartProgram(s, [&] {
    w = MakeTopLevel("Frame", 100, 100, 306, 206);
    check = MakeCheckBox(w, 20, 60, 100, 20);
    ShowWindow(w, SW_SHOW);
  });
  StartMenuMove(s);
  s.Key(VK_F10);
  s.Press(160, 190);
  EXPECT_EQ(GetCapture(), check);
  s.MoveMouse(200, 190);
  EXPECT_EQ(Corner(w), (Place{200 - 162, 190 - 10}));  // the grip, as the menu put it
  s.Release(200, 190);
  EXPECT_EQ(TheJournal().Count(w, WM_EXITSIZEMOVE), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SendMessageA(check, BM_GETSTATE, 0, 0) & (BST_PUSHED | BST_CHECKED), 0);
}

TEST(NonClient, TheSmallIconShowsInTheCaption) {
  Session s;
  HWND w = StartCaptionWindow(s);
  const uint32_t bare = ScreenPixel(s, 100 + 3 + 2 + 8, kCaptionY);
  HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), "DEFAULT_ICON", IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(icon, nullptr);
  SendMessageA(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  EXPECT_NE(ScreenPixel(s, 100 + 3 + 2 + 8, kCaptionY), bare);
  EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(icon));
}

}  // namespace
