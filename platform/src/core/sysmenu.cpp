/*
 * Runs the system menu from one fixed table of items. The free functions step through the items by
 * index, find them and describe them, and SystemMenuPopup owns a topmost popup window of a private
 * class that it lays out and paints from the same table. The window finds its SystemMenuPopup
 * through the creation parameter, which is stored as user data. The destructor destroys the
 * window. Select only invalidates, and the drawing happens on WM_PAINT.
 */
#include "core/sysmenu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/nonclient.h"

namespace lw {
namespace {

// look is what is drawn, and command is the SC_ value reported when the item is chosen.
struct SystemMenuItem {
  MenuItem look;
  UINT command;  // 0 for a separator
};

// The platform's menu for the window's styles, in its Chinese texts. The
// greyed items are those of a fixed frame with no minimise or maximise
// button.
const SystemMenuItem kItems[] = {
    {{"\xBB\xD6\xB8\xB4(&R)", "", Symbol::kRestore, true}, SC_RESTORE},            // 恢复(R)
    {{"\xD2\xC6\xB6\xAF(&M)", "", std::nullopt, false}, SC_MOVE},                  // 移动(M)
    {{"\xB4\xF3\xD0\xA1(&S)", "", std::nullopt, true}, SC_SIZE},                   // 大小(S)
    {{"\xD7\xEE\xD0\xA1\xBB\xAF(&N)", "", Symbol::kMinimize, true}, SC_MINIMIZE},  // 最小化(N)
    {{"\xD7\xEE\xB4\xF3\xBB\xAF(&X)", "", Symbol::kMaximize, true}, SC_MAXIMIZE},  // 最大化(X)
    {{}, 0},
    {{"\xB9\xD8\xB1\xD5(&C)", "Alt+F4", Symbol::kClose, false, true}, SC_CLOSE},  // 关闭(C)
};
constexpr int kItemCount = sizeof(kItems) / sizeof(kItems[0]);
constexpr char kMenuClass[] = "#32768";

// Kept in table order, so a layout index is a table index.
std::vector<MenuItem> Looks() {
  std::vector<MenuItem> looks;
  for (const SystemMenuItem& item : kItems) looks.push_back(item.look);
  return looks;
}

// The letter after the '&' of an item's text, upper case.
char AccessKey(const MenuItem& item) {
  // A separator has no text, so it has no key. An '&' at the very end reads the terminator and
  // gives 0.
  const char* amp = item.text ? std::strchr(item.text, '&') : nullptr;
  return amp ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

LRESULT CALLBACK MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // WM_NCCREATE is where the SystemMenuPopup pointer is stored. Before it, or with no pointer,
  // every message goes to the default procedure.
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* popup =
      reinterpret_cast<const SystemMenuPopup*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg != WM_PAINT || !popup) return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  popup->Paint(BeginPaint(hwnd, &ps));
  EndPaint(hwnd, &ps);
  return 0;
}

void RegisterMenuClass() {
  WNDCLASSA wc{};
  // Registers once; later popups find the class already present.
  if (GetClassInfoA(nullptr, kMenuClass, &wc)) return;
  wc.lpfnWndProc = MenuProc;
  wc.lpszClassName = kMenuClass;
  RegisterClassA(&wc);
}

}  // namespace

int SystemMenuItemCount() { return kItemCount; }

// A negative index gives 0.
UINT SystemMenuCommand(int item) { return item >= 0 ? kItems[item].command : 0; }

bool SystemMenuItemGreyed(int item) { return item >= 0 && kItems[item].look.greyed; }

// As the platform reports them (tests/probes/sysmenu_keyboard_menu_mode.cpp):
// a separator as greyed and disabled, never highlighted.
UINT SystemMenuSelectFlags(int item) {
  const MenuItem& look = kItems[item].look;
  if (!look.text) return MF_SYSMENU | MF_SEPARATOR | MF_DISABLED | MF_GRAYED;
  return MF_SYSMENU | MF_HILITE | (look.greyed ? MF_GRAYED : 0) | (look.isDefault ? MF_DEFAULT : 0);
}

int NextSystemMenuItem(int from, int direction) {
  // The modulo wraps around and separators are skipped, but greyed items are not. Example: from -1
  // going +1 starts at 6 and gives 0. From 4 going +1 skips the separator at 5 and gives 6. From
  // -1 going -1 starts at 0 and gives 6.
  int i = from >= 0 ? from : direction > 0 ? kItemCount - 1 : 0;
  do {
    i = (i + direction + kItemCount) % kItemCount;
  } while (!kItems[i].command);
  return i;
}

int SystemMenuItemWithAccessKey(WPARAM character) {
  // The match ignores case, and the first match in table order wins.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  for (int i = 0; i < kItemCount; ++i) {
    if (kItems[i].command && AccessKey(kItems[i].look) == upper) return i;
  }
  return kNoItem;
}

// The popup's top-left corner is the caption bar's bottom-left one; where
// the popup would not fit below, its bottom-left corner is the caption bar's
// top-left one (tests/probes/sysmenu_mouse.cpp, icon-near-bottom).
POINT SystemMenuOrigin(const Window* top) {
  const RECT caption = CaptionRect(top);
  const int height = LayOutMenu(Looks()).size.cy;
  const int below = top->rect.top + caption.bottom;
  // Example: window top 700 with caption bottom 30 gives below 730. A 150-pixel menu would end at
  // 880, past a 768-pixel screen, so it opens upwards from the caption's top.
  const bool fits = below + height <= GetSystemMetrics(SM_CYSCREEN);
  return POINT{top->rect.left + caption.left, fits ? below : top->rect.top + caption.top - height};
}

SystemMenuPopup::SystemMenuPopup(HWND owner, POINT at) : layout_(LayOutMenu(Looks())) {
  RegisterMenuClass();
  const SIZE size = layout_.size;
  // Clamped so that the right and bottom edges stay on the screen.
  const int x = std::min<int>(at.x, GetSystemMetrics(SM_CXSCREEN) - size.cx);
  const int y = std::min<int>(at.y, GetSystemMetrics(SM_CYSCREEN) - size.cy);
  // this becomes the creation parameter that MenuProc stores. SW_SHOWNA leaves the owner's
  // activation alone.
  window_ = CreateWindowExA(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, x, y, size.cx, size.cy, owner,
                            nullptr, nullptr, this);
  if (window_) ShowWindow(window_, SW_SHOWNA);
}

SystemMenuPopup::~SystemMenuPopup() {
  // The window may already be gone, or may never have been created.
  if (IsWindow(window_)) DestroyWindow(window_);
}

bool SystemMenuPopup::Contains(POINT screen) const {
  RECT r{};
  GetWindowRect(window_, &r);
  return PtInRect(&r, screen);
}

int SystemMenuPopup::ItemAt(POINT screen) const {
  // The layout rectangles are in the popup's own coordinates. Points on the frame or margin find
  // no item.
  ScreenToClient(window_, &screen);
  for (int i = 0; i < kItemCount; ++i) {
    if (PtInRect(&layout_.items[i], screen)) return i;
  }
  return kNoItem;
}

void SystemMenuPopup::Select(int item) {
  // Reselecting the same item does not repaint. No erase is needed, since Paint fills the
  // background itself.
  if (selected_ == item) return;
  selected_ = item;
  InvalidateRect(window_, nullptr, FALSE);
}

void SystemMenuPopup::Paint(HDC dc) const {
  // Frame and background first, then the items over them.
  PaintMenuFrame(dc, layout_.size);
  for (int i = 0; i < kItemCount; ++i) {
    PaintMenuItem(dc, kItems[i].look, layout_.items[i], layout_.shortcutLeft, i == selected_);
  }
}

}  // namespace lw
