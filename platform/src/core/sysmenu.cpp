// The system menu: a small popup under the caption icon with the platform's
// items for a fixed frame (Move and Close, the others greyed), driven by the
// arrow keys, Enter, Escape, the access keys and the mouse. Only one can be
// open at a time.
#include <cctype>

#include "core/modal.h"
#include "core/nonclient.h"
#include "core/system.h"

namespace lw {
namespace {

struct MenuItem {
  const char* text;  // GBK
  const char* shortcut;
  char letter;   // the access key, upper case
  UINT command;  // 0 for a separator
  bool greyed;   // for a window with a fixed frame and no minimise or maximise button
};

// The platform's menu for the window's styles, in its Chinese texts.
const MenuItem kItems[] = {
    {"\xBB\xD6\xB8\xB4(&R)", "", 'R', SC_RESTORE, true},           // 恢复(R)
    {"\xD2\xC6\xB6\xAF(&M)", "", 'M', SC_MOVE, false},             // 移动(M)
    {"\xB4\xF3\xD0\xA1(&S)", "", 'S', SC_SIZE, true},              // 大小(S)
    {"\xD7\xEE\xD0\xA1\xBB\xAF(&N)", "", 'N', SC_MINIMIZE, true},  // 最小化(N)
    {"\xD7\xEE\xB4\xF3\xBB\xAF(&X)", "", 'X', SC_MAXIMIZE, true},  // 最大化(X)
    {"", "", 0, 0, false},                                         //
    {"\xB9\xD8\xB1\xD5(&C)", "Alt+F4", 'C', SC_CLOSE, false},      // 关闭(C)
};
constexpr int kItemCount = sizeof(kItems) / sizeof(kItems[0]);
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 9;
constexpr int kMenuWidth = 150;
constexpr int kMenuBorder = 3;  // the raised edge and a pixel of margin inside it
constexpr char kMenuClass[] = "#32768";

struct OpenMenu {
  int selected = -1;
};
OpenMenu menuState;

int ItemHeight(int index) { return kItems[index].command ? kItemHeight : kSeparatorHeight; }

int ItemTop(int index) {
  int y = kMenuBorder;
  for (int i = 0; i < index; ++i) y += ItemHeight(i);
  return y;
}

int MenuHeight() { return ItemTop(kItemCount) + kMenuBorder; }

int ItemAt(POINT client) {
  if (client.x < kMenuBorder || client.x >= kMenuWidth - kMenuBorder) return -1;
  for (int i = 0; i < kItemCount; ++i) {
    if (client.y >= ItemTop(i) && client.y < ItemTop(i) + ItemHeight(i))
      return kItems[i].command ? i : -1;
  }
  return -1;
}

void PaintItem(HDC dc, int i) {
  const MenuItem& item = kItems[i];
  const RECT r{kMenuBorder, ItemTop(i), kMenuWidth - kMenuBorder, ItemTop(i) + ItemHeight(i)};
  if (!item.command) {
    RECT line{r.left + 1, r.top + 4, r.right - 1, r.top + 6};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  const bool selected = i == menuState.selected;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  SetBkMode(dc, TRANSPARENT);
  RECT text{r.left + 18, r.top, r.right - 12, r.bottom};
  // A greyed item is etched: grey over a light copy one pixel down and right,
  // which the selection's colour replaces.
  if (item.greyed && !selected) {
    RECT light = text;
    OffsetRect(&light, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawTextA(dc, item.text, -1, &light, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
  SetTextColor(dc, GetSysColor(item.greyed ? COLOR_GRAYTEXT
                               : selected  ? COLOR_HIGHLIGHTTEXT
                                           : COLOR_MENUTEXT));
  DrawTextA(dc, item.text, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  DrawTextA(dc, item.shortcut, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

LRESULT CALLBACK MenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{0, 0, kMenuWidth, MenuHeight()};
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (int i = 0; i < kItemCount; ++i) PaintItem(dc, i);
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
  return 0;
}

HWND CreateMenuWindow(Window* top) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(nullptr, kMenuClass, &wc)) {
    wc.lpfnWndProc = MenuProc;
    wc.lpszClassName = kMenuClass;
    RegisterClassA(&wc);
  }
  const int frame = FrameWidth(top->style, top->exStyle);
  const int x = top->rect.left + frame;
  const int y = top->rect.top + frame + GetSystemMetrics(SM_CYCAPTION);
  return CreateWindowExA(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, x, y, kMenuWidth, MenuHeight(),
                         top->handle, nullptr, nullptr, nullptr);
}

void Select(HWND menu, int index) {
  if (menuState.selected == index) return;
  menuState.selected = index;
  InvalidateRect(menu, nullptr, FALSE);
}

int Step(int from, int direction) {
  int i = from;
  do {
    i = (i + direction + kItemCount) % kItemCount;
  } while (!kItems[i].command);
  return i;
}

// Running an item closes the menu; a greyed one gives no command.
bool Run(int index, UINT* chosen) {
  if (index >= 0 && !kItems[index].greyed) *chosen = kItems[index].command;
  return true;
}

// The item whose access key a character is, in either case, or -1.
int ItemWithAccessKey(WPARAM character) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  for (int i = 0; i < kItemCount; ++i) {
    if (kItems[i].command && kItems[i].letter == upper) return i;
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
      Select(menu, ItemAt(p));
      return false;
    case WM_LBUTTONDOWN: {
      RECT r{0, 0, kMenuWidth, MenuHeight()};
      return !PtInRect(&r, p);
    }
    case WM_LBUTTONUP: {
      const int i = ItemAt(p);
      return i >= 0 && !kItems[i].greyed && Run(i, chosen);
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (m.wParam == VK_ESCAPE || m.wParam == VK_MENU) return true;
      if (m.wParam == VK_UP || m.wParam == VK_DOWN)
        Select(menu,
               Step(menuState.selected < 0 ? 0 : menuState.selected, m.wParam == VK_UP ? -1 : 1));
      TranslateMessage(&m);
      return false;
    case WM_CHAR:
    case WM_SYSCHAR:
      return HandleCharacter(menu, m.wParam, chosen);
  }
  return false;
}

}  // namespace

UINT RunSystemMenu(Window* top) {
  HWND owner = top->handle;
  HWND menu = CreateMenuWindow(top);
  if (!menu) return 0;
  menuState.selected = 0;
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
