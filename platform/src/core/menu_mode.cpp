// Menu mode as the platform runs it, established key by key and click by
// click by tests/probes/sysmenu_keyboard_menu_mode.cpp, sysmenu_mouse.cpp,
// defproc_nonclient_mouse.cpp and message_box_menus.cpp:
//
// - From the keyboard and the caption icon the menu runs in menu mode: the
//   window holds the capture, and with the menu closed its keys wait in
//   the mode. Escape closes the open menu and stays in the mode; Escape with
//   the menu closed, Alt or F10 leave it. Down, Up, Enter and Space open the
//   menu on its first item; letters the menu does not know are offered to
//   the window (WM_MENUCHAR) and change nothing; Left and Right open the
//   menu afresh. Nothing on the screen shows the mode.
// - From a right click on the caption the menu runs alone, at the pointer,
//   with nothing selected, and one Escape ends it.
// - In the menu the arrows, Home and End move the selection over every item
//   but the separators, greyed ones too; Enter, Space or an item's access
//   key ends the menu with that item, which chooses nothing when it is
//   greyed. The mouse selects what it moves or presses on, nothing on the
//   menu's frame; a left release on an item that is not greyed chooses it
//   (a right one too in the menu alone).
// - A left press anywhere else ends it all and is left to whatever comes
//   next, except on no window of the program, where it is eaten, and on the
//   icon. A right press ends only the menu alone, and goes on too; the
//   middle button's changes nothing (defproc_nonclient_mouse.cpp,
//   right-caption-outside-middle).
// - A left press on the icon opens the closed menu, and is followed to its
//   release: one where no item takes it ends the menu and goes on, except
//   on the icon. There the first press the mouse made on the open menu's
//   icon, the one that opened it or the first on a menu the keys opened,
//   leaves the menu open; the next one ends it (sysmenu_mouse.cpp,
//   icon-then-icon-*, keyboard-then-icon*). A double click on the icon ends
//   the menu at its press and goes on, which closes the window.
#include "core/menu_mode.h"

#include <optional>
#include <utility>

#include "core/focus.h"
#include "core/input.h"
#include "core/messages.h"
#include "core/modal.h"
#include "core/sysmenu.h"

namespace lw {
namespace {

// The layer keeps no menu objects. These name the system menu in the
// messages, as the bar of menu mode and as the popup, so that a window
// procedure can tell the two apart as it can on the platform; no function
// takes them.
const HMENU kBar = reinterpret_cast<HMENU>(static_cast<uintptr_t>(0x5B01));
const HMENU kPopup = reinterpret_cast<HMENU>(static_cast<uintptr_t>(0x5B02));

class MenuLoop {
 public:
  MenuLoop(Window* top, MenuStart start)
      : owner_(top->handle),
        context_(start == MenuStart::kContext),
        iconPress_(start == MenuStart::kIcon ? IconPress::kFirst : IconPress::kNone),
        iconPressed_(start == MenuStart::kIcon) {}

  void Run(MenuStart start, LPARAM detail);

 private:
  LRESULT Tell(UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(owner_, msg, wp, lp); }
  LPARAM Menu(HMENU menu) { return reinterpret_cast<LPARAM>(menu); }
  HWND Holder() const { return context_ ? popup_->window() : owner_; }

  void Begin(MenuStart start, LPARAM detail);
  void Open(POINT at, int item);
  void OpenUnderCaption(int item);
  void CloseToBar();
  void Select(int item);
  void End(int item = kNoItem);
  void Pass(const MSG& m);
  void OnKey(const MSG& m);
  void OnCharacter(WPARAM character);
  void OnMouse(const MSG& m);
  void OnPressOutside(const MSG& m);
  bool OnIcon(POINT screen);

  HWND owner_;
  bool context_;
  // The left press on the icon that is still down: the first on the open
  // menu, or one after it.
  enum class IconPress { kNone, kFirst, kAgain };
  IconPress iconPress_;
  bool iconPressed_;  // the mouse has pressed the icon of the open menu
  std::optional<SystemMenuPopup> popup_;
  bool ended_ = false;
  UINT chosen_ = 0;
};

void MenuLoop::Run(MenuStart start, LPARAM detail) {
  Begin(start, detail);
  MSG m;
  while (!ended_) {
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE))
      Tell(WM_ENTERIDLE, MSGF_MENU, popup_ ? reinterpret_cast<LPARAM>(popup_->window()) : 0);
    if (!NextTrackingMessage(&m, Holder(), OnQuit::kDrop) || !IsWindow(owner_)) break;
    if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
      OnCharacter(m.wParam);
    } else if (m.message >= WM_KEYDOWN && m.message <= WM_SYSKEYUP) {
      OnKey(m);
    } else if (IsInputMessage(m.message)) {
      OnMouse(m);
    }
  }
  popup_.reset();
  if (chosen_ && IsWindow(owner_)) {
    POINT cursor;
    GetCursorPos(&cursor);
    PostMessageA(owner_, WM_SYSCOMMAND, chosen_, MAKELPARAM(cursor.x, cursor.y));
  }
}

void MenuLoop::Begin(MenuStart start, LPARAM detail) {
  Tell(WM_ENTERMENULOOP, context_, 0);
  if (context_) {
    Tell(WM_INITMENU, Menu(kPopup), 0);
    Open(POINT{static_cast<short>(LOWORD(detail)), static_cast<short>(HIWORD(detail))}, kNoItem);
    if (popup_) SetCaptureOfKind(FromHandle(popup_->window()), CaptureKind::kMenu);
    return;
  }
  SetCaptureOfKind(FromHandle(owner_), CaptureKind::kMenu);
  Tell(WM_INITMENU, Menu(kBar), 0);
  if (start == MenuStart::kCharacter) {  // the character, whatever it is, and out
    Tell(WM_MENUCHAR, MAKEWPARAM(detail, MF_SYSMENU), Menu(kBar));
    End();
    return;
  }
  Tell(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU), Menu(kBar));
  if (start == MenuStart::kSpace) OpenUnderCaption(0);
  if (start == MenuStart::kIcon) OpenUnderCaption(kNoItem);
}

// Opens the menu at `at` with `item` selected. A menu that cannot be shown
// ends at once, as if it had been asked for in vain.
void MenuLoop::Open(POINT at, int item) {
  Tell(WM_INITMENUPOPUP, Menu(kPopup), MAKELPARAM(0, !context_));
  popup_.emplace(owner_, at);
  if (!popup_->window()) {
    popup_.reset();
    End();
    return;
  }
  if (item != kNoItem) Select(item);
}

void MenuLoop::OpenUnderCaption(int item) {
  if (Window* top = FromHandle(owner_)) Open(SystemMenuOrigin(top), item);
}

void MenuLoop::CloseToBar() {
  popup_.reset();
  iconPressed_ = false;
  Tell(WM_UNINITMENUPOPUP, Menu(kPopup), 0);
}

void MenuLoop::Select(int item) {
  if (!popup_ || popup_->selected() == item) return;
  popup_->Select(item);
  if (item != kNoItem)
    Tell(WM_MENUSELECT, MAKEWPARAM(SystemMenuCommand(item), SystemMenuSelectFlags(item)),
         Menu(kPopup));
}

// Ends the menu with `item`, which chooses its command unless it is greyed.
void MenuLoop::End(int item) {
  if (item != kNoItem) Select(item);
  if (!SystemMenuItemGreyed(item)) chosen_ = SystemMenuCommand(item);
  if (!context_) ReleaseCapture();
  if (popup_) {
    popup_.reset();
    Tell(WM_UNINITMENUPOPUP, Menu(kPopup), 0);
  }
  Tell(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  Tell(WM_EXITMENULOOP, context_, 0);
  ended_ = true;
}

// Ends the menu and leaves the input to whatever comes next; what landed on
// no window of the program is eaten.
void MenuLoop::Pass(const MSG& m) {
  End();
  if (!m.hwnd) return;
  // The menu a right click opened took the pointer's moves: once a press
  // has ended it, the platform says where the pointer is, right after the
  // press and ahead of its release (tests/probes/button_double_click.cpp,
  // check-press-after-menu-alone-moved, focus-by-click-after-menu-alone).
  if (context_ && IsButtonPress(m.message)) input::PostPointerMoveFirst();
  ReturnToQueue(m);
}

void MenuLoop::OnKey(const MSG& m) {
  if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return;
  const int selected = popup_ ? popup_->selected() : kNoItem;
  switch (m.wParam) {
    case VK_MENU:
    case VK_F10:
      End();
      return;
    case VK_ESCAPE:
      popup_ && !context_ ? CloseToBar() : End();
      return;
    case VK_UP:
    case VK_DOWN:
      if (popup_) {
        Select(NextSystemMenuItem(selected, m.wParam == VK_UP ? -1 : 1));
      } else {
        OpenUnderCaption(0);
      }
      return;
    case VK_HOME:
    case VK_END:
      if (popup_) Select(NextSystemMenuItem(kNoItem, m.wParam == VK_HOME ? 1 : -1));
      return;
    case VK_LEFT:
    case VK_RIGHT:
      if (popup_ && !context_) {
        CloseToBar();
        OpenUnderCaption(0);
      }
      return;
  }
  TranslateMessage(&m);
}

// Characters as the platform's menus take them: a carriage return (Enter,
// or Ctrl+M) and a space end the open menu with its selected item, and open
// the closed one on its first (sysmenu_keyboard_menu_mode.cpp, alt-ctrl-m);
// Ctrl+Enter is a line feed, which does neither (enter-kinds-alt-ctrl-return);
// other control characters match nothing; an access key ends the menu with
// its item; anything else is offered to the window.
void MenuLoop::OnCharacter(WPARAM character) {
  if (character == '\r' || character == ' ') {
    popup_ ? End(popup_->selected()) : OpenUnderCaption(0);
    return;
  }
  if (character < 0x20) return;
  if (const int item = popup_ ? SystemMenuItemWithAccessKey(character) : kNoItem; item != kNoItem) {
    End(item);
    return;
  }
  Tell(WM_MENUCHAR, MAKEWPARAM(character, MF_SYSMENU), Menu(popup_ ? kPopup : kBar));
}

void MenuLoop::OnMouse(const MSG& m) {
  const bool left = IsLeftButton(m.message);
  if (popup_ && popup_->Contains(m.pt)) {
    const int item = popup_->ItemAt(m.pt);
    if (!IsButtonRelease(m.message)) {
      Select(item);  // on the frame, none (defproc_nonclient_mouse.cpp, right-caption-*-corner)
      return;
    }
    if (left) iconPress_ = IconPress::kNone;
    if ((left || (context_ && m.message == WM_RBUTTONUP)) && SystemMenuCommand(item) &&
        !SystemMenuItemGreyed(item))
      End(item);
    return;
  }
  if (IsButtonPress(m.message)) {
    OnPressOutside(m);
  } else if (IsButtonRelease(m.message) && left && iconPress_ != IconPress::kNone) {
    const IconPress press = std::exchange(iconPress_, IconPress::kNone);
    if (!OnIcon(m.pt)) {
      Pass(m);
    } else if (press == IconPress::kAgain) {
      End();
    }
  }
}

void MenuLoop::OnPressOutside(const MSG& m) {
  if (!IsLeftButton(m.message)) {
    if (context_ && IsRightButton(m.message)) Pass(m);
    return;
  }
  if (!OnIcon(m.pt)) {
    Pass(m);
  } else if (IsDoubleClick(m.message) && popup_) {
    End();
    ReturnToQueue(m);
  } else {
    iconPress_ = popup_ && iconPressed_ ? IconPress::kAgain : IconPress::kFirst;
    if (!popup_) OpenUnderCaption(kNoItem);
    iconPressed_ = true;
  }
}

bool MenuLoop::OnIcon(POINT screen) {
  return !context_ &&
         SendMessageA(owner_, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTSYSMENU;
}

}  // namespace

void RunSystemMenu(Window* top, MenuStart start, LPARAM detail) {
  MenuLoop(top, start).Run(start, detail);
}

}  // namespace lw
