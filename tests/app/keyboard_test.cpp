// The keyboard and the focus in the main window: where the focus starts,
// the tab ring, the focus memory, the keys that change nothing, and the
// access keys the program would honour.
#include <variant>

#include "app_test.h"

namespace app_test {
namespace {

class KeyboardTest : public AppTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(KeyboardTest, StartsUncheckedWithFocusOnFirstCheckBox) {
  EXPECT_EQ(FocusedId(), kCheckBox1);
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  EXPECT_EQ(GetActiveWindow(), MainWindow());
}

TEST_F(KeyboardTest, TabWalksTheRingSkippingPictureGroupAndLabel) {
  const int forward[] = {kCheckBox2, kCheckBox3, kCheckBox4, kButton1, kCheckBox1};
  for (int expected : forward) {
    session().Key(VK_TAB);
    EXPECT_EQ(FocusedId(), expected);
  }
  const int backward[] = {kButton1, kCheckBox4, kCheckBox3, kCheckBox2, kCheckBox1};
  for (int expected : backward) {
    session().KeyChord({VK_SHIFT, VK_TAB});
    EXPECT_EQ(FocusedId(), expected);
  }
  // Five presses leave Shift's toggle bit set; only a Shift held counts.
  session().Key(VK_TAB);
  EXPECT_EQ(FocusedId(), kCheckBox2);
}

TEST_F(KeyboardTest, FocusReturnsToTheSameUnitAfterAnotherProgram) {
  session().Key(VK_TAB);
  session().Key(VK_TAB);
  ASSERT_EQ(FocusedId(), kCheckBox3);

  session().ActivateOtherProgram();
  EXPECT_NE(GetActiveWindow(), MainWindow());
  session().ReturnTo(MainWindow());

  EXPECT_EQ(GetActiveWindow(), MainWindow());
  EXPECT_EQ(FocusedId(), kCheckBox3);
}

TEST_F(KeyboardTest, EnterClicksNothing) {
  for (int tabs = 0; tabs < 5; ++tabs) {  // on each unit of the ring
    session().Key(VK_RETURN);
    session().Key(VK_TAB);
  }
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  EXPECT_TRUE(OpenBoxes().empty());
  EXPECT_EQ(FocusedId(), kCheckBox1);
}

TEST_F(KeyboardTest, AltWithLettersAndDigitsChangesNoControl) {
  for (UINT key = 'A'; key <= 'Z'; ++key) session().KeyChord({VK_MENU, key});
  for (UINT key = '0'; key <= '9'; ++key) session().KeyChord({VK_MENU, key});

  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  EXPECT_EQ(FocusedId(), kCheckBox1);
  EXPECT_TRUE(OpenBoxes().empty());
  EXPECT_FALSE(session().Ended());
}

// The program's texts mark no access key. Given one, Alt with its letter,
// and no other modifier, clicks its unit, as the program's key rules say
// for every window it loads.
class AccessKeyTest : public AppTest {
 protected:
  // 选择框3 with the text "&Q".
  void SetUp() override {
    constexpr int kCheckBox3Position = 5;  // in the definition order
    Start(lw::testing::Options(), [](shell::AppState& state) {
      auto& unit = state.stored_definitions[0].units[kCheckBox3Position];
      std::get<ui::CheckBoxSettings>(unit.settings).text = "&Q";
    });
  }
};

TEST_F(AccessKeyTest, OnlyAltWithTheMarkedLetterClicksItsUnit) {
  // Q alone comes last, after three presses of Alt have left its toggle bit
  // set: only an Alt held counts.
  const std::vector<UINT> others[] = {{VK_SHIFT, 'Q'},          {VK_CONTROL, 'Q'},
                                      {VK_SHIFT, VK_MENU, 'Q'}, {VK_CONTROL, VK_MENU, 'Q'},
                                      {VK_MENU, 'W'},           {'Q'}};
  for (const std::vector<UINT>& chord : others) session().KeyChord(chord);
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  EXPECT_EQ(FocusedId(), kCheckBox1);

  session().KeyChord({VK_MENU, 'Q'});
  EXPECT_EQ(CheckStates(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(FocusedId(), kCheckBox3);
}

// ---- The system menu's access keys ----

// A key pressed while the system menu is open, and what a person then sees.
enum class MenuOutcome { kStaysOpen, kClosesWithNothing, kMoves, kEndsProgram };

struct MenuKeyCase {
  const char* name;
  std::vector<UINT> chord;
  MenuOutcome outcome;
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) { *os << c.name; }

class SystemMenuKeyTest : public AppTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// As the platform does: the access letters come from the character
// message, in either case; a control character (Ctrl with a letter) matches
// none (Ctrl+Enter is a line feed), except that Ctrl+M is a carriage return
// and, like Enter and Space (with Ctrl too),
// runs the selected item, 恢复, which is greyed. A letter of a greyed item
// closes the menu and does nothing; Alt closes it before its letter counts.
TEST_P(SystemMenuKeyTest, KeyHasThePlatformsEffect) {
  Start();
  session().KeyChord({VK_MENU, VK_SPACE});
  ASSERT_NE(SystemMenu(), nullptr);
  session().KeyChord(GetParam().chord);

  const MenuOutcome outcome = GetParam().outcome;
  EXPECT_EQ(session().Ended(), outcome == MenuOutcome::kEndsProgram);
  if (session().Ended()) return;
  EXPECT_EQ(SystemMenu() != nullptr, outcome == MenuOutcome::kStaysOpen);
  RECT before{}, after{};
  GetWindowRect(MainWindow(), &before);
  session().Key(VK_RIGHT);  // moves the window in a move; in the menu it moves no window
  GetWindowRect(MainWindow(), &after);
  EXPECT_EQ(after.left != before.left, outcome == MenuOutcome::kMoves);
  session().Key(VK_ESCAPE);  // out of the menu or the move
  EXPECT_EQ(SystemMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SystemMenuKeyTest,
    ::testing::Values(
        MenuKeyCase{"C", {'C'}, MenuOutcome::kEndsProgram},
        MenuKeyCase{"ShiftC", {VK_SHIFT, 'C'}, MenuOutcome::kEndsProgram},
        MenuKeyCase{"M", {'M'}, MenuOutcome::kMoves},
        MenuKeyCase{"CtrlC", {VK_CONTROL, 'C'}, MenuOutcome::kStaysOpen},
        MenuKeyCase{"CtrlShiftC", {VK_CONTROL, VK_SHIFT, 'C'}, MenuOutcome::kStaysOpen},
        MenuKeyCase{"CtrlM", {VK_CONTROL, 'M'}, MenuOutcome::kClosesWithNothing},
        MenuKeyCase{"Space", {VK_SPACE}, MenuOutcome::kClosesWithNothing},
        MenuKeyCase{"Enter", {VK_RETURN}, MenuOutcome::kClosesWithNothing},
        // A line feed: no character the menu takes.
        MenuKeyCase{"CtrlEnter", {VK_CONTROL, VK_RETURN}, MenuOutcome::kStaysOpen},
        MenuKeyCase{"CtrlSpace", {VK_CONTROL, VK_SPACE}, MenuOutcome::kClosesWithNothing},
        MenuKeyCase{"AltC", {VK_MENU, 'C'}, MenuOutcome::kClosesWithNothing},
        MenuKeyCase{"X", {'X'}, MenuOutcome::kClosesWithNothing},
        MenuKeyCase{"Q", {'Q'}, MenuOutcome::kStaysOpen},
        MenuKeyCase{"Digit", {'1'}, MenuOutcome::kStaysOpen}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app_test
