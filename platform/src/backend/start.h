// Setting the layer up for a program: the same for the test Session, the
// headless program and the desktop.
#pragma once

#include "backend/backend.h"
#include "lw/testing.h"

namespace lw {

// The layer as a freshly started process finds it, running on `backend`:
// no windows, the platform's own window classes registered, and ExitProcess
// ending the process.
void StartLayer(Backend* backend);

// What the process finds outside it, as `options` say: its program path,
// drive C, the CreateWindowExA call that fails, and whether what a window is
// asked to paint is marked first.
void SetProcessOptions(const testing::Options& options);

}  // namespace lw
