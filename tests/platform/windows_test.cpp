// Creating and destroying windows: geometry, message orders, the tree.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/harness.h"

namespace {

using lw::testing::Options;
using lw::testing::Session;

// The outer size is 506 x 479 at (10, 10); the client area is 506 - 3 - 3 = 500 wide and 479 - 3 -
// 19 - 3 = 454 high, and its origin is (10 + 3, 10 + 3 + 19) = (13, 32).
TEST(Windows, CaptionWindowWithFixedFrameHasTheClassicClientArea) {
  Session s;
  HWND main = nullptr;
  StartProgram(s, [&] { main = MakeTopLevel("t", 10, 10, 506, 479); });
  RECT outer, client;
  GetWindowRect(main, &outer);
  GetClientRect(main, &client);
  EXPECT_EQ(outer.left, 10);
  EXPECT_EQ(outer.right - outer.left, 506);
  EXPECT_EQ(outer.bottom - outer.top, 479);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(client.bottom, 479 - 3 - 19 - 3);
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  EXPECT_EQ(origin.x, 13);
  EXPECT_EQ(origin.y, 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CXFIXEDFRAME), 3);
}

TEST(Windows, ChildFramesOnlyWhenAsked) {
  Session s;
  HWND plain = nullptr, bordered = nullptr;
  StartProgram(s, [&] {
    HWND main = MakeTopLevel("t", 0, 0, 300, 200);
    plain = MakeChild(main, 1, 5, 5, 50, 40);
    bordered = MakeChild(main, 2, 60, 5, 50, 40, WS_BORDER);
  });
  RECT r;
  // WS_BORDER takes one pixel from each side, so 50 x 40 becomes 48 x 38, while the plain child
  // keeps its whole size.
  GetClientRect(plain, &r);
  EXPECT_EQ(r.right, 50);
  EXPECT_EQ(r.bottom, 40);
  GetClientRect(bordered, &r);
  EXPECT_EQ(r.right, 48);
  EXPECT_EQ(r.bottom, 38);
  // Screen coordinates: main at (0, 0) has its client area at (3, 22), so the child at (60, 5)
  // starts at (63, 27).
  GetWindowRect(bordered, &r);
  EXPECT_EQ(r.left, 3 + 60);
  EXPECT_EQ(r.top, 3 + 19 + 5);
}

TEST(Windows, CreationSendsItsMessagesInOrder) {
  Session s;
  HWND main = nullptr, child = nullptr;
  StartProgram(s, [&] {
    main = MakeTopLevel("t", 0, 0, 300, 200);
    child = MakeChild(main, 7, 5, 5, 50, 40);
  });
  const Journal& j = TheJournal();
  // For keeps only the listed messages, in the order they arrived; the child gets no
  // WM_GETMINMAXINFO, and main gets one WM_PARENTNOTIFY, for child 7.
  EXPECT_EQ(
      j.For(main, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}),
      (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE,
                         WM_MOVE}));
  EXPECT_EQ(j.For(child, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE}));
  EXPECT_EQ(j.Count(main, WM_PARENTNOTIFY), 1);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(child), main);
  EXPECT_EQ(GetAncestor(child, GA_ROOT), main);
  EXPECT_TRUE(IsChild(main, child));
  EXPECT_EQ(GetParent(main), nullptr);
}

TEST(Windows, RefusingCreationGivesNoWindow) {
  Session s;
  // Starts non-null so that the check below proves MakeTopLevel itself returned null.
  HWND made = reinterpret_cast<HWND>(1);
  s.Start([&] {
    // A WM_CREATE answer of -1 refuses the window, so CreateWindowEx gives no handle.
    TheJournal().hook = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* answer) {
      if (msg != WM_CREATE) return false;
      *answer = -1;
      return true;
    };
    RegisterTestClass();
    made = MakeTopLevel("t", 0, 0, 100, 100);
    return 0;
  });
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(FindWindowA(kTestClass, nullptr), nullptr);
}

TEST(Windows, CreationFailsAtTheChosenCall) {
  Options o;
  // Counting from 1, the second creation fails, and the third, after it, works again.
  o.failCreateWindowAt = 2;
  Session s(o);
  HWND first = nullptr, second = reinterpret_cast<HWND>(1), third = nullptr;
  s.Start([&] {
    RegisterTestClass();
    first = MakeTopLevel("a", 0, 0, 100, 100);
    second = MakeTopLevel("b", 0, 0, 100, 100);
    third = MakeTopLevel("c", 0, 0, 100, 100);
    return 0;
  });
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
}

TEST(Windows, DestroyNotifiesParentsFirstThenFinalisesChildrenFirst) {
  Session s;
  const Nested n = StartNested(s, {100, 100}, FocusTo::kMain, {50, 50});
  const HWND main = n.main, child = n.child, grandchild = n.grandchild;
  TheJournal().records.clear();
  // Alt+F4 goes through the default close, which destroys main along with its child and
  // grandchild.
  s.KeyChord({VK_MENU, VK_F4});
  std::vector<std::pair<HWND, UINT>> order;
  for (const Record& r : TheJournal().records)
    if (r.msg == WM_DESTROY || r.msg == WM_NCDESTROY) order.emplace_back(r.hwnd, r.msg);
  // WM_DESTROY runs from the parent down; WM_NCDESTROY runs from the deepest child up.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {main, WM_DESTROY},         {child, WM_DESTROY},   {grandchild, WM_DESTROY},
      {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {main, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(grandchild));
}

// ---- Tracking sizes ----

// What the platform does with a top-level window's size on a 400 x 300
// screen, measured: an overlapped window, or one with a sizing frame, is kept
// between its tracking sizes (at most the screen plus 12, at least 112 x 27
// with a caption) at creation and by the default handling of
// WM_WINDOWPOSCHANGING; a pop-up without a sizing frame is not; a window that
// answers WM_GETMINMAXINFO gets the limits it gives.
struct TrackingCase {
  const char* name;
  DWORD style;
  bool answers;  // with a maximum tracking size of 2000 x 2000
  // Made 1000 x 1000, sized to 1200 x 1100 and then to 5 x 5; another made 3 x 3.
  std::vector<std::pair<int, int>> sizes;
  // The limits the window is offered before it answers; none for a pop-up.
  std::optional<MINMAXINFO> offered;
};

// gtest prints a failing case by its name instead of its raw bytes.
void PrintTo(const TrackingCase& c, std::ostream* out) { *out << c.name; }

// Fields are ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize: for the 400 x
// 300 screen with a 3-pixel frame, the maximized size is 400 + 6 by 300 + 6 at (-3, -3), and the
// tracking maximum is screen + 12 = 412 x 312.
constexpr MINMAXINFO kFixedFrameLimits{{0, 0}, {406, 306}, {-3, -3}, {112, 27}, {412, 312}};
// A sizing frame is 4 pixels, so the maximized size grows to 408 x 308 at (-4, -4); the tracking
// sizes stay the same.
constexpr MINMAXINFO kSizingFrameLimits{{0, 0}, {408, 308}, {-4, -4}, {112, 27}, {412, 312}};

class TrackingTest : public ::testing::TestWithParam<TrackingCase> {};

TEST_P(TrackingTest, SizesStayWithinTheLimitsAtCreationAndWhenSized) {
  const TrackingCase& c = GetParam();
  Options o;
  o.screenWidth = 400;
  o.screenHeight = 300;
  Session s(o);
  std::vector<MINMAXINFO> offered;
  std::vector<std::pair<int, int>> sizes;
  StartProgram(s, [&] {
    // offered collects every WM_GETMINMAXINFO, from creation and from each resize, before the
    // answer changes it.
    TheJournal().hook = [&](HWND, UINT msg, WPARAM, LPARAM lp, LRESULT* answer) {
      if (msg != WM_GETMINMAXINFO) return false;
      auto* limits = reinterpret_cast<MINMAXINFO*>(lp);
      offered.push_back(*limits);
      // Returning false leaves the offered limits to the default handling.
      if (!c.answers) return false;
      // Only the maximum changes; the 112 x 27 minimum stays, which is why 5 x 5 still becomes 112
      // x 27 for the answering window.
      limits->ptMaxTrackSize = POINT{2000, 2000};
      *answer = 0;
      return true;
    };
    const auto size_of = [&](HWND window) {
      RECT r;
      GetWindowRect(window, &r);
      sizes.emplace_back(r.right - r.left, r.bottom - r.top);
    };
    // 1000 x 1000 is bigger than the 400 x 300 screen, so limited styles are cut to 412 x 312 at
    // creation.
    HWND window = MakeTopLevel("t", -53, -89, 1000, 1000, c.style);
    size_of(window);
    SetWindowPos(window, nullptr, 0, 0, 1200, 1100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    size_of(window);
    MoveWindow(window, 0, 0, 5, 5, FALSE);
    size_of(window);
    size_of(MakeTopLevel("small", 10, 10, 3, 3, c.style));
  });
  EXPECT_EQ(sizes, c.sizes);
  // A pop-up without a sizing frame is never asked for its limits.
  if (!c.offered) {
    EXPECT_TRUE(offered.empty());
    return;
  }
  ASSERT_FALSE(offered.empty());
  for (const MINMAXINFO& limits : offered) {
    EXPECT_EQ(std::make_pair(limits.ptMaxSize.x, limits.ptMaxSize.y),
              std::make_pair(c.offered->ptMaxSize.x, c.offered->ptMaxSize.y));
    EXPECT_EQ(std::make_pair(limits.ptMaxPosition.x, limits.ptMaxPosition.y),
              std::make_pair(c.offered->ptMaxPosition.x, c.offered->ptMaxPosition.y));
    EXPECT_EQ(std::make_pair(limits.ptMinTrackSize.x, limits.ptMinTrackSize.y),
              std::make_pair(c.offered->ptMinTrackSize.x, c.offered->ptMinTrackSize.y));
    EXPECT_EQ(std::make_pair(limits.ptMaxTrackSize.x, limits.ptMaxTrackSize.y),
              std::make_pair(c.offered->ptMaxTrackSize.x, c.offered->ptMaxTrackSize.y));
  }
}

// Each instance is named after its case, so results read as Styles/TrackingTest.X/Caption and so
// on.
INSTANTIATE_TEST_SUITE_P(
    Styles, TrackingTest,
    ::testing::Values(TrackingCase{"Caption",
                                   WS_CAPTION | WS_SYSMENU,
                                   false,
                                   {{412, 312}, {412, 312}, {112, 27}, {112, 27}},
                                   kFixedFrameLimits},
                      TrackingCase{"SizingFrame",
                                   WS_OVERLAPPEDWINDOW,
                                   false,
                                   {{412, 312}, {412, 312}, {112, 27}, {112, 27}},
                                   kSizingFrameLimits},
                      TrackingCase{"CaptionThatAnswers",
                                   WS_CAPTION | WS_SYSMENU,
                                   true,
                                   {{1000, 1000}, {1200, 1100}, {112, 27}, {112, 27}},
                                   kFixedFrameLimits},
                      TrackingCase{"PopUp",
                                   WS_POPUP | WS_CAPTION,
                                   false,
                                   {{1000, 1000}, {1200, 1100}, {5, 5}, {3, 3}},
                                   std::nullopt}),
    [](const ::testing::TestParamInfo<TrackingCase>& info) { return info.param.name; });

}  // namespace
