// The process side of the layer: how ExitProcess ends things and which
// program path GetModuleFileNameA reports.
#pragma once

#include <string>

namespace lw {

// Thrown by ExitProcess inside a session; caught where the app thread
// started, which records the code.
struct ProcessExit {
  int code;
};

enum class ExitMode { EndAppThread, EndProcess };
void SetExitMode(ExitMode mode);
// The running program's Linux path (UTF-8); empty means /proc/self/exe.
void SetProgramPath(const std::string& path);
// The Linux folder (UTF-8) that is drive C; empty: there is no drive C, and
// every path is on drive Z, the Linux root.
void SetDriveC(const std::string& folder);
void ResetKernel();
// The running executable's Linux path.
std::string ExecutablePath();

}  // namespace lw
