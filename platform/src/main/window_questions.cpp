/*
 * Serves the questions of window_questions.h on a Unix socket. StartInspection binds the socket
 * and leaves a detached thread that takes one connection at a time. Serve cuts what arrives into
 * lines, and AnswerOnAppThread answers each line on the app thread, which owns the windows. Answer
 * picks the question; AnswerWindows and Record write the state as key=value lines, with handles in
 * the form that Handle writes and WindowOf reads back.
 */
#include "main/window_questions.h"

#include <strings.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "core/app_thread.h"
#include "core/state.h"
#include "text/code_page.h"

namespace lw {
namespace {

// The layer's handles are its process's own: a handle is written with the
// process before it, and the one thread that owns windows, the app thread,
// goes by the process's number, so that the answers of several programs can
// be put together.
const std::string& Process() {
  static const std::string process = std::to_string(getpid());
  return process;
}

// The backslash is escaped too, so the escapes stay unambiguous: a real newline becomes the two
// characters \n, while a backslash followed by n becomes \\n.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    const char* escape = c == '\\'   ? "\\\\"
                         : c == '\r' ? "\\r"
                         : c == '\n' ? "\\n"
                         : c == '\t' ? "\\t"
                                     : nullptr;
    if (escape) {
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Hex(uintptr_t value) {
  char text[32];
  // Lowercase hexadecimal without a prefix: 0x1a2b is written 1a2b.
  std::snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(value));
  return text;
}

std::string Handle(HWND window) {
  // A null window is written 0; otherwise, in process 4321, window 0x1a2b is written 4321.1a2b.
  return window ? Process() + '.' + Hex(reinterpret_cast<uintptr_t>(window)) : "0";
}

// The window of a handle written by Handle(), if it is this process's.
HWND WindowOf(const std::string& handle) {
  const std::string prefix = Process() + '.';
  // A handle of another process, such as 99.1a2b asked of process 4321, or a bare 0, gives
  // nullptr.
  if (handle.compare(0, prefix.size(), prefix) != 0) return nullptr;
  const HWND window = reinterpret_cast<HWND>(
      static_cast<uintptr_t>(std::strtoul(handle.c_str() + prefix.size(), nullptr, 16)));
  // A number that parses but names no living window also gives nullptr.
  return IsWindow(window) ? window : nullptr;
}

std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string Numbers(std::initializer_list<long> numbers) {
  std::vector<std::string> parts;
  for (long n : numbers) parts.push_back(std::to_string(n));
  return Joined(parts, ',');
}

std::string Record(const Window* w) {
  const HWND h = w->handle;
  RECT outer{}, client{};
  GetWindowRect(h, &outer);
  GetClientRect(h, &client);
  // The client origin is the screen point of client 0,0; GetClientRect's left and top are 0, so
  // its right and bottom are the client size.
  POINT origin{0, 0};
  ClientToScreen(h, &origin);
  const bool button = strcasecmp(w->cls->name.c_str(), "BUTTON") == 0;
  const long check = button ? static_cast<long>(SendMessageA(h, BM_GETCHECK, 0, 0)) : -1;
  // THREAD and PROCESS are both the process number, since the app thread goes by it; a top-level
  // window gets parent 0 and ID 0.
  return Joined({Handle(h), Handle(w->IsChild() ? w->parent->handle : nullptr), Process(),
                 Process(), std::to_string(w->IsChild() ? w->id : 0), Hex(w->style),
                 std::to_string(IsWindowVisible(h) ? 1 : 0), std::to_string(w->Enabled() ? 1 : 0),
                 std::to_string(check), Numbers({outer.left, outer.top, outer.right, outer.bottom}),
                 Numbers({origin.x, origin.y}), Numbers({client.right, client.bottom}),
                 w->cls->name, Escaped(GbkToUtf8(w->text))},
                '\t');
}

void AddWithDescendants(const Window* w, std::string* answer) {
  *answer += "window=" + Record(w) + '\n';
  // Descendants are written whatever their own visibility, which their VISIBLE field reports; a
  // parent's line comes before its children's.
  for (const Window* child : w->children) AddWithDescendants(child, answer);
}

std::string AnswerWindows() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  std::string answer = "acp=" + std::to_string(GetACP()) + '\n';
  answer += "active=" + Handle(GetForegroundWindow()) + '\n';
  answer += "focus." + Process() + '=' + Handle(GetFocus()) + '\n';
  answer += "cwd." + Process() + '=' + GbkToUtf8(folder) + '\n';
  for (const Window* w : TopLevelWindows())
    if (w->Visible()) AddWithDescendants(w, &answer);
  return answer;
}

std::string Answer(const std::string& question) {
  if (question == "windows") return AnswerWindows();
  std::istringstream words(question);
  std::string verb, handle;
  int x = 0, y = 0;
  // A missing or unreadable word leaves the stream failed, so the checks on words below turn short
  // questions into the error answer.
  words >> verb >> handle >> x;
  const HWND window = WindowOf(handle);
  // hit needs both coordinates; a handle that is no window of this process answers -1.
  if (verb == "hit" && words >> y) {
    return "hit=" +
           std::to_string(window ? SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) : -1) +
           '\n';
  }
  // As another program posts a WM_QUIT to the window's thread.
  if (verb == "quit" && words) {
    // Answer runs on the app thread, so a message posted with no window goes to that thread's
    // queue, with CODE as its wParam; nothing is posted for an unknown handle.
    return "posted=" + std::to_string(window && PostMessageA(nullptr, WM_QUIT, x, 0) ? 1 : 0) +
           '\n';
  }
  return "error=unknown question: " + question + '\n';
}

// The answer, made on the app thread.
std::string AnswerOnAppThread(const std::string& question) {
  std::promise<std::string> answer;
  std::future<std::string> ready = answer.get_future();
  // The lambda captures by reference, which holds because get() blocks until the app thread has
  // set the value.
  RunOnAppThread([&] { answer.set_value(Answer(question)); });
  return ready.get();
}

void Serve(int connection) {
  std::string pending;
  char buffer[4096];
  // A line may arrive split over reads, and its unfinished tail waits in pending; serving ends at
  // end of stream, at a read error or at a short write.
  for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string reply = AnswerOnAppThread(pending.substr(0, end)) + "end\n";
      pending.erase(0, end + 1);
      if (write(connection, reply.data(), reply.size()) != static_cast<ssize_t>(reply.size()))
        return;
    }
  }
}

}  // namespace

void StartInspection(const std::string& path) {
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (listener < 0 || path.size() >= sizeof address.sun_path) {
    std::fprintf(stderr, "lw: cannot answer on %s\n", path.c_str());
    return;
  }
  std::strcpy(address.sun_path, path.c_str());
  // A socket file left at this path would make bind fail.
  unlink(path.c_str());
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 4) != 0) {
    std::fprintf(stderr, "lw: cannot answer on %s: %s\n", path.c_str(), std::strerror(errno));
    close(listener);
    return;
  }
  // One asker at a time; the thread ends with the process.
  std::thread([listener] {
    // The next asker is accepted only once Serve returns; the loop ends only if accept4 fails.
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      Serve(connection);
      close(connection);
    }
  }).detach();
}

}  // namespace lw
