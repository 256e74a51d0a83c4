// The process side of the layer: how ExitProcess ends things and which
// program path GetModuleFileNameA reports.
#pragma once

#include <functional>
#include <string>

namespace lw {

// What ExitProcess ends. By default the process, as on the platform. A test
// Session sets `end` instead: ExitProcess calls it on the app thread with
// the exit code, and it never returns, so that no more of the program runs.
void SetProgramEnd(std::function<void(int code)> end);
// The running program's Linux path (UTF-8); empty means /proc/self/exe.
void SetProgramPath(const std::string& path);
// The Linux folder (UTF-8) that is drive C; empty: there is no drive C, and
// every path is on drive Z, the Linux root.
void SetDriveC(const std::string& folder);
void ResetKernel();
// OleInitialize calls not yet balanced by OleUninitialize.
bool OleInitialized();
// The running executable's Linux path.
std::string ExecutablePath();

}  // namespace lw
