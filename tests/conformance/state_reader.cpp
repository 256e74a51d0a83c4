// Reads what Win32 itself says about the windows on the screen, for the conformance runner.
//
// Runs in the same wine prefix as the program under test, built for the same machine, and answers
// one question per line on standard input with `key=value` lines on standard output, closed by a
// line `end`. It knows no program: which window is which is the runner's business. The layer's
// inspection endpoint (platform/src/main/window_questions.h) answers the same questions on Linux.
//   windows       acp=N, active=HANDLE, focus.THREAD=HANDLE, mode.THREAD=FLAGS (GetGUIThreadInfo's
//                 flags: menu mode, move or size loop) and cwd.PROCESS=FOLDER for the threads
//                 and processes that own a visible top-level window, and one `window=` line per
//                 visible top-level window and each of its descendants, topmost first:
//                 HANDLE PARENT THREAD PROCESS ID STYLE VISIBLE ENABLED CHECK L,T,R,B X,Y W,H
//                 CLASS TEXT, separated by tabs (rectangle, client origin and client size on the
//                 screen; CHECK is BM_GETCHECK's answer for a button, -1 otherwise; TEXT escaped)
//   hit HANDLE X Y   what the window says lies at screen point X,Y (WM_NCHITTEST)
//   resources PROCESS  handles=N, the process's kernel handles as the system's handle list has
//                      them, and windows=N, every window of the process, hidden ones and
//                      message-only ones too (GetGuiResources and GetProcessHandleCount are
//                      stubs under wine, which answer 0)
//   quit HANDLE CODE posted=1 once a WM_QUIT with CODE is posted to the window's thread, as
//                    another program may post it
// Texts are written as UTF-8, read through the wide functions so they do not depend on the code
// page the state reader itself runs under. Handles are hexadecimal.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr UINT kAnswerWithinMs = 2000;

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], size,
                      nullptr, nullptr);
  return out;
}

// Backslashes, line breaks and tabs written as \\, \r, \n and \t, so a text stays on its line.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Hex(const void* handle) {
  char text[32];
  std::snprintf(text, sizeof text, "%llx",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(handle)));
  return text;
}

std::string WindowText(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1024);
  return Utf8(buffer);
}

std::string ClassName(HWND window) {
  wchar_t buffer[256] = {};
  GetClassNameW(window, buffer, 256);
  return Utf8(buffer);
}

// The current folder lives in the process parameters that the PEB points at. The reader is built
// for the same machine as the program it reads, so the offsets are those of its own pointer size.
struct BasicInformation {
  LONG exit_status;
  void* peb;
  ULONG_PTR affinity;
  LONG priority;
  ULONG_PTR process_id;
  ULONG_PTR parent_id;
};
struct CountedString {
  USHORT length;
  USHORT maximum_length;
  wchar_t* buffer;
};
#ifdef _WIN64
constexpr size_t kPebParameters = 0x20, kParametersCurrentDirectory = 0x38;
#else
constexpr size_t kPebParameters = 0x10, kParametersCurrentDirectory = 0x24;
#endif
using QueryProcess = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);

// As GetCurrentDirectory gives it: no closing backslash, except for a drive's root.
std::string CurrentDirectoryOf(DWORD process_id) {
  auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id);
  if (!query || !process) return "unreadable";
  std::wstring folder;
  BasicInformation basic{};
  void* parameters = nullptr;
  CountedString path{};
  SIZE_T got = 0;
  if (query(process, 0, &basic, sizeof basic, nullptr) >= 0 &&
      ReadProcessMemory(process, static_cast<char*>(basic.peb) + kPebParameters, &parameters,
                        sizeof parameters, &got) &&
      ReadProcessMemory(process, static_cast<char*>(parameters) + kParametersCurrentDirectory,
                        &path, sizeof path, &got)) {
    folder.resize(path.length / sizeof(wchar_t));
    if (!ReadProcessMemory(process, path.buffer, &folder[0], path.length, &got)) folder.clear();
  }
  CloseHandle(process);
  if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  return Utf8(folder);
}

class Answer {
 public:
  void Add(const std::string& key, const std::string& value) { text_ += key + '=' + value + '\n'; }
  void Send() {
    text_ += "end\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text_.data(), static_cast<DWORD>(text_.size()),
              &written, nullptr);
    text_.clear();
  }

 private:
  std::string text_;
};

struct Walk {
  std::vector<std::string> records;
  std::set<DWORD> threads, processes;
};

std::string Record(HWND window, DWORD thread, DWORD process) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  DWORD_PTR check = static_cast<DWORD_PTR>(-1);
  const std::string class_name = ClassName(window);
  if (_stricmp(class_name.c_str(), "Button") == 0)
    SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kAnswerWithinMs, &check);
  const HWND parent = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
  char numbers[256];
  std::snprintf(numbers, sizeof numbers,
                "%lu\t%lu\t%ld\t%lx\t%d\t%d\t%ld\t%ld,%ld,%ld,%ld\t%ld,%ld\t%ld,%ld", thread,
                process, GetWindowLongW(window, GWL_ID),
                static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                IsWindowVisible(window) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
                static_cast<long>(check), outer.left, outer.top, outer.right, outer.bottom,
                origin.x, origin.y, client.right, client.bottom);
  return Hex(window) + '\t' + Hex(parent) + '\t' + numbers + '\t' + class_name + '\t' +
         Escaped(WindowText(window));
}

struct Descendants {
  Walk* walk;
  DWORD thread, process;
};

BOOL CALLBACK CollectDescendant(HWND window, LPARAM param) {
  auto* d = reinterpret_cast<Descendants*>(param);
  d->walk->records.push_back(Record(window, d->thread, d->process));
  return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
  if (!IsWindowVisible(window)) return TRUE;
  auto* walk = reinterpret_cast<Walk*>(param);
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &process);
  walk->threads.insert(thread);
  walk->processes.insert(process);
  walk->records.push_back(Record(window, thread, process));
  Descendants descendants{walk, thread, process};
  EnumChildWindows(window, CollectDescendant, reinterpret_cast<LPARAM>(&descendants));
  return TRUE;
}

void AnswerWindows(Answer& answer) {
  Walk walk;
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&walk));
  answer.Add("acp", std::to_string(GetACP()));
  answer.Add("active", Hex(GetForegroundWindow()));
  for (DWORD thread : walk.threads) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    answer.Add("focus." + std::to_string(thread), Hex(info.hwndFocus));
    answer.Add("mode." + std::to_string(thread), std::to_string(info.flags));
  }
  for (DWORD process : walk.processes)
    answer.Add("cwd." + std::to_string(process), CurrentDirectoryOf(process));
  for (const std::string& record : walk.records) answer.Add("window", record);
}

void AnswerHit(Answer& answer, HWND window, int x, int y) {
  DWORD_PTR hit = static_cast<DWORD_PTR>(-1);
  SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, kAnswerWithinMs,
                      &hit);
  answer.Add("hit", std::to_string(static_cast<long>(hit)));
}

// The handles of one process in the system's list of every handle (SystemHandleInformation).
struct HandleEntry {
  ULONG process;
  UCHAR type, flags;
  USHORT value;
  void* object;
  ACCESS_MASK access;
};
using QuerySystem = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
constexpr ULONG kSystemHandleInformation = 16;

long HandlesOf(DWORD process) {
  auto query = reinterpret_cast<QuerySystem>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  std::vector<char> buffer(1 << 16);
  ULONG needed = 0;
  LONG status;
  while (query &&
         (status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                         &needed)) < 0 &&
         buffer.size() < (1u << 26))
    buffer.resize(buffer.size() * 2);
  if (!query || status < 0) return -1;
  const ULONG count = *reinterpret_cast<ULONG*>(buffer.data());
  const auto* entries = reinterpret_cast<const HandleEntry*>(buffer.data() + sizeof(ULONG_PTR));
  long mine = 0;
  for (ULONG i = 0; i < count; ++i) mine += entries[i].process == process;
  return mine;
}

struct WindowCount {
  DWORD process;
  long count;
};

BOOL CALLBACK CountDescendant(HWND, LPARAM param) {
  ++reinterpret_cast<WindowCount*>(param)->count;
  return TRUE;
}

// A top-level window of the process and all its descendants (EnumChildWindows walks them all).
BOOL CALLBACK CountWindow(HWND window, LPARAM param) {
  auto* c = reinterpret_cast<WindowCount*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != c->process) return TRUE;
  ++c->count;
  EnumChildWindows(window, CountDescendant, param);
  return TRUE;
}

// Every window of the process: top-level ones (hidden too), their descendants, message-only ones.
long WindowsOf(DWORD process) {
  WindowCount count{process, 0};
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
  for (HWND w = nullptr; (w = FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr));)
    CountWindow(w, reinterpret_cast<LPARAM>(&count));
  return count.count;
}

bool ReadLine(std::string& line) {
  line.clear();
  char c = 0;
  DWORD got = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got == 1) {
    if (c == '\n') return true;
    if (c != '\r') line += c;
  }
  return !line.empty();
}

}  // namespace

int main() {
  Answer answer;
  std::string line;
  while (ReadLine(line)) {
    unsigned long long handle = 0;
    int x = 0, y = 0;
    if (line == "windows") {
      AnswerWindows(answer);
    } else if (std::sscanf(line.c_str(), "hit %llx %d %d", &handle, &x, &y) == 3) {
      AnswerHit(answer, reinterpret_cast<HWND>(static_cast<ULONG_PTR>(handle)), x, y);
    } else if (std::sscanf(line.c_str(), "resources %d", &x) == 1) {
      answer.Add("handles", std::to_string(HandlesOf(x)));
      answer.Add("windows", std::to_string(WindowsOf(x)));
    } else if (std::sscanf(line.c_str(), "quit %llx %d", &handle, &x) == 2) {
      const DWORD thread =
          GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(handle)), nullptr);
      answer.Add("posted", thread && PostThreadMessageW(thread, WM_QUIT, x, 0) ? "1" : "0");
    } else {
      answer.Add("error", "unknown question: " + line);
    }
    answer.Send();
  }
  return 0;
}
