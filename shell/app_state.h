// The one application state record of the process, touched only by the UI
// thread. Its destruction runs the shutdown clean-up a second time, which
// finds nothing left to release.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/routines.h"
#include "ui/main_window.h"
#include "ui/window_definition.h"

namespace shell {

struct WindowEntry {
  ui::WindowDefinition definition;
  ui::MainWindow* live_window = nullptr;  // while the window exists
};

class AppState : public ui::WindowHost {
 public:
  AppState() = default;
  ~AppState();
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  // The entry under this window number, or nullptr.
  WindowEntry* FindWindowEntry(uint32_t number);

  // ui::WindowHost
  void WindowCreated(const ui::WindowDefinition& definition, ui::MainWindow& window) override;
  void WindowDestroyed(const ui::MainWindow& window) override;
  bool HasLivingWindow() const override;
  bool LoopEntered() const override { return loop_entered; }
  const ui::ProgramIcons& Icons() override;

  // What the program carries, for the start-up to read: its window
  // definitions as stored, and its routines by name.
  std::vector<ui::WindowDefinition> stored_definitions = ui::StoredWindowDefinitions();
  std::vector<commands::NamedRoutine> routines = commands::Routines();

  std::string program_folder;
  bool ole_initialised = false;
  std::vector<WindowEntry> window_table;
  bool loop_entered = false;
  bool ending = false;
  ui::EventRoutine clean_up_routine = nullptr;
  int exit_code = 0;

 private:
  std::optional<ui::ProgramIcons> icons_;  // loaded on first use
};

// The start-up sequence, from WinMain; returns the process exit code.
int RunStartupSequence(AppState& state);
// Runs until WM_QUIT and returns its wParam.
int RunMessageLoop(const AppState& state);
// Releases what the start-up acquired; may be called again.
void RunShutdownCleanUp(AppState& state);
// Shows the error box and ends the process with exit code -1.
[[noreturn]] void ReportFatalError(AppState& state, const char* message);

}  // namespace shell
