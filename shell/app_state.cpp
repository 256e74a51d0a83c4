#include "shell/app_state.h"

namespace shell {

// After a normal end this second clean-up finds nothing left.
AppState::~AppState() { RunShutdownCleanUp(*this); }

WindowEntry* AppState::FindWindowEntry(uint32_t number) {
  for (WindowEntry& entry : window_table) {
    if (entry.definition.number == number) return &entry;
  }
  return nullptr;
}

void AppState::WindowCreated(const ui::WindowDefinition& definition, ui::MainWindow& window) {
  for (WindowEntry& entry : window_table) {
    if (&entry.definition == &definition) entry.live_window = &window;
  }
}

void AppState::WindowDestroyed(const ui::MainWindow& window) {
  for (WindowEntry& entry : window_table) {
    if (entry.live_window == &window) entry.live_window = nullptr;
  }
}

bool AppState::HasLivingWindow() const {
  for (const WindowEntry& entry : window_table) {
    if (entry.live_window != nullptr && IsWindow(entry.live_window->handle())) return true;
  }
  return false;
}

// Once per process: the windows share the icons and never destroy them.
const ui::ProgramIcons& AppState::Icons() {
  if (!icons_) icons_ = ui::LoadProgramIcons();
  return *icons_;
}

}  // namespace shell
