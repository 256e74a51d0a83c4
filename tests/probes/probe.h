// What every probe shares: a window like the program's main window, lines
// on standard output for each message it and its children get, and the
// thread's state on request.
//
// A probe with sessions (see run.py) shows its window, announces the points
// a session may name (`point NAME X Y`, screen coordinates) and says `ready`;
// the runner then sends real X input and, after each step, asks `state` on
// standard input. Messages are written as the window procedures get them,
// indented by how deep in other messages they were sent; `loop:` marks what
// the probe's own message loop took out of the queue, so that what a modal
// loop of the platform took instead shows by its absence.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace probe {

// One line at a time from either thread.
struct Lock {
  CRITICAL_SECTION section;
  Lock() { InitializeCriticalSection(&section); }
};

inline CRITICAL_SECTION& OutputLock() {
  static Lock lock;
  return lock.section;
}

inline void Say(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  EnterCriticalSection(&OutputLock());
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  LeaveCriticalSection(&OutputLock());
}

struct Named {
  UINT value;
  const char* name;
};

// The messages a probe writes by name; noisy ones are left out entirely.
constexpr Named kMessages[] = {
    {0x0001, "WM_CREATE"},
    {0x0002, "WM_DESTROY"},
    {0x0003, "WM_MOVE"},
    {0x0005, "WM_SIZE"},
    {0x0006, "WM_ACTIVATE"},
    {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"},
    {0x000A, "WM_ENABLE"},
    {0x0010, "WM_CLOSE"},
    {0x0012, "WM_QUIT"},
    {0x001C, "WM_ACTIVATEAPP"},
    {0x001F, "WM_CANCELMODE"},
    {0x0021, "WM_MOUSEACTIVATE"},
    {0x0046, "WM_WINDOWPOSCHANGING"},
    {0x0047, "WM_WINDOWPOSCHANGED"},
    {0x007B, "WM_CONTEXTMENU"},
    {0x0086, "WM_NCACTIVATE"},
    {0x00A1, "WM_NCLBUTTONDOWN"},
    {0x00A2, "WM_NCLBUTTONUP"},
    {0x00A3, "WM_NCLBUTTONDBLCLK"},
    {0x00A4, "WM_NCRBUTTONDOWN"},
    {0x00A5, "WM_NCRBUTTONUP"},
    {0x00A6, "WM_NCRBUTTONDBLCLK"},
    {0x00A7, "WM_NCMBUTTONDOWN"},
    {0x00A8, "WM_NCMBUTTONUP"},
    {0x00A9, "WM_NCMBUTTONDBLCLK"},
    {0x0100, "WM_KEYDOWN"},
    {0x0101, "WM_KEYUP"},
    {0x0102, "WM_CHAR"},
    {0x0104, "WM_SYSKEYDOWN"},
    {0x0105, "WM_SYSKEYUP"},
    {0x0106, "WM_SYSCHAR"},
    {0x0111, "WM_COMMAND"},
    {0x0112, "WM_SYSCOMMAND"},
    {0x0116, "WM_INITMENU"},
    {0x0117, "WM_INITMENUPOPUP"},
    {0x011F, "WM_MENUSELECT"},
    {0x0120, "WM_MENUCHAR"},
    {0x0121, "WM_ENTERIDLE"},
    {0x0125, "WM_UNINITMENUPOPUP"},
    {0x0201, "WM_LBUTTONDOWN"},
    {0x0202, "WM_LBUTTONUP"},
    {0x0203, "WM_LBUTTONDBLCLK"},
    {0x0204, "WM_RBUTTONDOWN"},
    {0x0205, "WM_RBUTTONUP"},
    {0x0206, "WM_RBUTTONDBLCLK"},
    {0x0207, "WM_MBUTTONDOWN"},
    {0x0208, "WM_MBUTTONUP"},
    {0x0209, "WM_MBUTTONDBLCLK"},
    {0x0211, "WM_ENTERMENULOOP"},
    {0x0212, "WM_EXITMENULOOP"},
    {0x0215, "WM_CAPTURECHANGED"},
    {0x0231, "WM_ENTERSIZEMOVE"},
    {0x0232, "WM_EXITSIZEMOVE"},
    {0x00F1, "BM_SETCHECK"},
    {0x00F3, "BM_SETSTATE"},
};

inline const char* MessageName(UINT msg) {
  for (const Named& m : kMessages)
    if (m.value == msg) return m.name;
  return nullptr;
}

constexpr Named kCommands[] = {
    {SC_SIZE, "SC_SIZE"},         {SC_MOVE, "SC_MOVE"},       {SC_MINIMIZE, "SC_MINIMIZE"},
    {SC_MAXIMIZE, "SC_MAXIMIZE"}, {SC_CLOSE, "SC_CLOSE"},     {SC_MOUSEMENU, "SC_MOUSEMENU"},
    {SC_KEYMENU, "SC_KEYMENU"},   {SC_RESTORE, "SC_RESTORE"}, {SC_TASKLIST, "SC_TASKLIST"},
};

inline std::string Hex(ULONG_PTR value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(value));
  return text;
}

inline std::string Point(LPARAM lp) {
  return "(" + std::to_string(static_cast<short>(LOWORD(lp))) + "," +
         std::to_string(static_cast<short>(HIWORD(lp))) + ")";
}

// The names probes give the windows they made, for the lines they write.
inline std::vector<std::pair<HWND, std::string>>& WindowNames() {
  static std::vector<std::pair<HWND, std::string>> names;
  return names;
}

inline void Name(HWND window, const std::string& name) { WindowNames().emplace_back(window, name); }

inline std::string NameOf(HWND window) {
  if (!window) return "none";
  for (const auto& [h, name] : WindowNames())
    if (h == window) return name;
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  return std::string(cls) + "@" + Hex(reinterpret_cast<ULONG_PTR>(window));
}

// A message's parameters, read as the message means them.
inline std::string Parameters(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SYSCOMMAND:
      for (const Named& c : kCommands)
        if (c.value == (wp & 0xFFF0))
          return std::string(c.name) + "|" + Hex(wp & 0xF) + " lp=" + Hex(lp);
      return "wp=" + Hex(wp) + " lp=" + Hex(lp);
    case WM_MENUSELECT:
      return "item=" + Hex(LOWORD(wp)) + " flags=" + Hex(HIWORD(wp)) + " menu=" + Hex(lp);
    case WM_INITMENUPOPUP:
      return "menu=" + Hex(wp) + " pos=" + std::to_string(LOWORD(lp)) +
             " system=" + std::to_string(HIWORD(lp));
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CAPTURECHANGED:
      return "wp=" + Hex(wp) + " other=" +
             NameOf(reinterpret_cast<HWND>(msg == WM_SETFOCUS || msg == WM_KILLFOCUS ? wp : lp));
    case WM_MOUSEACTIVATE:
      return "hit=" + std::to_string(static_cast<short>(LOWORD(lp))) + " button=" + Hex(HIWORD(lp));
    case WM_CONTEXTMENU:
      return "window=" + NameOf(reinterpret_cast<HWND>(wp)) + " at=" + Point(lp);
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
      return "at=(" + std::to_string(pos->x) + "," + std::to_string(pos->y) +
             ") flags=" + Hex(pos->flags);
    }
  }
  if (msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK)
    return "keys=" + Hex(wp) + " at=" + Point(lp);
  if (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK)
    return "hit=" + std::to_string(wp) + " at=" + Point(lp);
  return "wp=" + Hex(wp) + " lp=" + Hex(lp);
}

// The windows whose own procedures write their messages.
inline std::vector<HWND>& OwnProcedures() {
  static std::vector<HWND> windows;
  return windows;
}

inline int& Depth() {
  static int depth = 0;
  return depth;
}

inline void Log(const char* where, HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  const char* name = MessageName(msg);
  if (!name) return;
  Say("%*s%s%s %s %s", 2 * Depth(), "", where, NameOf(window).c_str(), name,
      Parameters(msg, wp, lp).c_str());
}

// The window procedure of the probe's main window calls this around its
// own handling; children made with Subclass() get it too.
struct Logged {
  Logged(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
    Log("", window, msg, wp, lp);
    ++Depth();
  }
  ~Logged() { --Depth(); }
};

inline std::vector<std::pair<HWND, WNDPROC>>& Originals() {
  static std::vector<std::pair<HWND, WNDPROC>> originals;
  return originals;
}

inline LRESULT CALLBACK SubclassProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  Logged logged(window, msg, wp, lp);
  for (const auto& [h, original] : Originals())
    if (h == window) return CallWindowProcA(original, window, msg, wp, lp);
  return DefWindowProcA(window, msg, wp, lp);
}

inline void Subclass(HWND window) {
  OwnProcedures().push_back(window);
  Originals().emplace_back(window,
                           reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
                               window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc))));
}

// Every window of the thread that a probe did not make itself (a message
// box, a menu) through a hook: `sent` for the messages sent to them.
inline LRESULT CALLBACK SentHook(int code, WPARAM wp, LPARAM lp) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && m) {
    char cls[8] = {};
    GetClassNameA(m->hwnd, cls, sizeof cls);
    bool ours = std::string(cls) == "IME";  // the input method's, of no interest here
    for (HWND h : OwnProcedures()) ours = ours || h == m->hwnd;
    if (!ours) Log("sent ", m->hwnd, m->message, m->wParam, m->lParam);
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

inline void WatchOtherWindows() {
  SetWindowsHookExA(WH_CALLWNDPROC, SentHook, nullptr, GetCurrentThreadId());
}

inline void Announce(const char* name, POINT p) { Say("point %s %ld %ld", name, p.x, p.y); }

// The run of points along a row that answer one hit-test code.
struct Run {
  int first = -1, last = -1;
  void Add(int x) {
    if (first < 0) first = x;
    last = x;
  }
  int Middle() const { return (first + last) / 2; }
};

// The frame's points of a top-level window, found as the window answers
// WM_NCHITTEST along the middle of its caption: caption, icon, close, the
// left border and the bottom border, and the middle of its client area.
inline void AnnounceFrame(HWND window, const char* prefix) {
  RECT r;
  GetWindowRect(window, &r);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int y = (r.top + origin.y) / 2;
  Run icon, close;
  for (int x = r.left; x < r.right; ++x) {
    const LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    if (hit == HTSYSMENU) icon.Add(x);
    if (hit == HTCLOSE) close.Add(x);
  }
  RECT client;
  GetClientRect(window, &client);
  const std::string p = prefix;
  if (icon.first >= 0) Announce((p + "icon").c_str(), POINT{icon.Middle(), y});
  if (close.first >= 0) Announce((p + "close").c_str(), POINT{close.Middle(), y});
  Announce((p + "caption").c_str(), POINT{(r.left + r.right) / 2, y});
  Announce((p + "border").c_str(), POINT{r.left + 1, (r.top + r.bottom) / 2});
  Announce((p + "bottom").c_str(), POINT{(r.left + r.right) / 2, r.bottom - 2});
  Announce((p + "client").c_str(),
           POINT{origin.x + client.right / 2, origin.y + client.bottom * 3 / 4});
}

inline void AnnounceCentre(const char* name, HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  Announce(name, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

constexpr Named kThreadFlags[] = {
    {GUI_CARETBLINKING, "caret"},     {GUI_INMOVESIZE, "movesize"},
    {GUI_INMENUMODE, "menumode"},     {GUI_SYSTEMMENUMODE, "systemmenu"},
    {GUI_POPUPMENUMODE, "popupmenu"},
};

inline std::string Flags(DWORD flags) {
  std::string out;
  for (const Named& f : kThreadFlags)
    if (flags & f.value) out += (out.empty() ? "" : "+") + std::string(f.name);
  return out.empty() ? "-" : out;
}

// Which item of the window's system menu is highlighted, by position.
inline std::string Highlighted(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i)
    if (GetMenuState(menu, i, MF_BYPOSITION) & MF_HILITE) return std::to_string(i);
  return "-";
}

struct Watched {
  DWORD thread = 0;
  std::vector<HWND> tops;  // whose state is asked: enabled, rectangle, highlighted item
};

inline Watched& TheWatched() {
  static Watched watched;
  return watched;
}

// An open popup menu, and the middle of each of its items as `point itemN`,
// for the runner to click.
inline BOOL CALLBACK SayMenuWindow(HWND window, LPARAM) {
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) != "#32768" || !IsWindowVisible(window)) return TRUE;
  RECT r;
  GetWindowRect(window, &r);
  Say("state: popup at (%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
  constexpr UINT kGetMenu = 0x01E1;  // MN_GETHMENU
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, kGetMenu, 0, 0));
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    RECT item;
    if (GetMenuItemRect(nullptr, menu, i, &item))
      Say("point item%d %ld %ld", i, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  }
  return TRUE;
}

// What the platform says about the probe's thread and windows now.
inline void SayState() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(TheWatched().thread, &info);
  Say("state: active=%s focus=%s capture=%s menuowner=%s flags=%s foreground=%s",
      NameOf(info.hwndActive).c_str(), NameOf(info.hwndFocus).c_str(),
      NameOf(info.hwndCapture).c_str(), NameOf(info.hwndMenuOwner).c_str(),
      Flags(info.flags).c_str(), NameOf(GetForegroundWindow()).c_str());
  for (HWND top : TheWatched().tops) {
    if (!IsWindow(top)) continue;
    RECT r;
    GetWindowRect(top, &r);
    Say("state: %s enabled=%d visible=%d rect=(%ld,%ld)-(%ld,%ld) highlighted=%s",
        NameOf(top).c_str(), IsWindowEnabled(top) ? 1 : 0, IsWindowVisible(top) ? 1 : 0, r.left,
        r.top, r.right, r.bottom, Highlighted(top).c_str());
    if (top != TheWatched().tops.front()) AnnounceFrame(top, NameOf(top).c_str());
  }
  EnumWindows(SayMenuWindow, 0);
}

// Answers the runner's lines until standard input ends: `state`, and
// `quit`, which posts a WM_QUIT with 5 to the probe's thread, as another
// program may.
inline DWORD WINAPI AnswerQuestions(void*) {
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    const std::string question = line;
    if (question.rfind("state", 0) == 0) SayState();
    if (question.rfind("quit", 0) == 0) PostThreadMessageA(TheWatched().thread, WM_QUIT, 5, 0);
    Say("done");
  }
  return 0;
}

inline void AnswerOnItsOwnThread() {
  TheWatched().thread = GetCurrentThreadId();
  CloseHandle(CreateThread(nullptr, 0, AnswerQuestions, nullptr, 0, nullptr));
}

// An icon without transparency, as the program's is: drawn again over
// itself it stays the same, so a shot shows any highlight the platform
// gives it. Stripes of two colours, so that a shift shows too.
inline HICON OpaqueIcon() {
  constexpr int kSize = 32;
  HDC screen = GetDC(nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = CreateCompatibleBitmap(screen, kSize, kSize);
  info.hbmMask = CreateBitmap(kSize, kSize, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, info.hbmMask);
  PatBlt(dc, 0, 0, kSize, kSize, BLACKNESS);
  SelectObject(dc, info.hbmColor);
  for (int y = 0; y < kSize; y += 4) {
    RECT stripe{0, y, kSize, y + 2};
    FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    stripe = RECT{0, y + 2, kSize, y + 4};
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    FillRect(dc, &stripe, red);
    DeleteObject(red);
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return CreateIconIndirect(&info);
}

// The program's main window: the same class style, window style and size,
// centred on the screen, with an icon in its caption.
constexpr DWORD kMainStyle = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
constexpr int kMainWidth = 506, kMainHeight = 479;

inline LRESULT CALLBACK MainProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  Logged logged(window, msg, wp, lp);
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, msg, wp, lp);
}

inline HWND MakeMainWindow(WNDPROC proc = MainProc, const char* title = "probe") {
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = "ProbeMain";
  RegisterClassA(&wc);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kMainWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kMainHeight) / 2;
  HWND window = CreateWindowExA(0, "ProbeMain", title, kMainStyle, x, y, kMainWidth, kMainHeight,
                                nullptr, nullptr, nullptr, nullptr);
  Name(window, "main");
  OwnProcedures().push_back(window);
  TheWatched().tops.push_back(window);
  HICON icon = OpaqueIcon();
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  return window;
}

inline HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int id, RECT r,
                      const char* name) {
  HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left,
                               r.top, r.right - r.left, r.bottom - r.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  Name(child, name);
  Subclass(child);
  return child;
}

inline bool IsInput(UINT msg) {
  return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
         (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && msg != WM_MOUSEMOVE) ||
         (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK);
}

// The program's key handling sees every message before it is dispatched:
// a plain Escape closes its main window (the first watched one). A probe
// that runs its loop with it shows an Escape the platform left to the
// program as a close.
inline bool CloseOnEscape(const MSG& m) {
  const bool modifier =
      GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
  if (m.message != WM_KEYDOWN || m.wParam != VK_ESCAPE || modifier) return false;
  Say("loop: Escape closes the window");
  SendMessageA(TheWatched().tops.front(), WM_CLOSE, 0, 0);
  return true;
}

// A message loop that writes what it takes from the queue (input only)
// before dispatching it, unless `handled` takes it first, as a program's
// own key handling would; ends with the WM_QUIT's code.
inline int RunLoop(bool (*handled)(const MSG&) = nullptr) {
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0)) {
    if (IsInput(m.message)) {
      const std::string when = "loop: t=" + std::to_string(m.time) + " ";
      Log(when.c_str(), m.hwnd, m.message, m.wParam, m.lParam);
    }
    if (handled && handled(m)) continue;
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  Say("loop: WM_QUIT %d", static_cast<int>(m.wParam));
  return static_cast<int>(m.wParam);
}

// A top-level window of a thread of its own, as another program's window
// would be, in the screen's top-left corner; announced as "other", and a
// point of the desktop that no window covers as "outside".
inline LRESULT CALLBACK OtherProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  Logged logged(window, msg, wp, lp);
  return DefWindowProcA(window, msg, wp, lp);
}

inline DWORD WINAPI RunOtherWindow(void* made) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = OtherProc;
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  wc.lpszClassName = "ProbeOther";
  RegisterClassA(&wc);
  HWND other = CreateWindowExA(0, "ProbeOther", "other", WS_OVERLAPPED | WS_CAPTION, 20, 20, 200,
                               100, nullptr, nullptr, nullptr, nullptr);
  Name(other, "other");
  OwnProcedures().push_back(other);
  ShowWindow(other, SW_SHOWNOACTIVATE);
  SetEvent(made);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
  return 0;
}

inline void StartOtherThreadWindow() {
  HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  CloseHandle(CreateThread(nullptr, 0, RunOtherWindow, made, 0, nullptr));
  WaitForSingleObject(made, INFINITE);
  CloseHandle(made);
  Announce("other", POINT{120, 90});
  Announce("outside",
           POINT{GetSystemMetrics(SM_CXSCREEN) - 24, GetSystemMetrics(SM_CYSCREEN) - 24});
}

// What every probe with sessions does first: answers the runner's
// questions, writes what the thread's other windows get, and shows "other".
inline void Start() {
  AnswerOnItsOwnThread();
  WatchOtherWindows();
  StartOtherThreadWindow();
}

// The program's window as a person meets it: the main window with a check
// box (the focus) and a push button where the program has its first ones,
// shown and announced with its frame's points, "check" and "button".
struct ProgramWindow {
  HWND main, check, button;
};

inline ProgramWindow ShowProgramWindow(WNDPROC proc = MainProc) {
  ProgramWindow w;
  w.main = MakeMainWindow(proc);
  w.check =
      MakeChild(w.main, "BUTTON", "check", BS_AUTOCHECKBOX, 110, RECT{24, 224, 176, 248}, "check");
  w.button =
      MakeChild(w.main, "BUTTON", "button", BS_PUSHBUTTON, 150, RECT{16, 368, 176, 416}, "button");
  ShowWindow(w.main, SW_SHOW);
  SetFocus(w.check);
  AnnounceFrame(w.main, "");
  AnnounceCentre("check", w.check);
  AnnounceCentre("button", w.button);
  return w;
}

}  // namespace probe
