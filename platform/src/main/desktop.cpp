#include "main/desktop.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "backend/desktop_module.h"
#include "backend/start.h"
#include "core/kernel.h"
#include "lw/runtime_files.h"

namespace lw {
namespace {

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

void ReportNoModule(const std::string& why) {
  std::fprintf(stderr, "lw: cannot load the desktop backend (%s); running headless\n", why.c_str());
}

// The module in the first of its folders that holds it, wherever the program
// was started from; empty, with the places looked at in `looked`, when none does.
std::string ModulePath(std::string* looked) {
  std::string programFolder = ExecutablePath();
  programFolder.erase(programFolder.find_last_of('/') + 1);
  for (const char* folder : runtime_files::kDesktopModuleFolders) {
    const std::string path = programFolder + folder + runtime_files::kDesktopModule;
    if (access(path.c_str(), F_OK) == 0) return path;
    *looked += (looked->empty() ? "no " : ", nor ") + path;
  }
  return "";
}

}  // namespace

bool DisplayNamed() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

std::unique_ptr<Backend> OpenDesktop() {
  // Never closed: the backend's code and SDL's threads live in it until the
  // process ends.
  std::string looked;
  const std::string path = ModulePath(&looked);
  if (path.empty()) {
    ReportNoModule(looked);
    return nullptr;
  }
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    ReportNoModule(dlerror());
    return nullptr;
  }
  auto* open = reinterpret_cast<OpenDesktopFunction*>(dlsym(module, kOpenDesktopSymbol));
  if (!open) {
    ReportNoModule(dlerror());
    return nullptr;
  }
  return std::unique_ptr<Backend>(open());
}

int RunOnDesktop(Backend* desktop, testing::Options options) {
  StartLayer(desktop);
  SetProcessOptions(options);
  const int code =
      WinMain(GetModuleHandleA(nullptr), nullptr, options.commandLine.data(), SW_SHOWNORMAL);
  SetBackend(nullptr);
  return code;
}

}  // namespace lw
