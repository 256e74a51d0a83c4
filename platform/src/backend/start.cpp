#include "backend/start.h"

#include "controls/controls.h"
#include "core/kernel.h"
#include "core/reset.h"

namespace lw {

void StartLayer(Backend* backend, const testing::Options& options) {
  ResetCore();
  SetBackend(backend);
  SetExitMode(options.exitEndsProcess ? ExitMode::EndProcess : ExitMode::EndAppThread);
  SetProgramPath(options.programPath);
  SetDriveC(options.driveC);
  SetFailingCreateCall(options.failCreateWindowAt);
  // The platform's own classes exist before the program starts.
  RegisterButtonClass();
  RegisterMessageBoxClass();
}

}  // namespace lw
