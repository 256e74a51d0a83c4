// The system menu: a popup under the caption icon with the platform's items
// for a fixed frame (Move and Close, the others greyed, Close the default),
// driven by the arrow keys, Enter, Escape, the access keys and the mouse.
// Only one can be open at a time.
#include <cctype>
#include <cstring>

#include "core/modal.h"
#include "core/nonclient.h"
#include "core/popup_menu.h"

namespace lw {
namespace {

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

std::vector<MenuItem> Looks() {
  std::vector<MenuItem> looks;
  for (const SystemMenuItem& item : kItems) looks.push_back(item.look);
  return looks;
}

// The layout, made when the menu opens.
struct OpenMenu {
  MenuLayout layout;
  int selected = -1;
};
OpenMenu menuState;

bool Inside(POINT client) {
  const SIZE size = menuState.layout.size;
  const RECT r{0, 0, size.cx, size.cy};
  return PtInRect(&r, client);
}

int ItemAt(POINT client) {
  for (int i = 0; i < kItemCount; ++i) {
    if (PtInRect(&menuState.layout.items[i], client)) return kItems[i].command ? i : -1;
  }
  return -1;
}

LRESULT CALLBACK MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const MenuLayout& layout = menuState.layout;
  PaintMenuFrame(dc, layout.size);
  for (int i = 0; i < kItemCount; ++i) {
    PaintMenuItem(dc, kItems[i].look, layout.items[i], layout.shortcutLeft,
                  i == menuState.selected);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

// The popup's top-left corner is the caption bar's bottom-left one.
HWND CreateMenuWindow(Window* top) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(nullptr, kMenuClass, &wc)) {
    wc.lpfnWndProc = MenuProc;
    wc.lpszClassName = kMenuClass;
    RegisterClassA(&wc);
  }
  const RECT caption = CaptionRect(top);
  const SIZE size = menuState.layout.size;
  return CreateWindowExA(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, top->rect.left + caption.left,
                         top->rect.top + caption.bottom, size.cx, size.cy, top->handle, nullptr,
                         nullptr, nullptr);
}

void Select(HWND menu, int index) {
  if (menuState.selected == index) return;
  menuState.selected = index;
  InvalidateRect(menu, nullptr, FALSE);
}

// The next item with a command after `from` in `direction`, round the end;
// from none (-1), the first or the last.
int Step(int from, int direction) {
  int i = from >= 0 ? from : direction > 0 ? kItemCount - 1 : 0;
  do {
    i = (i + direction + kItemCount) % kItemCount;
  } while (!kItems[i].command);
  return i;
}

// Running an item closes the menu; a greyed one gives no command.
bool Run(int index, UINT* chosen) {
  if (index >= 0 && !kItems[index].look.greyed) *chosen = kItems[index].command;
  return true;
}

// The letter after the '&' of an item's text, upper case.
char AccessKey(const MenuItem& item) {
  const char* amp = item.text ? std::strchr(item.text, '&') : nullptr;
  return amp ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

// The item whose access key a character is, in either case, or -1.
int ItemWithAccessKey(WPARAM character) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  for (int i = 0; i < kItemCount; ++i) {
    if (kItems[i].command && AccessKey(kItems[i].look) == upper) return i;
  }
  return -1;
}

// Characters as the platform's menus take them: a carriage return (Enter,
// or Ctrl+M) and a space run the selected item; other control characters,
// such as Ctrl with a letter, match nothing; an access key selects and runs
// its item; anything else leaves the menu open.
bool HandleCharacter(HWND menu, WPARAM character, UINT* chosen) {
  if (character == '\r' || character == ' ') return Run(menuState.selected, chosen);
  if (character < 0x20) return false;
  const int item = ItemWithAccessKey(character);
  if (item < 0) return false;
  Select(menu, item);
  return Run(item, chosen);
}

// Handles one input message; returns true when the menu closes, with the
// chosen command (or 0) in *chosen. Keys go through TranslateMessage, so
// that their characters come next.
bool HandleMenuInput(HWND menu, const MSG& m, UINT* chosen) {
  POINT p = m.pt;
  ScreenToClient(menu, &p);
  switch (m.message) {
    case WM_MOUSEMOVE:
      // Over the menu the item under the pointer is selected, or none over a
      // separator or the edge; outside it the selection stays.
      if (Inside(p)) Select(menu, ItemAt(p));
      return false;
    case WM_LBUTTONDOWN:
      return !Inside(p);
    case WM_LBUTTONUP: {
      const int i = ItemAt(p);
      return i >= 0 && !kItems[i].look.greyed && Run(i, chosen);
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (m.wParam == VK_ESCAPE || m.wParam == VK_MENU) return true;
      if (m.wParam == VK_UP || m.wParam == VK_DOWN)
        Select(menu, Step(menuState.selected, m.wParam == VK_UP ? -1 : 1));
      TranslateMessage(&m);
      return false;
    case WM_CHAR:
    case WM_SYSCHAR:
      return HandleCharacter(menu, m.wParam, chosen);
  }
  return false;
}

}  // namespace

UINT RunSystemMenu(Window* top, bool fromKeyboard) {
  HWND owner = top->handle;
  menuState.layout = LayOutMenu(Looks());
  HWND menu = CreateMenuWindow(top);
  if (!menu) return 0;
  menuState.selected = fromKeyboard ? 0 : -1;
  ShowWindow(menu, SW_SHOWNA);
  SetCapture(menu);
  UINT chosen = 0;
  MSG m;
  while (NextTrackingMessage(&m, menu, OnQuit::kDrop) && IsWindow(owner)) {
    if (IsInputMessage(m.message) && HandleMenuInput(menu, m, &chosen)) break;
  }
  if (GetCapture() == menu) ReleaseCapture();
  DestroyWindow(menu);
  return IsWindow(owner) ? chosen : 0;
}

}  // namespace lw
