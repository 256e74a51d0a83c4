// The main window: built from its window definition, it creates its units,
// paints its background, moves the focus with the keyboard and closes.
#pragma once

#include <memory>
#include <vector>

#include "ui/event_dispatcher.h"
#include "ui/unit.h"
#include "ui/window_definition.h"
#include "ui/window_object.h"
#include "winapi.h"

namespace ui {

class MainWindow;

// The program icon at both sizes: loaded once per process, shared by every
// window and never destroyed.
struct ProgramIcons {
  HICON big_icon = nullptr;    // 32 x 32, ICON_BIG
  HICON small_icon = nullptr;  // 16 x 16, ICON_SMALL
};
ProgramIcons LoadProgramIcons();

// What the shell offers the windows it loads.
class WindowHost {
 public:
  virtual void WindowCreated(const WindowDefinition& definition, MainWindow& window) = 0;
  virtual void WindowDestroyed(const MainWindow& window) = 0;
  // Whether some window of the program still exists.
  virtual bool HasLivingWindow() const = 0;
  virtual bool LoopEntered() const = 0;
  virtual const ProgramIcons& Icons() = 0;

 protected:
  ~WindowHost() = default;
};

class MainWindow : public WindowObject {
 public:
  // Creates the window and its units, shows it and gives a unit the focus.
  // False, with nothing shown, when the window or a unit cannot be made.
  // The window object lives until its native window is destroyed.
  static bool Load(const WindowDefinition& definition, WindowHost& host);

  // The key handling, offered every message addressed to the window or one
  // of its units. True when it consumed the message.
  bool PreTranslateMessage(const MSG& msg) override;
  // The loop found its queue empty.
  void OnIdle() const;

  const EventDispatcher& dispatcher() const { return dispatcher_; }

  ~MainWindow() override;

 private:
  MainWindow(const WindowDefinition& definition, WindowHost& host);

  const UnitDefinition& window_unit() const { return definition_.units[0]; }
  const WindowSettings& settings() const;
  Unit* UnitFromHandle(HWND handle) const;
  void RaiseWindowEvent(int event) const;

  // Loading (main_window.cpp).
  bool CreateNativeWindow();
  bool Build();
  bool CreateUnits();
  void MoveUnitsIntoParents() const;
  void StackUnits() const;
  void ShowUnits() const;

  // Window procedure (main_window.cpp).
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint();
  void OnGetMinMaxInfo(MINMAXINFO* limits) const;
  LRESULT OnActivate(WORD state, WPARAM wparam, LPARAM lparam);
  LRESULT RaiseThenDefault(int event, UINT message, WPARAM wparam, LPARAM lparam);
  void OnNcDestroy();

  // Focus and keys (main_window_keys.cpp).
  void OnSetFocus();
  bool IsEligibleForFocus(const Unit& unit) const;
  std::vector<Unit*> TabSequence() const;
  void MoveFocus(int step);
  bool PressEnter();
  bool ActivateAccessKey(char key);
  void Click(const Unit& unit) const;

  const WindowDefinition& definition_;
  WindowHost& host_;
  HFONT font_ = nullptr;
  bool owned_by_native_window_ = false;
  EventDispatcher dispatcher_;
  // Indexed by definition position; [0], the window itself, stays empty.
  std::vector<std::unique_ptr<Unit>> units_;
  HWND remembered_focus_ = nullptr;
};

}  // namespace ui
