// MessageBoxA: the box's contents and place, task-modal disabling, the ways
// of closing it, the return of the activation, WM_QUIT and failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/bench.h"

namespace {

using lw::testing::Options;
using lw::testing::Session;

constexpr char kText[] = "\xD3\xC5\xBB\xAF\xB3\xC9\xB9\xA6\xA3\xA1";  // 优化成功！
constexpr char kCaption[] = "\xD0\xC5\xCF\xA2\xA3\xBA";               // 信息：
constexpr char kOk[] = "\xC8\xB7\xB6\xA8";                            // 确定

// The program: the main window's push button shows a box; a second
// top-level window and a third, disabled one stand beside it.
struct Program {
  HWND push = nullptr;
  HWND other = nullptr;
  HWND disabled = nullptr;
  UINT type = MB_OK | MB_TASKMODAL;
  const char* text = kText;
  HWND owner = nullptr;
  std::vector<int> results;
};

Program& TheProgram() {
  static Program program;
  return program;
}

// Every test starts with the program's defaults and no results.
class MessageBox : public ::testing::Test {
 protected:
  void SetUp() override { TheProgram() = Program{}; }
};

// The number of CreateWindowExA calls the program makes before its first box.
constexpr int kWindowsBeforeTheBox = 4;

// Starts the program; its button shows `text` in a box of `type`.
void StartProgram(Session& s, UINT type = MB_OK | MB_TASKMODAL, const char* text = kText) {
  Program& p = TheProgram();
  p.type = type;
  p.text = text;
  p.results.clear();
  TheBench().onReport = [](const Report& r) {
    Program& p = TheProgram();
    if (r.from == p.push && r.code == BN_CLICKED)
      p.results.push_back(MessageBoxA(p.owner, p.text, kCaption, p.type));
  };
  s.Start([&p] {
    return RunBench([&p](HWND main) {
      p.other = MakeBenchWindow("other", 700, 500, 200, 100);
      p.disabled = MakeBenchWindow("disabled", 700, 620, 200, 100);
      EnableWindow(p.disabled, FALSE);
      p.push = MakeButton(main, kPushText, kPushStyle, 150, 16, 368, 160, 48);
      SetActiveWindow(main);
    });
  });
}

HWND TheBox() { return FindWindowA("#32770", nullptr); }

// Opens the box with a click on the push button.
HWND OpenBox(Session& s) {
  ClickOn(s, TheProgram().push);
  return TheBox();
}

int CountButtons(HWND box) {
  int n = 0;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[32] = {};
    GetClassNameA(c, cls, sizeof cls);
    n += std::string(cls) == "BUTTON";
  }
  return n;
}

TEST_F(MessageBox, ShowsTextCaptionAndOneFocusedOkButton) {
  Session s;
  StartProgram(s);
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box), kCaption);
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), kText);
  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(TextOf(ok), kOk);
  EXPECT_EQ(GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(CountButtons(box), 1);
  EXPECT_EQ(GetActiveWindow(), box);
  EXPECT_EQ(GetFocus(), ok);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE));
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
  EXPECT_TRUE(TheProgram().results.empty());  // the click is still being handled
}

// Rectangles (left, top, width, height): the box on the 1024 x 768 screen,
// its text and buttons in its client area.
struct Rect {
  LONG left, top, width, height;
};

bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}

Rect InClient(HWND box, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  const POINT origin = OnScreen(box, 0, 0);
  return Rect{r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top};
}

// "第一行", "第二行比较长一点", "第三行" on three lines.
constexpr char kThreeLines[] =
    "\xB5\xDA\xD2\xBB\xD0\xD0\r\n\xB5\xDA\xB6\xFE\xD0\xD0\xB1\xC8\xBD\xCF\xB3\xA4\xD2\xBB\xB5"
    "\xE3\r\n\xB5\xDA\xC8\xFD\xD0\xD0";
// 中 23 times: 276 pixels, wider than the 264 a line may take.
constexpr char kLongLine[] =
    "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6"
    "\xD0"
    "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0";

// As the platform lays its boxes out, measured with these texts and button
// sets in the same face.
TEST_F(MessageBox, IsLaidOutAroundItsTextAndButtonsAndCentredOnTheScreen) {
  const struct {
    const char* name;
    const char* text;
    UINT type;
    Rect boxRect, textRect;
    std::vector<Rect> buttons;
  } cases[] = {
      {"the notification", kText, MB_OK, {450, 335, 124, 97}, {12, 8, 94, 16}, {{30, 32, 64, 32}}},
      {"a short text keeps the width of the buttons",
       "a",
       MB_OK,
       {450, 335, 124, 97},
       {12, 8, 94, 16},
       {{30, 32, 64, 32}}},
      {"a long line wraps at 264",
       kLongLine,
       MB_OK,
       {365, 327, 294, 113},
       {12, 8, 264, 32},
       {{115, 48, 64, 32}}},
      {"lines", kThreeLines, MB_OK, {449, 319, 126, 129}, {12, 8, 96, 48}, {{31, 64, 64, 32}}},
      {"OK and Cancel",
       kText,
       MB_OKCANCEL,
       {407, 335, 209, 97},
       {12, 8, 179, 16},
       {{30, 32, 64, 32}, {115, 32, 64, 32}}},
      {"wider captions widen every button",
       kText,
       MB_ABORTRETRYIGNORE,
       {334, 335, 356, 97},
       {12, 8, 326, 16},
       {{35, 32, 78, 32}, {139, 32, 78, 32}, {243, 32, 78, 32}}},
      {"Yes, No and Cancel",
       kText,
       MB_YESNOCANCEL,
       {365, 335, 294, 97},
       {12, 8, 264, 16},
       {{30, 32, 64, 32}, {115, 32, 64, 32}, {200, 32, 64, 32}}},
      {"the error icon",
       kText,
       MB_OK | MB_ICONERROR,
       {445, 327, 134, 113},
       {56, 16, 60, 16},
       {{35, 48, 64, 32}}},
  };
  for (const auto& c : cases) {
    Session s;
    StartProgram(s, c.type, c.text);
    HWND box = OpenBox(s);
    ASSERT_NE(box, nullptr) << c.name;
    RECT outer;
    GetWindowRect(box, &outer);
    EXPECT_EQ((Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}),
              c.boxRect)
        << c.name;
    EXPECT_EQ(InClient(box, GetDlgItem(box, 0xFFFF)), c.textRect) << c.name;
    std::vector<Rect> buttons;
    for (HWND b = GetWindow(box, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT))
      if (b != GetDlgItem(box, 0xFFFF)) buttons.push_back(InClient(box, b));
    std::sort(buttons.begin(), buttons.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    EXPECT_EQ(buttons, c.buttons) << c.name;
  }
}

TEST_F(MessageBox, TaskModalDisablesEveryEnabledTopLevelWhileOpen) {
  Session s;
  StartProgram(s);
  Program& p = TheProgram();
  HWND main = TheBench().main;
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(IsWindowEnabled(main));
  EXPECT_FALSE(IsWindowEnabled(p.other));
  EXPECT_TRUE(IsWindowEnabled(box));

  ClickOn(s, p.push);  // refused: the main window takes no input
  EXPECT_EQ(TheBox(), box);
  EXPECT_EQ(GetActiveWindow(), box);

  s.Key(VK_RETURN);
  EXPECT_EQ(TheBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(IsWindowEnabled(p.other));
  EXPECT_FALSE(IsWindowEnabled(p.disabled));  // was disabled before, stays so
  EXPECT_EQ(p.results, std::vector<int>{IDOK});
}

// Any icon takes its room at the left, and the text moves right of it.
TEST_F(MessageBox, AnIconMovesTheTextRight) {
  for (UINT icon : {0u, UINT{MB_ICONERROR}, UINT{MB_ICONINFORMATION}, UINT{MB_ICONWARNING},
                    UINT{MB_ICONQUESTION}}) {
    Session s;
    StartProgram(s, MB_OK | icon);
    HWND box = OpenBox(s);
    ASSERT_NE(box, nullptr);
    RECT text{};
    GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
    EXPECT_EQ(text.left - OnScreen(box, 0, 0).x, icon ? 12 + 32 + 12 : 12) << "icon " << icon;
  }
}

TEST_F(MessageBox, WithoutTaskModalAndOwnerNothingIsDisabled) {
  Session s;
  StartProgram(s, MB_OK);
  ASSERT_NE(OpenBox(s), nullptr);
  EXPECT_TRUE(IsWindowEnabled(TheBench().main));
  EXPECT_TRUE(IsWindowEnabled(TheProgram().other));
}

TEST_F(MessageBox, AnOwnerIsDisabledWhileOpen) {
  Session s;
  StartProgram(s, MB_OK);
  TheProgram().owner = TheBench().main;
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GetWindow(box, GW_OWNER), TheBench().main);
  EXPECT_FALSE(IsWindowEnabled(TheBench().main));
  EXPECT_TRUE(IsWindowEnabled(TheProgram().other));
  s.Key(VK_ESCAPE);
  EXPECT_TRUE(IsWindowEnabled(TheBench().main));
}

void ClickCloseButton(Session& s, HWND box) {
  RECT r;
  GetWindowRect(box, &r);
  const int y = r.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  for (int x = r.right - 1; x > r.left; --x) {
    if (SendMessageA(box, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
      s.Click(x, y);
      return;
    }
  }
  ADD_FAILURE() << "no close button";
}

struct WayOfClosing {
  const char* name;
  void (*close)(Session&, HWND box);
  int answer;
};

// What a lone OK answers, by the way it closes (tests/probes/message_box_menus.cpp).
const WayOfClosing kWaysOfClosing[] = {
    {"OkClicked", [](Session& s, HWND box) { ClickOn(s, GetDlgItem(box, IDOK)); }, IDOK},
    {"Enter", [](Session& s, HWND) { s.Key(VK_RETURN); }, IDOK},
    {"Space", [](Session& s, HWND) { s.Key(VK_SPACE); }, IDOK},
    {"Escape", [](Session& s, HWND) { s.Key(VK_ESCAPE); }, IDCANCEL},
    {"AltF4",
     [](Session& s, HWND) {
       s.KeyChord({VK_MENU, VK_F4});
     },
     IDCANCEL},
    {"CloseButton", ClickCloseButton, IDCANCEL},
    {"SystemMenuClose",
     [](Session& s, HWND) {
       s.KeyChord({VK_MENU, VK_SPACE});
       s.Key('C');
     },
     IDCANCEL},
};

void PrintTo(const WayOfClosing& way, std::ostream* out) { *out << way.name; }

class Closing : public MessageBox, public ::testing::WithParamInterface<WayOfClosing> {};

// Every way of closing ends the box with its answer and gives the
// activation back to the main window, whose focus memory returns the focus
// to the button.
TEST_P(Closing, AnswersAndReturnsToTheMainWindow) {
  Session s;
  StartProgram(s);
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  GetParam().close(s, box);
  EXPECT_FALSE(IsWindow(box));
  const int answer = GetParam().answer;
  EXPECT_EQ(TheProgram().results, std::vector<int>{answer});
  EXPECT_EQ(GetActiveWindow(), TheBench().main);
  EXPECT_EQ(GetFocus(), TheProgram().push);
  ASSERT_NE(OpenBox(s), nullptr);  // and once more, the same way
  GetParam().close(s, TheBox());
  EXPECT_EQ(TheProgram().results, (std::vector<int>{answer, answer}));
}

INSTANTIATE_TEST_SUITE_P(MessageBox, Closing, ::testing::ValuesIn(kWaysOfClosing),
                         [](const auto& info) { return std::string(info.param.name); });

// The box has the main window's menus: menu mode, where Alt and then
// Escape end only the mode, and a right click on its caption opens its
// system menu at the pointer, which an Escape closes alone.
TEST_F(MessageBox, HasMenuModeAndItsSystemMenu) {
  Session s;
  StartProgram(s);
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  s.Key(VK_MENU);
  s.Key(VK_ESCAPE);
  EXPECT_EQ(TheBox(), box);
  RECT r;
  GetWindowRect(box, &r);
  s.RightClick(r.left + 40, r.top + 10);
  HWND menu = FindWindowA("#32768", nullptr);
  ASSERT_NE(menu, nullptr);
  RECT m;
  GetWindowRect(menu, &m);
  EXPECT_EQ(m.left, r.left + 40);
  EXPECT_EQ(m.top, r.top + 10);
  s.Key(VK_ESCAPE);
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
  EXPECT_EQ(TheBox(), box);
  s.Key(VK_ESCAPE);
  EXPECT_EQ(TheBox(), nullptr);
  EXPECT_EQ(TheProgram().results, std::vector<int>{IDCANCEL});
}

TEST_F(MessageBox, TabKeepsTheFocusOnOk) {
  Session s;
  StartProgram(s);
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  s.Key(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
  EXPECT_EQ(TheBox(), box);
}

// The platform's answers: each button its own id; Enter the focused button,
// which starts as the default one; Escape Cancel where the set has it and
// nothing where it has not.
TEST_F(MessageBox, AnswersByTheButtonPressedAndEscapeOnlyWhereTheSetAllows) {
  const struct {
    const char* name;
    UINT type;
    std::vector<UINT> keys;
    int clickId;  // a button to click after the keys, or 0
    int answer;   // 0: the box is still open
  } cases[] = {
      {"Cancel clicked", MB_OKCANCEL, {}, IDCANCEL, IDCANCEL},
      {"Escape is Cancel", MB_OKCANCEL, {VK_ESCAPE}, 0, IDCANCEL},
      {"No clicked", MB_YESNO, {}, IDNO, IDNO},
      {"Escape without Cancel does nothing", MB_YESNO, {VK_ESCAPE}, 0, 0},
      {"Enter takes the default button", MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, 0, IDNO},
      {"Tab moves round the buttons",
       MB_ABORTRETRYIGNORE,
       {VK_TAB, VK_TAB, VK_RETURN},
       0,
       IDIGNORE},
      {"Shift+Tab goes back", MB_RETRYCANCEL, {VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, 0, IDCANCEL},
  };
  for (const auto& c : cases) {
    Session s;
    StartProgram(s, c.type);
    HWND box = OpenBox(s);
    ASSERT_NE(box, nullptr) << c.name;
    for (UINT key : c.keys) s.Key(key);
    if (c.clickId) ClickOn(s, GetDlgItem(box, c.clickId));
    if (c.answer) {
      EXPECT_EQ(TheBox(), nullptr) << c.name;
      EXPECT_EQ(TheProgram().results, std::vector<int>{c.answer}) << c.name;
    } else {
      EXPECT_EQ(TheBox(), box) << c.name;
      EXPECT_TRUE(TheProgram().results.empty()) << c.name;
    }
  }
}

TEST_F(MessageBox, QuitEndsTheBoxAndIsPostedAgain) {
  Session s;
  StartProgram(s);
  ASSERT_NE(OpenBox(s), nullptr);
  s.PostQuitFromOutside(5);
  EXPECT_EQ(TheProgram().results, std::vector<int>{IDOK});
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ExitCode(), 5);
}

TEST_F(MessageBox, FailureAnswersZeroAndLeavesEverythingEnabled) {
  Options options;
  options.failCreateWindowAt = kWindowsBeforeTheBox + 1;
  Session s(options);
  StartProgram(s);
  EXPECT_EQ(OpenBox(s), nullptr);
  EXPECT_EQ(TheProgram().results, std::vector<int>{0});
  EXPECT_TRUE(IsWindowEnabled(TheBench().main));
  EXPECT_TRUE(IsWindowEnabled(TheProgram().other));

  TheProgram().owner = reinterpret_cast<HWND>(0x1234);  // not a window
  ClickOn(s, TheProgram().push);
  EXPECT_EQ(TheProgram().results, (std::vector<int>{0, 0}));
}

TEST_F(MessageBox, ErrorIconBesideTheText) {
  Session s;
  StartProgram(s, MB_OK | MB_ICONERROR);
  HWND box = OpenBox(s);
  ASSERT_NE(box, nullptr);
  RECT text;
  GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
  EXPECT_EQ(text.left - OnScreen(box, 0, 0).x, 56);
  // The icon is 32 x 32 at (12, 8): a red disc with a white cross.
  EXPECT_EQ(PixelAt(s, box, 12 + 15, 8 + 15), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(s, box, 12 + 15, 8 + 4), RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(s, box, 12, 8), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
