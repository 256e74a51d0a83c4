// The program's window and the platform's menus: menu mode takes the
// Escape that would close the window, the system menu opens from the
// keyboard, the icon and a right click, and the icon's double click ends
// the program.
#include "app_test.h"

namespace app_test {
namespace {

class MenusTest : public AppTest {
 protected:
  void SetUp() override { Start(); }

  // A point on the caption bar, clear of the icon and the close button.
  POINT Caption() const {
    RECT r{};
    GetWindowRect(MainWindow(), &r);
    return POINT{r.left + 120, r.top + GetSystemMetrics(SM_CYFIXEDFRAME) + 9};
  }
  // Menu mode is over and the program goes on: Tab moves the focus again.
  void ExpectKeysToReachTheWindowAgain() {
    ASSERT_FALSE(session().Ended());
    session().Key(VK_TAB);
    EXPECT_EQ(FocusedId(), kCheckBox2);
  }

  POINT Icon() const {
    const POINT caption = Caption();
    RECT r{};
    GetWindowRect(MainWindow(), &r);
    return POINT{r.left + GetSystemMetrics(SM_CXFIXEDFRAME) + 2 + 8, caption.y};
  }
};

// Each way into menu mode, and how many Escapes it then takes before the
// next one closes the window.
TEST_F(MenusTest, MenuModeTakesEscapesBeforeTheWindowDoes) {
  const struct {
    const char* name;
    std::vector<UINT> chord;
    int escapesTaken;
  } cases[] = {
      {"Alt", {VK_MENU}, 1},
      {"F10", {VK_F10}, 1},
      {"Alt+Space", {VK_MENU, VK_SPACE}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    session().KeyChord(c.chord);
    for (int i = 0; i < c.escapesTaken; ++i) session().Key(VK_ESCAPE);
    ExpectKeysToReachTheWindowAgain();
    session().Key(VK_ESCAPE);
    EXPECT_TRUE(session().Ended());
    EXPECT_EQ(session().ExitCode(), 0);
  }
}

TEST_F(MenusTest, ARightClickOnTheCaptionOpensTheSystemMenuThatOneEscapeCloses) {
  const POINT caption = Caption();
  session().RightClick(caption.x, caption.y);
  ASSERT_NE(SystemMenu(), nullptr);
  RECT r{};
  GetWindowRect(SystemMenu(), &r);
  EXPECT_EQ(r.left, caption.x);
  EXPECT_EQ(r.top, caption.y);
  session().Key(VK_ESCAPE);
  EXPECT_EQ(SystemMenu(), nullptr);
  ExpectKeysToReachTheWindowAgain();
}

TEST_F(MenusTest, TheIconsDoubleClickEndsTheProgramWithZero) {
  const POINT icon = Icon();
  session().DoubleClick(icon.x, icon.y);
  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(session().ExitCode(), 0);
}

// The click that ends the menu goes on to the check box it lands on.
TEST_F(MenusTest, AClickOutsideTheMenuEndsItAndChecksTheBoxItLandsOn) {
  const POINT icon = Icon();
  session().Click(icon.x, icon.y);
  ASSERT_NE(SystemMenu(), nullptr);
  ClickControl(kCheckBox3);
  EXPECT_EQ(SystemMenu(), nullptr);
  EXPECT_EQ(CheckStates(), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
}  // namespace app_test
