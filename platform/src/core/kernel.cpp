// KERNEL32 and OLE32. Paths are handed to the program the way the platform
// would: "Z:" and the Linux path with backslashes, in code page 936.
#include "core/kernel.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "lw/windows.h"
#include "text/code_page.h"

namespace lw {
namespace {

struct KernelState {
  std::function<void(int)> programEnd;  // empty: the process ends
  std::string programPath;
  UINT errorMode = 0;
  int oleInits = 0;
};

KernelState& K() {
  static auto* state = new KernelState;
  return *state;
}

thread_local DWORD lastError = 0;

std::string LinuxPathToWindows(const std::string& path) {
  std::string out = "Z:" + Utf8ToGbk(path);
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

// Backslashes become slashes, but not the second byte of a double-byte
// character, which may be 0x5C in code page 936.
std::string WindowsPathToLinux(const std::string& path) {
  std::string p = path;
  if (p.size() >= 2 && (p[0] == 'Z' || p[0] == 'z') && p[1] == ':') p = p.substr(2);
  for (size_t i = 0; i < p.size(); ++i) {
    if (IsGbkLeadByte(static_cast<unsigned char>(p[i])) && i + 1 < p.size()) {
      ++i;
    } else if (p[i] == '\\') {
      p[i] = '/';
    }
  }
  return GbkToUtf8(p);
}

// Copies with its terminator, truncating to the buffer; returns the length
// copied, or `size` when it had to truncate.
DWORD CopyTruncated(const std::string& s, LPSTR buffer, DWORD size) {
  const size_t n = std::min<size_t>(s.size(), size - 1);
  std::memcpy(buffer, s.data(), n);
  buffer[n] = 0;
  return n < s.size() ? size : static_cast<DWORD>(n);
}

}  // namespace

void SetProgramEnd(std::function<void(int code)> end) { K().programEnd = std::move(end); }
void SetProgramPath(const std::string& path) { K().programPath = path; }
void ResetKernel() { K() = KernelState{}; }

std::string ExecutablePath() {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  return std::string(self, n > 0 ? n : 0);
}

}  // namespace lw

UINT SetErrorMode(UINT mode) {
  const UINT old = lw::K().errorMode;
  lw::K().errorMode = mode;
  return old;
}

DWORD GetModuleFileNameA(HMODULE, LPSTR buffer, DWORD size) {
  const std::string& set = lw::K().programPath;
  const std::string path = set.empty() ? lw::ExecutablePath() : set;
  if (!buffer || size == 0) return 0;
  return lw::CopyTruncated(lw::LinuxPathToWindows(path), buffer, size);
}

HMODULE GetModuleHandleA(LPCSTR name) {
  return name ? nullptr : reinterpret_cast<HMODULE>(uintptr_t{0x400000});
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
  if (!path || !*path) return FALSE;
  return chdir(lw::WindowsPathToLinux(path).c_str()) == 0;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return 0;
  const std::string windows = lw::LinuxPathToWindows(cwd);
  // Too small a buffer gets nothing, and learns the size it needs.
  if (!buffer || size <= windows.size()) return static_cast<DWORD>(windows.size() + 1);
  return lw::CopyTruncated(windows, buffer, size);
}

void ExitProcess(UINT code) {
  // A copy: the end may reset the layer, this function with it.
  if (const std::function<void(int)> end = lw::K().programEnd) end(static_cast<int>(code));
  std::fflush(nullptr);
  _exit(static_cast<int>(code));
}

DWORD GetLastError() { return lw::lastError; }
void SetLastError(DWORD code) { lw::lastError = code; }

HRESULT OleInitialize(LPVOID) { return lw::K().oleInits++ == 0 ? S_OK : S_FALSE; }

void OleUninitialize() {
  if (lw::K().oleInits > 0) --lw::K().oleInits;
}
