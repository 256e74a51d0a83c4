// The program on a desktop: the backend module loaded only when a display is
// there, so headless runs never load SDL.
#pragma once

#include <memory>
#include <string>

#include "backend/backend.h"
#include "lw/testing.h"

namespace lw {

// Whether $DISPLAY or $WAYLAND_DISPLAY names a desktop.
bool DisplayNamed();

// The desktop backend from its module (lw/runtime_files.h says where it is
// looked for), or null (with a line on stderr saying why) when the module,
// SDL or the desktop is not there.
std::unique_ptr<Backend> OpenDesktop();

// Runs the program's WinMain on this thread with `desktop` and returns its
// exit code; ExitProcess ends the process, whatever `options` say.
int RunOnDesktop(Backend* desktop, testing::Options options);

}  // namespace lw
