/*
 * Keeps the routine table: Routines builds it anew on each call, and FindRoutine scans it in
 * order, returning the first exact strcmp match or nullptr; name must be non-null.
 */
#include "commands/routines.h"

#include <cstring>

namespace commands {
namespace {

void Initialise() {}
void CleanUp() {}

}  // namespace

std::vector<NamedRoutine> Routines() {
  return {
      {kInitialisationRoutine, &Initialise},
      {kCleanUpRoutine, &CleanUp},
      {"OnOptimiseNowClicked", &OnOptimiseNowClicked},
  };
}

ui::EventRoutine FindRoutine(const std::vector<NamedRoutine>& routines, const char* name) {
  for (const NamedRoutine& entry : routines) {
    if (std::strcmp(entry.name, name) == 0) return entry.routine;
  }
  return nullptr;
}

}  // namespace commands
