// Popup menus: the layout rule measured on the platform (item rectangles,
// the shortcut column, the popup's size) and the system menu built on it.
#include <gtest/gtest.h>

#include "core/popup_menu.h"
#include "platform/harness.h"

namespace {

using lw::MenuItem;
using lw::Symbol;

MenuItem Text(const char* text, const char* shortcut = "") {
  MenuItem item;
  item.text = text;
  item.shortcut = shortcut;
  return item;
}

MenuItem WithSymbol(MenuItem item) {
  item.symbol = Symbol::kClose;
  return item;
}

MenuItem Default(MenuItem item) {
  item.isDefault = true;
  return item;
}

constexpr char kTenA[] = "AAAAAAAAAA";  // 70 pixels wide

// Menus probed on the platform, and the sizes it gave them: the texts' column
// is as wide as the widest text (a symbol adds 20 to its item's), the
// shortcuts' column as the widest shortcut (the default item's in bold).
TEST(PopupMenu, SizeFollowsTheWidestTextAndShortcut) {
  const struct {
    const char* name;
    std::vector<MenuItem> items;
    SIZE size;
    int shortcutLeft;
  } cases[] = {
      {"one letter", {Text("A")}, {49, 26}, 31},
      {"ten letters", {Text(kTenA)}, {112, 26}, 94},
      {"a shortcut", {Text("A", "B")}, {62, 26}, 31},
      {"a shortcut beside a longer text", {Text("A", "Alt+F4"), Text(kTenA)}, {152, 46}, 94},
      {"a symbol", {WithSymbol(Text("A"))}, {69, 27}, 51},
      {"a symbol and a longer text", {WithSymbol(Text("A", "Alt+F4")), Text(kTenA)}, {152, 47}, 94},
      {"a bold default item", {Default(Text("A", "Alt+F4"))}, {96, 26}, 32},
      {"a bold shortcut that is not the widest",
       {Text("A", "B"), Text("AAA", "Alt+F4"), Default(Text("CC", "M"))},
       {103, 66},
       45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const lw::MenuLayout layout = lw::LayOutMenu(c.items);
    EXPECT_EQ(layout.size.cx, c.size.cx);
    EXPECT_EQ(layout.size.cy, c.size.cy);
    EXPECT_EQ(layout.shortcutLeft, c.shortcutLeft);
  }
}

// A caption window at (100, 100) with its system menu open from the
// keyboard.
class SystemMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = StartShownWindow(s_, "Frame", 100, 100, 306, 206);
    s_.KeyChord({VK_MENU, VK_SPACE});
    menu_ = FindWindowA("#32768", nullptr);
    ASSERT_NE(menu_, nullptr);
  }
  uint32_t MenuPixel(int x, int y) { return ScreenPixel(s_, 103 + x, 121 + y); }

  lw::testing::Session s_;
  HWND window_ = nullptr;
  HWND menu_ = nullptr;
};

// Under the caption bar, the platform's 160 x 139: five items (those with a
// symbol 21 high, the others 20), a separator, and Close.
TEST_F(SystemMenu, OpensUnderTheCaptionBarWithThePlatformsItems) {
  RECT r;
  GetWindowRect(menu_, &r);
  EXPECT_EQ(r.left, 100 + 3);
  EXPECT_EQ(r.top, 100 + 3 + 18);
  EXPECT_EQ(r.right - r.left, 160);
  EXPECT_EQ(r.bottom - r.top, 139);

  const uint32_t frame = Pixel(GetSysColor(COLOR_BTNSHADOW));
  const uint32_t menu = Pixel(GetSysColor(COLOR_MENU));
  const uint32_t selection = Pixel(GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(MenuPixel(0, 0), frame);
  EXPECT_EQ(MenuPixel(159, 138), frame);
  EXPECT_EQ(MenuPixel(2, 2), menu);
  // The first item is selected: rows 3 to 23, from x = 3 to 156.
  EXPECT_EQ(MenuPixel(3, 3), selection);
  EXPECT_EQ(MenuPixel(156, 23), selection);
  EXPECT_EQ(MenuPixel(157, 23), menu);
  EXPECT_EQ(MenuPixel(3, 24), menu);
  // The separator's line, 4 rows into it, one pixel in from the item's ends.
  EXPECT_EQ(MenuPixel(4, 110), frame);
  EXPECT_EQ(MenuPixel(155, 110), frame);
  EXPECT_EQ(MenuPixel(3, 110), menu);
  // Close's symbol, a cross centred 8 and 9 pixels into its item.
  EXPECT_EQ(MenuPixel(3 + 8, 115 + 9), Pixel(GetSysColor(COLOR_MENUTEXT)));
}

// The mouse over the menu selects the item under it, or none (the
// separator, the frame: moved or pressed there, as
// defproc_nonclient_mouse.cpp, right-caption-*-corner, shows); leaving the
// menu leaves the selection as it was.
TEST_F(SystemMenu, TheMouseSelectsTheItemItIsOver) {
  const uint32_t selection = Pixel(GetSysColor(COLOR_HIGHLIGHT));
  s_.MoveMouse(600, 400);
  EXPECT_EQ(MenuPixel(150, 3), selection) << "the first item, selected from the keyboard";
  s_.MoveMouse(103 + 150, 121 + 115 + 20);  // Close's last row
  EXPECT_EQ(MenuPixel(150, 115 + 20), selection);
  EXPECT_NE(MenuPixel(150, 3), selection);
  s_.MoveMouse(600, 400);
  EXPECT_EQ(MenuPixel(150, 115), selection);
  s_.MoveMouse(103 + 150, 121 + 115 - 1);  // the separator: nothing
  EXPECT_NE(MenuPixel(150, 115), selection);
  EXPECT_NE(MenuPixel(150, 3), selection);
  s_.MoveMouse(103 + 150, 121 + 3);  // the first item
  s_.MoveMouse(103 + 1, 121 + 1);    // the frame: nothing
  EXPECT_NE(MenuPixel(150, 3), selection);
  s_.MoveMouse(103 + 150, 121 + 3);
  s_.Press(103 + 1, 121 + 1);
  EXPECT_NE(MenuPixel(150, 3), selection) << "a press on the frame";
  s_.Release(103 + 1, 121 + 1);
  EXPECT_NE(FindWindowA("#32768", nullptr), nullptr);
}

// From the caption icon the menu opens with nothing selected; the first
// arrow key then selects the first item (Down) or the last (Up).
TEST(SystemMenuFromTheIcon, OpensWithNothingSelectedUntilAnArrowKey) {
  lw::testing::Session s;
  StartShownWindow(s, "Frame", 100, 100, 306, 206);
  const uint32_t selection = Pixel(GetSysColor(COLOR_HIGHLIGHT));
  const struct {
    UINT key;
    int selectedRow;  // in the menu
  } cases[] = {{VK_DOWN, 3}, {VK_UP, 115}};
  for (const auto& c : cases) {
    s.Click(110, 100 + 3 + 9);
    ASSERT_NE(FindWindowA("#32768", nullptr), nullptr);
    EXPECT_NE(ScreenPixel(s, 103 + 3, 121 + 3), selection);
    EXPECT_NE(ScreenPixel(s, 103 + 3, 121 + 115), selection);
    s.Key(c.key);
    EXPECT_EQ(ScreenPixel(s, 103 + 3, 121 + c.selectedRow), selection) << c.key;
    s.Key(VK_ESCAPE);
  }
}

}  // namespace
