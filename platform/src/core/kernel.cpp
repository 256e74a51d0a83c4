// KERNEL32 and OLE32. Paths are handed to the program the way the platform
// would, with backslashes and in code page 936: drive Z is the Linux root,
// and drive C, when one is set, a Linux folder (as in a wine prefix).
#include "core/kernel.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "lw/windows.h"
#include "text/code_page.h"

namespace lw {
namespace {

struct KernelState {
  std::function<void(int)> programEnd;  // empty: the process ends
  std::string programPath;
  std::string driveC;  // the Linux folder that is drive C, or none
  UINT errorMode = 0;
  int oleInits = 0;
};

KernelState& K() {
  static auto* state = new KernelState;
  return *state;
}

thread_local DWORD lastError = 0;

// The drive a Linux path lies on: C inside drive C's folder, Z elsewhere.
char DriveOf(const std::string& path) {
  const std::string& c = K().driveC;
  const bool onC = !c.empty() && path.compare(0, c.size(), c) == 0 &&
                   (path.size() == c.size() || path[c.size()] == '/');
  return onC ? 'C' : 'Z';
}

std::string LinuxPathToWindows(const std::string& path) {
  const char drive = DriveOf(path);
  const std::string rest = drive == 'C' ? path.substr(K().driveC.size()) : path;
  std::string out = std::string{drive, ':'} + Utf8ToGbk(rest);
  if (out.size() == 2) out += '/';  // a drive's root
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

std::string CurrentLinuxDirectory() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? cwd : "";
}

// Backslashes become slashes, but not the second byte of a double-byte
// character, which may be 0x5C in code page 936. A drive letter without a
// backslash after it ("C:", "C:name") counts from the current directory when
// that is on the same drive, and from the drive's root otherwise. Nothing
// for a drive that does not exist.
std::optional<std::string> WindowsPathToLinux(const std::string& path) {
  std::string root;      // the drive's Linux folder, UTF-8
  std::string p = path;  // the rest, code page 936
  if (p.size() >= 2 && p[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (drive != 'Z' && (drive != 'C' || K().driveC.empty())) return std::nullopt;
    p = p.substr(2);
    const bool relative = p.empty() || p[0] != '\\';
    if (relative && DriveOf(CurrentLinuxDirectory()) == drive) {
      if (p.empty()) p = ".";
    } else {
      root = drive == 'C' ? K().driveC : "";
      if (relative) p = "\\" + p;
    }
  }
  for (size_t i = 0; i < p.size(); ++i) {
    if (IsGbkLeadByte(static_cast<unsigned char>(p[i])) && i + 1 < p.size()) {
      ++i;
    } else if (p[i] == '\\') {
      p[i] = '/';
    }
  }
  return root + GbkToUtf8(p);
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
void SetDriveC(const std::string& folder) {
  K().driveC = folder;
  while (K().driveC.size() > 1 && K().driveC.back() == '/') K().driveC.pop_back();
}
void ResetKernel() { K() = KernelState{}; }
bool OleInitialized() { return K().oleInits > 0; }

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
  const std::optional<std::string> folder = lw::WindowsPathToLinux(path);
  return folder && chdir(folder->c_str()) == 0;
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  const std::string cwd = lw::CurrentLinuxDirectory();
  if (cwd.empty()) return 0;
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
