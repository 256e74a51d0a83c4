// The system refuses one window, at each CreateWindowExA call of a session
// in turn: the main window and its eight units at start-up (the fatal-error
// report), then the notification box and the system menu (nothing happens,
// and the program goes on).
#include <iterator>

#include "app_test.h"

namespace app_test {
namespace {

// The main window and its eight units.
constexpr int kStartUpWindows = 1 + static_cast<int>(std::size(kControlPlaces));

class FaultInjectionTest : public AppTest, public ::testing::WithParamInterface<int> {
 protected:
  // Opens the box with 按钮1 and closes it with Enter. Returns false when the
  // box was refused: then the click ended as if OK had closed the box.
  bool BoxCycle() {
    ClickControl(kButton1);
    const bool shown = !OpenBoxes().empty();
    if (shown) session().Key(VK_RETURN);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_EQ(GetActiveWindow(), MainWindow());
    EXPECT_EQ(FocusedId(), kButton1);
    return shown;
  }

  // Opens the system menu with Alt+Space and leaves it and menu mode with
  // two Escapes. Returns false when the menu was refused: then nothing
  // changed.
  bool MenuCycle() {
    session().KeyChord({VK_MENU, VK_SPACE});
    const bool shown = SystemMenu() != nullptr;
    if (shown) {
      session().Key(VK_ESCAPE);
      session().Key(VK_ESCAPE);
    }
    EXPECT_EQ(SystemMenu(), nullptr);
    EXPECT_EQ(GetActiveWindow(), MainWindow());
    EXPECT_EQ(FocusedId(), kButton1);
    return shown;
  }
};

// The session's calls: the nine at start-up, the box's three (its window,
// its text and its OK button) twice, and the menu's one twice. One call more
// refuses nothing, which shows that the count is whole.
constexpr int kSessionCalls = kStartUpWindows + 2 * 3 + 2 * 1;

TEST_P(FaultInjectionTest, RefusedWindowIsReportedAtStartOrChangesNothingAfter) {
  lw::testing::Options options;
  options.failCreateWindowAt = GetParam();
  Start(options);
  if (GetParam() <= kStartUpWindows) {
    ASSERT_EQ(OpenBoxes().size(), 1u) << "the fatal-error report";
    session().Key(VK_RETURN);
    EXPECT_EQ(static_cast<uint32_t>(session().ExitCode()), kExitFatal);
    return;
  }
  ASSERT_NE(MainWindow(), nullptr);
  int refusals = 0;
  for (int cycle = 0; cycle < 2; ++cycle) refusals += !BoxCycle();
  for (int cycle = 0; cycle < 2; ++cycle) refusals += !MenuCycle();
  EXPECT_EQ(refusals, GetParam() <= kSessionCalls ? 1 : 0);
  session().Key(VK_ESCAPE);
  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(session().ExitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, FaultInjectionTest, ::testing::Range(1, kSessionCalls + 2));

}  // namespace
}  // namespace app_test
