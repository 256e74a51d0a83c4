#include "backend/start.h"

#include "controls/controls.h"
#include "core/kernel.h"
#include "core/paint.h"
#include "core/reset.h"
#include "core/state.h"

namespace lw {

void StartLayer(Backend* backend) {
  ResetCore();
  SetBackend(backend);
  // The platform's own classes exist before the program starts.
  RegisterButtonClass();
  RegisterMessageBoxClass();
}

void SetProcessOptions(const testing::Options& options) {
  SetProgramPath(options.programPath);
  SetDriveC(options.driveC);
  SetFailingCreateCall(options.failCreateWindowAt);
  SetMarkUnpainted(options.markUnpainted);
}

}  // namespace lw
