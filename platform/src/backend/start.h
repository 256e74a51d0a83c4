// Setting the layer up for a program: the same for the test Session, the
// headless program and the desktop.
#pragma once

#include "backend/backend.h"
#include "lw/testing.h"

namespace lw {

// The layer as a freshly started process finds it, running on `backend`:
// no windows, the platform's own window classes registered, and the
// process-wide options (what ExitProcess ends, the program path, drive C,
// the failing CreateWindowExA call) as `options` say.
void StartLayer(Backend* backend, const testing::Options& options);

}  // namespace lw
