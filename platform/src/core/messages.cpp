// The message queue and the message functions. Posted messages come first,
// then WM_QUIT, then WM_PAINT for windows with something to paint; when there
// is nothing at all GetMessageA waits in the backend for input.
#include "core/messages.h"

#include <deque>

#include "backend/backend.h"
#include "core/app_thread.h"
#include "core/input.h"
#include "core/paint.h"
#include "core/state.h"

namespace lw {
namespace {

struct Queue {
  std::deque<MSG> posted;
  bool quitPosted = false;
  int quitCode = 0;
};

Queue& Q() {
  static auto* queue = new Queue;
  return *queue;
}

bool InRange(UINT msg, UINT first, UINT last) {
  return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  return InRange(m.message, first, last);
}

// Finds the next message without waiting; false when there is none.
bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  Queue& q = Q();
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!Matches(*it, filter, first, last)) continue;
    *out = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  if (q.quitPosted && InRange(WM_QUIT, first, last)) {
    *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, input::Now(), {}};
    if (remove) q.quitPosted = false;
    return true;
  }
  if (InRange(WM_PAINT, first, last)) {
    Window* within = filter ? FromHandle(filter) : nullptr;
    if (filter && !within) return false;
    if (Window* w = NextWindowToPaint(within)) {
      *out = MSG{w->handle, WM_PAINT, 0, 0, input::Now(), {}};
      GetCursorPos(&out->pt);
      return true;
    }
  }
  return false;
}

}  // namespace

void PostToQueue(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  MSG m{hwnd, msg, wp, lp, input::Now(), {}};
  GetCursorPos(&m.pt);
  Q().posted.push_back(m);
}

void ReturnToQueue(const MSG& m) { Q().posted.push_front(m); }

void ResetQueue() { Q() = Queue{}; }

}  // namespace lw

using lw::FromHandle;
using lw::Window;

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  const bool mouseOnly = first >= WM_MOUSEFIRST && last <= WM_MOUSELAST && last != 0;
  while (!lw::NextMessage(msg, hwnd, first, last, true)) {
    if (hwnd && !FromHandle(hwnd)) return -1;  // nothing could ever come
    lw::RunAppThreadTasks();
    lw::CurrentBackend()->WaitForInput(mouseOnly);
  }
  return msg->message != WM_QUIT;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  return lw::NextMessage(msg, hwnd, first, last, (flags & PM_REMOVE) != 0);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (hwnd && !FromHandle(hwnd)) return FALSE;
  lw::PostToQueue(hwnd, msg, wp, lp);
  return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return lw::Send(FromHandle(hwnd), msg, wp, lp);
}

void PostQuitMessage(int code) {
  lw::Q().quitPosted = true;
  lw::Q().quitCode = code;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  Window* w = FromHandle(msg->hwnd);
  if (!w) return 0;
  return lw::Send(w, msg->message, msg->wParam, msg->lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return proc ? proc(hwnd, msg, wp, lp) : 0;
}

namespace {

constexpr int kNoCharacter = -1;

// What a key types on a US keyboard alone, with Shift, with Ctrl, and with
// Ctrl and Shift, where it is not a letter's or a digit's rule (Alt changes
// nothing; Ctrl with Alt types nothing), as the platform's TranslateMessage
// has it (tests/probes/input_key_characters.txt).
struct Typed {
  UINT vk;
  int alone, shift, ctrl, ctrlShift;
};
constexpr Typed kTyped[] = {
    {VK_SPACE, ' ', ' ', ' ', 0x00},
    {VK_RETURN, '\r', '\r', '\n', kNoCharacter},  // Ctrl+Enter is a line feed
    {VK_ESCAPE, 0x1B, 0x1B, 0x1B, 0x1B},
    {VK_TAB, '\t', '\t', kNoCharacter, kNoCharacter},
    {VK_BACK, 0x08, 0x08, 0x08, 0x08},
    {'2', '2', '@', kNoCharacter, 0x00},
    {'6', '6', '^', kNoCharacter, 0x1E},
};

// The character a key types, or kNoCharacter.
int CharacterFor(UINT vk, bool shift, bool ctrl) {
  for (const Typed& t : kTyped) {
    if (t.vk == vk) return ctrl ? (shift ? t.ctrlShift : t.ctrl) : (shift ? t.shift : t.alone);
  }
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return static_cast<int>(vk - 'A' + 1);
    return static_cast<int>(shift ? vk : vk - 'A' + 'a');
  }
  if (vk >= '0' && vk <= '9' && !ctrl) return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<int>(vk);
  return kNoCharacter;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // A US keyboard has no character for Ctrl+Alt with any key.
  if (ctrl && GetKeyState(VK_MENU) < 0) return FALSE;
  const int c = CharacterFor(static_cast<UINT>(msg->wParam), shift, ctrl);
  if (c == kNoCharacter) return FALSE;
  // The character comes before anything posted after the key.
  MSG m = *msg;
  m.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  m.wParam = static_cast<WPARAM>(c);
  lw::Q().posted.push_front(m);
  return TRUE;
}
