/*
 * Two levels of clearing: ForgetEndedProgram drops what an ended program leaves behind, and
 * ResetCore does the same, then also clears input, the menu key, system colours and kernel state.
 */
#include "core/reset.h"

#include "core/defproc.h"
#include "core/focus.h"
#include "core/icons.h"
#include "core/input.h"
#include "core/kernel.h"
#include "core/messages.h"
#include "core/modal.h"
#include "core/paint.h"
#include "core/state.h"
#include "core/system.h"

namespace lw {

void ForgetEndedProgram() {
  ResetPainting();
  ResetFocus();
  ResetWindows();
  ResetQueue();
  ResetIcons();
  ResetMoveLoops();
}

void ResetCore() {
  ForgetEndedProgram();
  input::ResetInput();
  ForgetMenuKey();
  ResetSystemColors();
  ResetKernel();
}

}  // namespace lw
