// The message box window: class "#32770" like the platform's boxes, a
// "Static" child with the text (id 0xFFFF) and a "BUTTON" child for each
// answer of the button set.
//
// Layout, measured on the platform with several texts, button sets, icons
// and message fonts (client coordinates). `th` is the font's height and `bx`
// its average width as dialogs measure it, (width of A-Z a-z / 26 + 1) / 2:
//   margin     2 * bx at the left and the right (12 with the GUI font).
//   text       at (margin, 8), wrapped at 44 * bx (264); the static spans
//              the client less the margins. With an icon it starts a margin
//              right of the icon and both are centred down on each other.
//   icon       32 x 32 at (margin, 8).
//   buttons    each max(4 * th, 2 * widest caption) wide and 2 * th high
//              (64 x 32), a third of that width apart, 8 below the text or
//              icon, the row centred across the whole window width (not
//              the client); the default one BS_DEFPUSHBUTTON.
//   client     wide enough for the text and the margins and for the row,
//              with a gap on each side and one margin; 8 below the row.
//   window     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS and the
//              dialog bits 0x1C4; WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE |
//              WS_EX_CONTROLPARENT; centred on the screen, whatever window
//              is active.
#include <algorithm>
#include <string>

#include "controls/controls.h"
#include "controls/message_box.h"

namespace lw {
namespace {

constexpr char kBoxClass[] = "#32770";
constexpr char kTextClass[] = "Static";
constexpr int kTextId = 0xFFFF;

constexpr int kTopMargin = 8;
constexpr int kGap = 8;
constexpr int kBottomMargin = 8;
constexpr int kWrapWidthInBaseUnits = 44;
constexpr int kIconSize = kErrorIconSize;  // every icon is as large as the error sign
constexpr DWORD kDialogStyleBits = 0x1C4;  // as the platform reports its boxes
constexpr DWORD kSsNoPrefix = 0x80;
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

struct Answer {
  int id;
  const char* caption;  // the platform's own, on a Chinese system
};

constexpr Answer kOk{IDOK, "\xC8\xB7\xB6\xA8"};              // 确定
constexpr Answer kCancel{IDCANCEL, "\xC8\xA1\xCF\xFB"};      // 取消
constexpr Answer kAbort{IDABORT, "\xD6\xD0\xD6\xB9(&A)"};    // 中止(&A)
constexpr Answer kRetry{IDRETRY, "\xD6\xD8\xCA\xD4(&R)"};    // 重试(&R)
constexpr Answer kIgnore{IDIGNORE, "\xBA\xF6\xC2\xD4(&I)"};  // 忽略(&I)
constexpr Answer kYes{IDYES, "\xCA\xC7(&Y)"};                // 是(&Y)
constexpr Answer kNo{IDNO, "\xB7\xF1(&N)"};                  // 否(&N)

// The buttons of each MB_TYPEMASK value, left to right; an unknown value
// shows OK.
std::vector<Answer> AnswersOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {kOk, kCancel};
    case MB_ABORTRETRYIGNORE:
      return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL:
      return {kYes, kNo, kCancel};
    case MB_YESNO:
      return {kYes, kNo};
    case MB_RETRYCANCEL:
      return {kRetry, kCancel};
  }
  return {kOk};
}

// Escape, Alt+F4, Close and the close button answer Cancel where the set
// has it, and a lone OK too, and nothing otherwise
// (tests/probes/message_box_menus.cpp).
int EscapeAnswerOf(const std::vector<Answer>& answers) {
  if (answers.size() == 1) return IDCANCEL;
  for (const Answer& a : answers)
    if (a.id == IDCANCEL) return IDCANCEL;
  return 0;
}

MessageBoxState* StateOf(HWND box) {
  return reinterpret_cast<MessageBoxState*>(GetWindowLongPtrA(box, GWLP_USERDATA));
}

void OnPaint(HWND box) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(box, &ps);
  const MessageBoxState* state = StateOf(box);
  if (dc && state && state->icon == MB_ICONERROR) {
    DrawErrorIcon(dc, state->iconAt.x, state->iconAt.y);
  }
  EndPaint(box, &ps);
}

void FocusDefault(HWND box) {
  if (const MessageBoxState* state = StateOf(box)) SetFocus(state->defaultButton);
}

void Finish(HWND box, int id) {
  MessageBoxState* state = StateOf(box);
  if (!state || id == 0) return;
  state->result = id;
  state->done = true;
}

LRESULT CALLBACK BoxProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lp);
      SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case WM_PAINT:
      OnPaint(box);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) FocusDefault(box);
      return 0;
    case WM_SETFOCUS:
      FocusDefault(box);
      return 0;
    // A button's click answers its id; Escape (IDCANCEL) and the close
    // button answer what the set allows.
    case WM_COMMAND:
      if (const MessageBoxState* state = StateOf(box)) {
        const bool escape = LOWORD(wp) == IDCANCEL && lp == 0;
        Finish(box, escape ? state->escapeAnswer : LOWORD(wp));
      }
      return 0;
    case WM_CLOSE:
      if (const MessageBoxState* state = StateOf(box)) Finish(box, state->escapeAnswer);
      return 0;
    case WM_DESTROY:
      if (MessageBoxState* state = StateOf(box)) state->done = true;
      SetWindowLongPtrA(box, GWLP_USERDATA, 0);
      return 0;
  }
  return DefWindowProcA(box, msg, wp, lp);
}

// The text child paints itself in the colours its parent gives it.
void PaintText(HWND text) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(text, &ps);
  if (dc) {
    RECT client;
    GetClientRect(text, &client);
    LRESULT brush = SendMessageA(GetParent(text), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(text));
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(brush));
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(GetWindowLongPtrA(text, GWLP_USERDATA)));
    DrawTextA(dc, WindowText(text).c_str(), -1, &client, kTextFormat);
    SelectObject(dc, old);
  }
  EndPaint(text, &ps);
}

LRESULT CALLBACK TextProc(HWND text, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      PaintText(text);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      SetWindowLongPtrA(text, GWLP_USERDATA, static_cast<LONG_PTR>(wp));
      if (LOWORD(lp)) InvalidateRect(text, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrA(text, GWLP_USERDATA);
  }
  return DefWindowProcA(text, msg, wp, lp);
}

HWND CreateChild(HWND box, const char* cls, const char* text, DWORD style, int id) {
  HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  if (child)
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return child;
}

// The font's measures that the layout is made of.
struct FontUnits {
  int height = 0;    // th
  int baseUnit = 0;  // bx
};

FontUnits MeasureFont(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE alphabet{};
  GetTextExtentPoint32A(dc, kAlphabet, sizeof kAlphabet - 1, &alphabet);
  return FontUnits{metrics.tmHeight, (alphabet.cx / 26 + 1) / 2};
}

SIZE MeasureText(HDC dc, const char* text, int wrapWidth) {
  RECT r{0, 0, wrapWidth, 0};
  DrawTextA(dc, text, -1, &r, kTextFormat | DT_CALCRECT);
  return SIZE{r.right, r.bottom};
}

SIZE ButtonSize(HDC dc, const FontUnits& units, const std::vector<HWND>& buttons) {
  int widest = 0;
  for (HWND button : buttons) {
    RECT r{};
    DrawTextA(dc, WindowText(button).c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
    widest = std::max<int>(widest, r.right);
  }
  return SIZE{std::max(4 * units.height, 2 * widest), 2 * units.height};
}

// Places the text, the icon and the buttons, then sizes the window around
// them and centres it on the screen.
void LayOut(HWND box, HWND textWindow, const char* text, MessageBoxState* state) {
  HDC dc = GetDC(box);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const FontUnits units = MeasureFont(dc);
  const SIZE textSize = MeasureText(dc, text, kWrapWidthInBaseUnits * units.baseUnit);
  const SIZE button = ButtonSize(dc, units, state->buttons);
  SelectObject(dc, old);
  ReleaseDC(box, dc);

  const int margin = 2 * units.baseUnit;
  const int count = static_cast<int>(state->buttons.size());
  const int spacing = button.cx / 3;
  const int row = count * button.cx + (count - 1) * spacing;
  const bool icon = state->icon != 0;
  const int textLeft = margin + (icon ? kIconSize + margin : 0);
  const int contentHeight = std::max<int>(textSize.cy, icon ? kIconSize : 0);
  const int clientWidth =
      std::max<int>(textLeft + textSize.cx + margin, row + 2 * spacing + margin);
  const int buttonTop = kTopMargin + contentHeight + kGap;
  const int clientHeight = buttonTop + button.cy + kBottomMargin;

  RECT outer, client;
  GetWindowRect(box, &outer);
  GetClientRect(box, &client);
  const int width = clientWidth + (outer.right - outer.left) - client.right;
  const int height = clientHeight + (outer.bottom - outer.top) - client.bottom;
  MoveWindow(box, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
             (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, FALSE);

  state->iconAt = POINT{margin, kTopMargin + (contentHeight - kIconSize) / 2};
  MoveWindow(textWindow, textLeft, kTopMargin + (contentHeight - textSize.cy) / 2,
             clientWidth - textLeft - margin, textSize.cy, FALSE);
  int x = (width - row) / 2;
  for (HWND b : state->buttons) {
    MoveWindow(b, x, buttonTop, button.cx, button.cy, FALSE);
    x += button.cx + spacing;
  }
}

// The buttons of the set, the default one (MB_DEFBUTTON1 to 3) marked.
bool CreateButtons(HWND box, UINT type, MessageBoxState* state) {
  const std::vector<Answer> answers = AnswersOf(type);
  const size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, answers.size() - 1);
  for (size_t i = 0; i < answers.size(); ++i) {
    const bool isDefault = i == defaultIndex;
    HWND button = CreateChild(
        box, "BUTTON", answers[i].caption,
        WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
        answers[i].id);
    if (!button) return false;
    state->buttons.push_back(button);
    if (isDefault) state->defaultButton = button;
  }
  state->escapeAnswer = EscapeAnswerOf(answers);
  return true;
}

}  // namespace

void RegisterMessageBoxClass() {
  WNDCLASSA wc{};
  if (GetClassInfoA(nullptr, kBoxClass, &wc)) return;
  wc.lpfnWndProc = BoxProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kBoxClass;
  RegisterClassA(&wc);
  wc.lpfnWndProc = TextProc;
  wc.hbrBackground = nullptr;
  wc.lpszClassName = kTextClass;
  RegisterClassA(&wc);
}

HWND CreateMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type,
                            MessageBoxState* state) {
  state->icon = type & MB_ICONMASK;
  HWND box = CreateWindowExA(
      WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT, kBoxClass, caption,
      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | kDialogStyleBits, 0, 0, 200, 100,
      owner, nullptr, nullptr, state);
  if (!box) return nullptr;
  HWND textWindow = CreateChild(box, kTextClass, text, WS_GROUP | kSsNoPrefix, kTextId);
  if (!textWindow || !CreateButtons(box, type, state)) {
    DestroyWindow(box);
    return nullptr;
  }
  LayOut(box, textWindow, text, state);
  return box;
}

}  // namespace lw
