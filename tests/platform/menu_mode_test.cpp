// Menu mode and the system menu as a person works them: Alt and F10 alone,
// Alt+Space, the caption icon and a right click on the caption, then keys
// and clicks, as tests/probes/sysmenu_keyboard_menu_mode.cpp,
// sysmenu_mouse.cpp and defproc_nonclient_mouse.cpp established them on the
// platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/harness.h"

namespace {

using lw::testing::Session;

// A caption window at (100, 100), 306 x 206.
constexpr POINT kIcon{110, 112};
constexpr POINT kCaption{200, 112};
constexpr POINT kClient{380, 280};  // clear of the open menus
constexpr POINT kDesktop{600, 500};
// The system menu opens under the icon at (103, 121); its items' rows (in
// the menu) are 3-23 恢复 (greyed), 24-43 移动, ..., 106-114 the separator,
// 115-135 关闭.
constexpr POINT kMenuCorner{103, 121};
constexpr POINT kRestoreItem{103 + 40, 121 + 10};
constexpr POINT kSeparator{103 + 40, 121 + 110};
constexpr POINT kCloseItem{103 + 40, 121 + 125};

// What a person can tell of the menu: not there, menu mode with nothing
// shown (the window holds the capture), or the menu open.
enum class Menu { kNone, kMode, kOpen };

HWND OpenMenu() { return FindWindowA("#32768", nullptr); }

Menu MenuOf(HWND w) {
  if (OpenMenu()) return Menu::kOpen;
  return GetCapture() == w ? Menu::kMode : Menu::kNone;
}

HWND StartCaptionWindow(Session& s) { return StartShownWindow(s, "Frame", 100, 100, 306, 206); }

void Click(Session& s, POINT p, UINT button = VK_LBUTTON) { s.Click(p.x, p.y, button); }

// The command the last WM_MENUSELECT selected, and how.
Record LastSelected(HWND w) {
  Record last{};
  for (const Record& r : TheJournal().records)
    if (r.hwnd == w && r.msg == WM_MENUSELECT) last = r;
  return last;
}

UINT PostedCommand(HWND w) {
  UINT command = 0;
  for (const Record& r : TheJournal().records)
    if (r.hwnd == w && r.msg == WM_SYSCOMMAND) command = static_cast<UINT>(r.wp & 0xFFF0);
  return command;
}

struct Steps {
  const char* name;
  std::function<void(Session&)> act;
};

// Keys as a person presses them: each chord's keys go down in order and come
// up in reverse (Session::KeyChord).
using Chords = std::vector<std::vector<UINT>>;

std::string Describe(const Chords& chords) {
  std::string out;
  for (const auto& chord : chords) {
    out += out.empty() ? "" : ", ";
    for (size_t i = 0; i < chord.size(); ++i) out += (i ? "+" : "") + std::to_string(chord[i]);
  }
  return out;
}

// Menu mode from the keyboard, what each key does in it and in the open
// menu: an Escape there closes only the menu, Alt and F10 leave at once.
TEST(MenuMode, KeysEnterLeaveAndOpenAsOnThePlatform) {
  const struct {
    Chords chords;
    Menu menu;
  } cases[] = {
      {{{VK_MENU}}, Menu::kMode},
      {{{VK_F10}}, Menu::kMode},
      {{{VK_MENU}, {VK_ESCAPE}}, Menu::kNone},
      {{{VK_MENU}, {VK_MENU}}, Menu::kNone},  // whose release opens nothing again
      {{{VK_F10}, {VK_F10}}, Menu::kNone},
      {{{VK_MENU}, {VK_F10}}, Menu::kNone},
      {{{VK_MENU, VK_F10}}, Menu::kNone},  // F10 with Alt held
      {{{VK_SHIFT, VK_F10}}, Menu::kMode},
      {{{VK_CONTROL, VK_F10}}, Menu::kMode},
      {{{VK_MENU, VK_SHIFT}}, Menu::kNone},  // Shift pressed on the way
      {{{VK_MENU, VK_DELETE}, {VK_DOWN}}, Menu::kNone},
      {{{VK_MENU, VK_INSERT}, {VK_DOWN}}, Menu::kNone},
      {{{VK_MENU}, {VK_LEFT}}, Menu::kMode},
      {{{VK_MENU}, {VK_RIGHT}}, Menu::kMode},
      {{{VK_MENU}, {VK_TAB}}, Menu::kMode},
      {{{VK_MENU}, {'C'}}, Menu::kMode},
      {{{VK_MENU}, {'Q'}}, Menu::kMode},
      {{{VK_MENU}, {'1'}}, Menu::kMode},
      {{{VK_MENU}, {VK_DOWN}}, Menu::kOpen},
      {{{VK_MENU}, {VK_UP}}, Menu::kOpen},
      {{{VK_MENU}, {VK_RETURN}}, Menu::kOpen},
      {{{VK_MENU}, {VK_SPACE}}, Menu::kOpen},
      {{{VK_MENU}, {VK_CONTROL, 'M'}}, Menu::kOpen},  // a carriage return
      {{{VK_MENU}, {VK_SHIFT, VK_RETURN}}, Menu::kOpen},
      {{{VK_MENU}, {VK_CONTROL, VK_RETURN}}, Menu::kMode},  // a line feed
      {{{VK_MENU}, {VK_CONTROL, 'J'}}, Menu::kMode},
      {{{VK_MENU, VK_SPACE}, {VK_DOWN}, {VK_CONTROL, VK_RETURN}}, Menu::kOpen},
      {{{VK_MENU, VK_SPACE}}, Menu::kOpen},
      {{{VK_MENU, VK_SPACE}, {VK_ESCAPE}}, Menu::kMode},
      {{{VK_MENU, VK_SPACE}, {VK_ESCAPE}, {VK_ESCAPE}}, Menu::kNone},
      {{{VK_MENU, VK_SPACE}, {VK_MENU}}, Menu::kNone},
      {{{VK_MENU, VK_SPACE}, {VK_F10}}, Menu::kNone},
      {{{VK_MENU, VK_SPACE}, {VK_LEFT}}, Menu::kOpen},  // the menu afresh
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.chords));
    Session s;
    HWND w = StartCaptionWindow(s);
    for (const auto& chord : c.chords) s.KeyChord(chord);
    EXPECT_EQ(MenuOf(w), c.menu);
    EXPECT_TRUE(IsWindow(w));
  }
}

TEST(MenuMode, AClickWhileAltIsDownKeepsItsReleaseFromOpeningMenuMode) {
  Session s;
  HWND w = StartCaptionWindow(s);
  s.KeyDown(VK_MENU);
  Click(s, kClient);
  s.KeyUp(VK_MENU);
  EXPECT_EQ(MenuOf(w), Menu::kNone);
}

// The messages, in the platform's order, with their parameters.
TEST(MenuMode, TheWindowHearsOfEachStepInThePlatformsOrder) {
  Session s;
  HWND w = StartCaptionWindow(s);
  const std::vector<UINT> menuMessages = {
      WM_SYSCOMMAND,      WM_ENTERMENULOOP,  WM_INITMENU,     WM_INITMENUPOPUP, WM_MENUSELECT,
      WM_UNINITMENUPOPUP, WM_CAPTURECHANGED, WM_EXITMENULOOP, WM_MENUCHAR,      WM_ENTERIDLE};
  const auto heard = [&] {
    std::vector<std::pair<UINT, WPARAM>> out;
    for (const Record& r : TheJournal().records)
      if (r.hwnd == w && std::count(menuMessages.begin(), menuMessages.end(), r.msg))
        out.emplace_back(r.msg, r.msg == WM_ENTERIDLE || r.msg == WM_CAPTURECHANGED ? 0 : r.wp);
    TheJournal().records.clear();
    return out;
  };
  using Heard = std::vector<std::pair<UINT, WPARAM>>;
  s.Key(VK_MENU);
  const Heard enter = heard();
  ASSERT_GE(enter.size(), 4u);
  EXPECT_EQ(enter[0], (std::pair<UINT, WPARAM>{WM_SYSCOMMAND, SC_KEYMENU}));
  EXPECT_EQ(enter[1], (std::pair<UINT, WPARAM>{WM_ENTERMENULOOP, FALSE}));
  EXPECT_EQ(enter[2].first, static_cast<UINT>(WM_INITMENU));
  EXPECT_EQ(enter[3], (std::pair<UINT, WPARAM>{WM_MENUSELECT,
                                               MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU)}));
  EXPECT_EQ(enter.back().first, static_cast<UINT>(WM_ENTERIDLE));

  s.Key('Q');
  EXPECT_EQ(heard().front(), (std::pair<UINT, WPARAM>{WM_MENUCHAR, MAKEWPARAM('q', MF_SYSMENU)}));

  s.Key(VK_DOWN);
  const Heard open = heard();
  ASSERT_GE(open.size(), 2u);
  EXPECT_EQ(open[0].first, static_cast<UINT>(WM_INITMENUPOPUP));
  EXPECT_EQ(open[1],
            (std::pair<UINT, WPARAM>{WM_MENUSELECT,
                                     MAKEWPARAM(SC_RESTORE, MF_SYSMENU | MF_HILITE | MF_GRAYED)}));

  s.Key(VK_ESCAPE);
  EXPECT_EQ(heard().front().first, static_cast<UINT>(WM_UNINITMENUPOPUP));
  s.Key(VK_ESCAPE);
  EXPECT_EQ(heard(), (Heard{{WM_CAPTURECHANGED, 0},
                            {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF)},
                            {WM_EXITMENULOOP, FALSE}}));
}

// Alt with another key offers its character to the window, control
// characters too, and leaves menu mode at once (sysmenu_keyboard_menu_mode.cpp,
// held-alt-*).
TEST(MenuMode, AltWithAnotherKeyOffersItsCharacterAndEndsAtOnce) {
  const struct {
    UINT key;
    WPARAM character;
  } cases[] = {{'M', 'm'}, {VK_RETURN, '\r'}, {VK_BACK, 0x08}};
  for (const auto& c : cases) {
    Session s;
    HWND w = StartCaptionWindow(s);
    TheJournal().records.clear();
    s.KeyChord({VK_MENU, c.key});
    EXPECT_EQ(MenuOf(w), Menu::kNone) << c.key;
    EXPECT_EQ(TheJournal().Count(w, WM_INITMENUPOPUP), 0) << c.key;
    const auto offered = std::find_if(TheJournal().records.begin(), TheJournal().records.end(),
                                      [&](const Record& r) { return r.msg == WM_MENUCHAR; });
    ASSERT_NE(offered, TheJournal().records.end()) << c.key;
    EXPECT_EQ(offered->wp, MAKEWPARAM(c.character, MF_SYSMENU)) << c.key;
  }
}

// In the open menu the arrows, Home and End move over every item but the
// separator, greyed ones too, round the ends; Left and Right open it afresh.
TEST(MenuMode, KeysMoveTheSelectionOverEveryItemButTheSeparator) {
  const struct {
    std::vector<UINT> keys;
    UINT selected;
  } cases[] = {
      {{}, SC_RESTORE},
      {{VK_DOWN}, SC_MOVE},
      {{VK_DOWN, VK_DOWN}, SC_SIZE},
      {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, SC_CLOSE},
      {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, SC_RESTORE},
      {{VK_UP}, SC_CLOSE},
      {{VK_END}, SC_CLOSE},
      {{VK_END, VK_HOME}, SC_RESTORE},
      {{VK_DOWN, VK_LEFT}, SC_RESTORE},
  };
  for (const auto& c : cases) {
    Session s;
    HWND w = StartCaptionWindow(s);
    s.KeyChord({VK_MENU, VK_SPACE});
    for (UINT key : c.keys) s.Key(key);
    EXPECT_EQ(LOWORD(LastSelected(w).wp), c.selected) << c.keys.size() << " keys";
  }
}

// A menu that opens under a resting pointer keeps its first item: only a
// move selects, and the display reports none where the pointer has not
// moved, though the menu's window came to lie under it
// (sysmenu_keyboard_menu_mode.cpp, opens-under-a-resting-pointer).
TEST(MenuMode, AMenuOpeningUnderARestingPointerKeepsItsFirstItem) {
  constexpr POINT kOverSize{kMenuCorner.x + 40, kMenuCorner.y + 45};
  Session s;
  HWND w = StartCaptionWindow(s);
  s.MoveMouse(kOverSize.x, kOverSize.y);
  s.Key(VK_MENU);
  s.Key(VK_DOWN);
  s.MoveMouse(kOverSize.x, kOverSize.y);  // what the display says as the menu appears
  EXPECT_EQ(LOWORD(LastSelected(w).wp), SC_RESTORE);
  s.MoveMouse(kOverSize.x, kOverSize.y + 1);
  EXPECT_EQ(LOWORD(LastSelected(w).wp), SC_SIZE);
}

// Enter on a greyed item, or its access key, ends the menu and chooses
// nothing.
TEST(MenuMode, AGreyedItemEndsTheMenuWithNothing) {
  for (UINT key : {VK_RETURN, int{'X'}}) {
    Session s;
    HWND w = StartCaptionWindow(s);
    s.KeyChord({VK_MENU, VK_SPACE});
    s.Key(key);
    EXPECT_EQ(MenuOf(w), Menu::kNone) << key;
    EXPECT_EQ(PostedCommand(w), static_cast<UINT>(SC_KEYMENU)) << key;
  }
}

// The press or release a click brought the window after the menu opened,
// or 0.
UINT ClickPassedOn(HWND w) {
  UINT passed = 0;
  for (const Record& r : TheJournal().records)
    if (r.hwnd == w && (r.msg == WM_LBUTTONDOWN || r.msg == WM_LBUTTONUP ||
                        r.msg == WM_RBUTTONDOWN || r.msg == WM_NCLBUTTONDOWN))
      passed = r.msg;
  return passed;
}

void OpenFromTheIcon(Session& s) { Click(s, kIcon); }
void EnterWithAlt(Session& s) { s.Key(VK_MENU); }

// What a click does while the menu is open from the icon, or in menu mode:
// where it lands decides whether the menu or the mode ends, and whether the
// click goes on to the window (sysmenu_mouse.cpp).
TEST(MenuMode, AClickEndsTheMenuAndGoesOnOrNot) {
  const struct {
    const char* name;
    void (*open)(Session&);
    std::function<void(Session&)> click;
    Menu menu;
    UINT passedOn;  // what the click brought the window, or 0
  } cases[] = {
      {"the icon again: eaten", OpenFromTheIcon, [](Session& s) { Click(s, kIcon); }, Menu::kNone,
       0},
      {"the client area", OpenFromTheIcon, [](Session& s) { Click(s, kClient); }, Menu::kNone,
       WM_LBUTTONUP},
      {"the caption", OpenFromTheIcon, [](Session& s) { Click(s, kCaption); }, Menu::kNone,
       WM_NCLBUTTONDOWN},
      {"the desktop: eaten", OpenFromTheIcon, [](Session& s) { Click(s, kDesktop); }, Menu::kNone,
       0},
      {"a greyed item: selected", OpenFromTheIcon, [](Session& s) { Click(s, kRestoreItem); },
       Menu::kOpen, 0},
      {"the separator", OpenFromTheIcon, [](Session& s) { Click(s, kSeparator); }, Menu::kOpen, 0},
      {"the right button on the client area", OpenFromTheIcon,
       [](Session& s) { Click(s, kClient, VK_RBUTTON); }, Menu::kOpen, 0},
      {"the right button on Close: selected", OpenFromTheIcon,
       [](Session& s) { Click(s, kCloseItem, VK_RBUTTON); }, Menu::kOpen, 0},
      {"menu mode: the icon opens the menu", EnterWithAlt, [](Session& s) { Click(s, kIcon); },
       Menu::kOpen, 0},
      {"menu mode: the client area", EnterWithAlt, [](Session& s) { Click(s, kClient); },
       Menu::kNone, WM_LBUTTONUP},
      {"menu mode: the right button", EnterWithAlt,
       [](Session& s) { Click(s, kClient, VK_RBUTTON); }, Menu::kMode, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    c.open(s);
    TheJournal().records.clear();
    c.click(s);
    EXPECT_EQ(MenuOf(w), c.menu);
    EXPECT_EQ(ClickPassedOn(w), c.passedOn);
  }
}

void OpenWithAltSpace(Session& s) { s.KeyChord({VK_MENU, VK_SPACE}); }

// A press on the icon is followed to its release. The first press the
// mouse makes on the icon of an open menu, whether it opened the menu or
// found it opened by the keys, leaves the menu open when released on the
// icon; the next press ends it there. Released elsewhere, either ends the
// menu and goes on; the press alone ends nothing (sysmenu_mouse.cpp,
// icon-again, icon-then-icon-*, keyboard-then-icon*, menu-mode-up-then-icon,
// icon-release-client-held).
TEST(MenuMode, APressOnTheIconIsFollowedToItsRelease) {
  const struct {
    const char* name;
    std::function<void(Session&)> open;  // before the press, if anything
    POINT release;
    Menu menu;
    UINT passedOn;
  } cases[] = {
      {"opening, released elsewhere", nullptr, kClient, Menu::kNone, WM_LBUTTONUP},
      {"opening, released on the icon", nullptr, kIcon, Menu::kOpen, 0},
      {"again, released on the icon: eaten", OpenFromTheIcon, kIcon, Menu::kNone, 0},
      {"again, released elsewhere", OpenFromTheIcon, kClient, Menu::kNone, WM_LBUTTONUP},
      {"on the keys' menu, released on the icon", OpenWithAltSpace, kIcon, Menu::kOpen, 0},
      {"on the keys' menu from menu mode",
       [](Session& s) {
         s.Key(VK_MENU);
         s.Key(VK_UP);
       },
       kIcon, Menu::kOpen, 0},
      {"on the keys' menu, released elsewhere", OpenWithAltSpace, kClient, Menu::kNone,
       WM_LBUTTONUP},
      {"again on the keys' menu, released on the icon",
       [](Session& s) {
         OpenWithAltSpace(s);
         Click(s, kIcon);
       },
       kIcon, Menu::kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    if (c.open) c.open(s);
    s.Press(kIcon.x, kIcon.y);
    EXPECT_EQ(MenuOf(w), Menu::kOpen);
    TheJournal().records.clear();
    s.Release(c.release.x, c.release.y);
    EXPECT_EQ(MenuOf(w), c.menu);
    EXPECT_EQ(ClickPassedOn(w), c.passedOn);
  }
}

// Close chosen with the mouse, and the icon's double click, both close the
// window through SC_CLOSE.
TEST(MenuMode, CloseClickedDraggedToOrTheIconDoubleClickedClosesTheWindow) {
  const Steps cases[] = {
      {"Close clicked",
       [](Session& s) {
         Click(s, kIcon);
         Click(s, kCloseItem);
       }},
      {"a press on the icon dragged to Close",
       [](Session& s) {
         s.Press(kIcon.x, kIcon.y);
         s.MoveMouse(kCloseItem.x, kCloseItem.y);
         s.Release(kCloseItem.x, kCloseItem.y);
       }},
      {"a second press on the icon dragged to Close",
       [](Session& s) {
         Click(s, kIcon);
         s.Press(kIcon.x, kIcon.y);
         s.Release(kCloseItem.x, kCloseItem.y);
       }},
      {"a press on the icon of the keys' menu dragged to Close",
       [](Session& s) {
         OpenWithAltSpace(s);
         s.Press(kIcon.x, kIcon.y);
         s.Release(kCloseItem.x, kCloseItem.y);
       }},
      {"the icon double-clicked", [](Session& s) { s.DoubleClick(kIcon.x, kIcon.y); }},
  };
  for (const Steps& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    c.act(s);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(PostedCommand(w), static_cast<UINT>(SC_CLOSE));
  }
}

// A right click on the caption or the icon opens the menu alone, at the
// release, moved into the screen where it would not fit: nothing selected,
// the menu holding the capture, and one Escape ends it
// (defproc_nonclient_mouse.cpp, right-caption*).
TEST(MenuMode, ARightClickOnTheCaptionOpensTheMenuAloneAtThePointer) {
  const struct {
    const char* name;
    POINT press, release;
    POINT corner;  // of the menu, or {-1, -1} for none
  } cases[] = {
      {"on the caption", kCaption, kCaption, kCaption},
      {"on the icon", kIcon, kIcon, kIcon},
      {"dragged along the caption", kCaption, {250, 112}, {250, 112}},
      {"dragged onto the icon", kCaption, kIcon, kIcon},
      {"dragged onto the client area", kCaption, kClient, {-1, -1}},
      {"on the client area", kClient, kClient, {-1, -1}},
      {"near the screen's corner", {1020, 760}, {1020, 760}, {1024 - 160, 768 - 139}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    if (c.press.x > 1000) SetWindowPos(w, nullptr, 800, 750, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    s.Press(c.press.x, c.press.y, VK_RBUTTON);
    s.Release(c.release.x, c.release.y, VK_RBUTTON);
    HWND menu = OpenMenu();
    if (c.corner.x < 0) {
      EXPECT_EQ(menu, nullptr);
      continue;
    }
    ASSERT_NE(menu, nullptr);
    RECT r;
    GetWindowRect(menu, &r);
    EXPECT_EQ(r.left, c.corner.x);
    EXPECT_EQ(r.top, c.corner.y);
    EXPECT_EQ(GetCapture(), menu);
    EXPECT_EQ(LastSelected(w).msg, 0u) << "nothing selected";
    s.Key(VK_ESCAPE);
    EXPECT_EQ(MenuOf(w), Menu::kNone);
  }
}

// Where the menu would not fit under the caption it opens above it, from
// the icon and from the keyboard alike, so that the click that opened it
// chooses nothing (sysmenu_mouse.cpp, icon-near-bottom, keys-near-bottom).
TEST(MenuMode, NearTheScreensBottomTheMenuOpensAboveTheCaption) {
  const Steps cases[] = {
      {"from the icon",
       [](Session& s) {
         Click(s, {kIcon.x, kIcon.y + 600});
       }},
      {"from the keyboard",
       [](Session& s) {
         s.KeyChord({VK_MENU, VK_SPACE});
       }},
  };
  for (const Steps& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    SetWindowPos(w, nullptr, 100, 700, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    c.act(s);
    ASSERT_NE(OpenMenu(), nullptr);
    RECT menu, window;
    GetWindowRect(OpenMenu(), &menu);
    GetWindowRect(w, &window);
    EXPECT_EQ(menu.left, window.left + GetSystemMetrics(SM_CXFIXEDFRAME));
    EXPECT_EQ(menu.bottom, window.top + GetSystemMetrics(SM_CYFIXEDFRAME));
    EXPECT_TRUE(IsWindow(w));
  }
}

// A check box that counts the BM_SETSTATE it hears: once for each press and
// each move of a press, and for the release.
WNDPROC g_buttonProc = nullptr;
int g_setStates = 0;

LRESULT CALLBACK CountingSetState(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_setStates += msg == BM_SETSTATE;
  return CallWindowProcA(g_buttonProc, hwnd, msg, wp, lp);
}

// A press that ends the menu a right click opened goes on to where it
// landed, and the platform then says where the pointer is once more, so a
// check box pressed so says its pushed state once more
// (button_double_click.cpp, check-press-after-menu-alone-moved,
// focus-by-click-after-menu-alone). After the other menus a click held as
// a hand holds it hears no more than any click (the explorer's 'key Alt_L ;
// click 120'); a press held far longer hears of the pointer again before
// its release (check-press-after-menu-mode), when the display's events
// come, which is left to the platform.
TEST(MenuMode, APressThatEndsTheMenuAloneIsFollowedByOneMoreMove) {
  constexpr POINT kCheck{160, 282};  // under the open menus
  const struct {
    const char* name;
    std::function<void(Session&)> menu;
    bool moved;
    int setStates;
  } cases[] = {
      {"menu mode", [](Session& s) { s.Key(VK_MENU); }, false, 2},
      {"menu mode, then a move", [](Session& s) { s.Key(VK_MENU); }, true, 3},
      {"the menu from the icon", [](Session& s) { Click(s, kIcon); }, false, 2},
      {"the menu alone", [](Session& s) { Click(s, kCaption, VK_RBUTTON); }, false, 3},
      {"the menu alone, then a move", [](Session& s) { Click(s, kCaption, VK_RBUTTON); }, true, 4},
      {"no menu", [](Session&) {}, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    StartProgram(s, [] {
      HWND w = MakeTopLevel("Frame", 100, 100, 306, 206);
      HWND check = MakeCheckBox(w, 20, 150, 100, 20);
      g_buttonProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(check, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingSetState)));
      ShowWindow(w, SW_SHOW);
    });
    c.menu(s);
    g_setStates = 0;
    s.Press(kCheck.x, kCheck.y);
    if (c.moved) s.MoveMouse(kCheck.x + 5, kCheck.y);
    s.Release(s.Ended() ? 0 : kCheck.x + (c.moved ? 5 : 0), kCheck.y);
    EXPECT_EQ(g_setStates, c.setStates);
  }
}

// The menu alone ends on a left or right click outside it, which goes on,
// and a middle one changes nothing; Left and Right do nothing in it; a right
// click on an item chooses it, a middle one nothing
// (right-caption-outside-middle, right-caption-middle-close).
TEST(MenuMode, TheMenuAloneEndsOnAnyClickOutsideAndTakesTheRightButton) {
  const struct {
    const char* name;
    std::function<void(Session&)> act;
    Menu menu;
    UINT passedOn;
  } cases[] = {
      {"left on the client area", [](Session& s) { Click(s, kClient); }, Menu::kNone, WM_LBUTTONUP},
      {"right on the client area", [](Session& s) { Click(s, kClient, VK_RBUTTON); }, Menu::kNone,
       WM_RBUTTONDOWN},
      {"middle on the client area", [](Session& s) { Click(s, kClient, VK_MBUTTON); }, Menu::kOpen,
       0},
      {"left on the icon: the menu in menu mode", [](Session& s) { Click(s, kIcon); }, Menu::kOpen,
       WM_NCLBUTTONDOWN},
      {"middle on Close",
       [](Session& s) {
         Click(s, {kCaption.x + 40, kCaption.y + 125}, VK_MBUTTON);
       },
       Menu::kOpen, 0},
      {"Left and Right",
       [](Session& s) {
         s.Key(VK_LEFT);
         s.Key(VK_RIGHT);
       },
       Menu::kOpen, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    HWND w = StartCaptionWindow(s);
    Click(s, kCaption, VK_RBUTTON);
    TheJournal().records.clear();
    c.act(s);
    EXPECT_EQ(MenuOf(w), c.menu);
    EXPECT_EQ(ClickPassedOn(w), c.passedOn);
  }
  Session s;
  HWND w = StartCaptionWindow(s);
  Click(s, kCaption, VK_RBUTTON);
  RECT r;
  GetWindowRect(OpenMenu(), &r);
  s.RightClick(r.left + 40, r.top + 125);  // Close
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
