// Loading the main window and its window procedure. The keyboard and the
// focus are in main_window_keys.cpp.
#include "ui/main_window.h"

#include <algorithm>

#include "ui/controls/controls.h"

namespace ui {
namespace {

const char kDefaultClassName[] = "LanxiuMainWindow";
constexpr int kStartCentred = 1;
constexpr int kFirstControlId = 100;
constexpr int kControlIdStep = 10;

HICON ProgramIcon(int size) {
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "DEFAULT_ICON", IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR));
}

DWORD WindowStyleFor(const UnitDefinition& unit, const WindowSettings& settings) {
  DWORD style = WS_CLIPCHILDREN;
  if (settings.border_kind != 0) {
    if (settings.title[0] != '\0' || settings.control_box) style |= WS_CAPTION;
    if (settings.control_box) style |= WS_SYSMENU;
  }
  if (settings.maximize_box) style |= WS_MAXIMIZEBOX;
  if (settings.minimize_box) style |= WS_MINIMIZEBOX;
  if (unit.disabled) style |= WS_DISABLED;
  return style;
}

// The outer rectangle the window is made with. Centring reads the screen
// size once and divides with truncation toward zero, so a screen smaller
// than the window gives negative coordinates.
Placement StartPlacement(const UnitDefinition& unit, const WindowSettings& settings) {
  Placement place = unit.place;
  if (settings.start_position == kStartCentred) {
    place.left = (GetSystemMetrics(SM_CXSCREEN) - place.width) / 2;
    place.top = (GetSystemMetrics(SM_CYSCREEN) - place.height) / 2;
  }
  return place;
}

using CreateControl = std::unique_ptr<Unit> (*)(const ControlCreation&);

CreateControl CreationOperationFor(UnitKind kind) {
  switch (kind) {
    case UnitKind::kPicBox:
      return CreatePictureBox;
    case UnitKind::kLabel:
      return CreateLabel;
    case UnitKind::kGroupBox:
      return CreateGroupBox;
    case UnitKind::kButton:
      return CreatePushButton;
    case UnitKind::kCheckBox:
      return CreateCheckBox;
    case UnitKind::kWindow:
      break;
  }
  return nullptr;
}

}  // namespace

ProgramIcons LoadProgramIcons() { return ProgramIcons{ProgramIcon(32), ProgramIcon(16)}; }

MainWindow::MainWindow(const WindowDefinition& definition, WindowHost& host)
    : definition_(definition), host_(host), units_(definition.units.size()) {
  dispatcher_.set_loading(true);
}

MainWindow::~MainWindow() = default;

const WindowSettings& MainWindow::settings() const {
  return std::get<WindowSettings>(window_unit().settings);
}

bool MainWindow::Load(const WindowDefinition& definition, WindowHost& host) {
  std::unique_ptr<MainWindow> window(new MainWindow(definition, host));
  if (!window->CreateNativeWindow()) return false;
  // From here on the native window owns this object, up to WM_NCDESTROY.
  window->owned_by_native_window_ = true;
  MainWindow& self = *window.release();
  const HWND handle = self.handle();
  host.WindowCreated(definition, self);
  if (!self.Build()) {
    DestroyWindow(handle);
    return false;
  }
  return true;
}

// ---- Loading ----

bool MainWindow::CreateNativeWindow() {
  const UnitDefinition& unit = window_unit();
  const char* class_name = settings().window_class_name;
  if (class_name[0] == '\0') {
    RegisterOwnClass(kDefaultClassName);
    class_name = kDefaultClassName;
  }
  const Placement wanted = StartPlacement(unit, settings());
  const bool created = Create(WindowCreation{
      .class_name = class_name,
      .text = settings().title,
      .style = WindowStyleFor(unit, settings()),
      .place = wanted,
      .parent = nullptr,
      .id = 0,
  });
  if (!created) return false;
  // The size is the outer size whatever the frame and caption metrics; if
  // the platform made it otherwise, put it right.
  const RECT outer{wanted.left, wanted.top, wanted.left + wanted.width, wanted.top + wanted.height};
  RECT placed{};
  GetWindowRect(handle(), &placed);
  if (!EqualRect(&placed, &outer)) {
    SetWindowPos(handle(), nullptr, wanted.left, wanted.top, wanted.width, wanted.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

// Every event raised while the window and its units are made, placed,
// stacked and shown is dropped; showing the window activates it, and the
// activation gives a unit the focus.
bool MainWindow::Build() {
  const ProgramIcons& icons = host_.Icons();
  SendMessageA(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.big_icon));
  SendMessageA(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.small_icon));
  SendMessageA(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  if (!CreateUnits()) return false;
  MoveUnitsIntoParents();
  StackUnits();
  ShowUnits();
  dispatcher_.set_loading(false);
  RaiseWindowEvent(kEventWindowCreated);
  RaiseWindowEvent(kEventWindowMoved);
  RaiseWindowEvent(kEventWindowResized);
  if (window_unit().visible) ShowWindow(handle(), SW_SHOW);
  return true;
}

// Creation order is the definition order reversed, after the window itself.
bool MainWindow::CreateUnits() {
  int id = kFirstControlId;
  for (size_t position = definition_.units.size() - 1; position >= 1; --position) {
    const UnitDefinition& unit = definition_.units[position];
    const CreateControl create = CreationOperationFor(unit.kind);
    if (create == nullptr) return false;
    const DWORD common_style = (unit.disabled ? WS_DISABLED : 0) | (unit.tab_stop ? WS_TABSTOP : 0);
    units_[position] = create(ControlCreation{*this, unit, handle(), common_style, id});
    if (!units_[position]) return false;
    id += kControlIdStep;
  }
  return true;
}

// Every unit is made in the window; one whose Parent is another unit moves
// into it and keeps its numbers, which then count from that unit's corner.
void MainWindow::MoveUnitsIntoParents() const {
  constexpr int kWindowPosition = 0;
  for (size_t position = 1; position < units_.size(); ++position) {
    const int parent = definition_.units[position].parent;
    if (parent != kWindowPosition) {
      SetParent(units_[position]->handle(), units_[parent]->handle());
    }
  }
}

// In definition order, each unit goes directly below the nearest earlier
// unit with the same parent, or to the top when there is none.
void MainWindow::StackUnits() const {
  const auto& units = definition_.units;
  for (size_t position = 1; position < units.size(); ++position) {
    HWND insert_after = HWND_TOP;
    for (size_t earlier = position - 1; earlier >= 1; --earlier) {
      if (units[earlier].parent == units[position].parent) {
        insert_after = units_[earlier]->handle();
        break;
      }
    }
    SetWindowPos(units_[position]->handle(), insert_after, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void MainWindow::ShowUnits() const {
  for (size_t position = 1; position < units_.size(); ++position) {
    ShowWindow(units_[position]->handle(),
               definition_.units[position].visible ? SW_SHOWNA : SW_HIDE);
  }
}

// ---- Units and events ----

Unit* MainWindow::UnitFromHandle(HWND handle) const {
  if (handle == nullptr) return nullptr;
  for (const auto& unit : units_) {
    if (unit && unit->handle() == handle) return unit.get();
  }
  return nullptr;
}

void MainWindow::RaiseWindowEvent(int event) const { dispatcher_.Raise(window_unit(), event); }

void MainWindow::OnIdle() const { RaiseWindowEvent(kEventWindowIdle); }

// ---- Window procedure ----

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ACTIVATE:
      // The default handling focuses the window; WM_SETFOCUS passes it on.
      return OnActivate(LOWORD(wparam), wparam, lparam);
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam));
      return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wparam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_MOVE:
      return RaiseThenDefault(kEventWindowMoved, message, wparam, lparam);
    case WM_SIZE:
      return RaiseThenDefault(kEventWindowResized, message, wparam, lparam);
    case WM_CLOSE:
      // Nothing is bound to the closing event, so closing always goes on:
      // the default handling destroys the window and its units.
      return RaiseThenDefault(kEventWindowClosing, message, wparam, lparam);
    case WM_QUERYENDSESSION:
      RaiseWindowEvent(kEventWindowClosing);
      return TRUE;  // a log-off is never held up
    case WM_NCDESTROY:
      OnNcDestroy();
      return 0;
  }
  return DefaultHandling(message, wparam, lparam);
}

// The class has no background brush: the window fills what needs painting
// with its background colour, looked up afresh at every paint.
void MainWindow::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(handle(), &paint);
  FillRect(dc, &paint.rcPaint, SolidBrush(settings().background_colour).get());
  EndPaint(handle(), &paint);
}

// The outer size holds whatever the screen: the platform would otherwise
// keep the window within the screen plus its frame.
void MainWindow::OnGetMinMaxInfo(MINMAXINFO* limits) const {
  const UnitDefinition& unit = window_unit();
  limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, unit.place.width);
  limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, unit.place.height);
}

// Losing the activation remembers the focused unit, so that coming back
// from another program returns the focus to it.
LRESULT MainWindow::OnActivate(WORD state, WPARAM wparam, LPARAM lparam) {
  if (state == WA_INACTIVE) {
    const HWND focus = GetFocus();
    remembered_focus_ = UnitFromHandle(focus) != nullptr ? focus : nullptr;
    return RaiseThenDefault(kEventWindowDeactivated, WM_ACTIVATE, wparam, lparam);
  }
  return RaiseThenDefault(kEventWindowActivated, WM_ACTIVATE, wparam, lparam);
}

// A routine bound to the event may close the window; the default handling
// runs only if the window is still there.
LRESULT MainWindow::RaiseThenDefault(int event, UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = handle();
  RaiseWindowEvent(event);
  if (!IsWindow(window)) return 0;
  return DefaultHandling(message, wparam, lparam);
}

// The last message of the window: once the last window of the program is
// gone, and only when the loop runs, the loop is asked to end.
void MainWindow::OnNcDestroy() {
  host_.WindowDestroyed(*this);
  if (!host_.HasLivingWindow() && host_.LoopEntered()) PostQuitMessage(0);
  if (owned_by_native_window_) delete this;
}

}  // namespace ui
