/*
 * Helpers for the app's tests. Start runs either the program's WinMain or, given a preparation, a
 * fresh AppState through the start-up sequence. The other methods find the main window by its
 * title and controls by identifier, turn client points into screen points, and read check states,
 * pixels, message boxes and their buttons. The destructor puts back the working folder, because
 * the start-up moves into the program folder.
 */
#include "app_test.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace app_test {

RECT PlaceInParent(int id) {
  for (const ControlPlace& place : kControlPlaces) {
    if (place.id == id) return place.in_parent;
  }
  // An unknown identifier fails the test, but an empty rectangle is returned so the test runs on.
  ADD_FAILURE() << "no control " << id;
  return RECT{};
}

RECT PlaceInMainWindow(int id) {
  RECT place = PlaceInParent(id);
  // Label1's place is given inside the group box: a group box at 10,20 moves a label at 5,5 to
  // 15,25.
  if (id == kLabel1) {
    const RECT group = PlaceInParent(kGroupBox1);
    OffsetRect(&place, group.left, group.top);
  }
  return place;
}

AppTest::AppTest() {
  char directory[PATH_MAX] = {};
  if (getcwd(directory, sizeof directory) != nullptr) start_directory_ = directory;
}

AppTest::~AppTest() {
  if (!start_directory_.empty() && chdir(start_directory_.c_str()) != 0) {
    ADD_FAILURE() << "cannot return to " << start_directory_;
  }
}

void AppTest::Start(lw::testing::Options options, Preparation prepare) {
  session_.emplace(std::move(options));
  if (!prepare) {
    session_->StartWinMain();
    return;
  }
  // The preparation moves into the task, and the AppState is made and adjusted inside it before
  // the start-up reads it; the task's result is the exit code.
  session_->Start([prepare = std::move(prepare)] {
    shell::AppState state;
    prepare(state);
    return shell::RunStartupSequence(state);
  });
}

HWND AppTest::MainWindow() const { return FindWindowA(nullptr, kTitle); }

HWND AppTest::Control(int id) const {
  // Label1 is a child of the group box, so it is looked up there and not in the main window.
  if (id == kLabel1) return GetDlgItem(Control(kGroupBox1), id);
  return GetDlgItem(MainWindow(), id);
}

int AppTest::FocusedId() const {
  const HWND focus = GetFocus();
  return focus ? GetDlgCtrlID(focus) : 0;
}

std::vector<bool> AppTest::CheckStates() const {
  std::vector<bool> states;
  for (int id : kCheckBoxes) {
    states.push_back(SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED);
  }
  return states;
}

POINT AppTest::ScreenPointOf(int client_x, int client_y) const {
  POINT point{client_x, client_y};
  ClientToScreen(MainWindow(), &point);
  return point;
}

POINT AppTest::CentreOf(int id) const { return CentreOfWindow(Control(id)); }

POINT AppTest::CentreOfWindow(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void AppTest::ClickControl(int id) {
  const POINT centre = CentreOf(id);
  session_->Click(centre.x, centre.y);
}

POINT AppTest::CloseButtonOf(HWND window) const {
  RECT outer{};
  GetWindowRect(window, &outer);
  // The middle row of the caption, below the fixed frame; the scan goes leftward from the right
  // edge and returns a point two pixels left of the first one that answers HTCLOSE.
  const int y = outer.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  for (int x = outer.right - 1; x > outer.left; --x) {
    if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 2, y};
  }
  ADD_FAILURE() << "no close button on the caption";
  return POINT{};
}

uint32_t AppTest::ClientPixel(int client_x, int client_y) {
  const POINT point = ScreenPointOf(client_x, client_y);
  return session_->Screen().Row(point.y)[point.x];
}

std::vector<HWND> AppTest::OpenBoxes() const {
  std::vector<HWND> boxes;
  // Any top-level window will do as a start, because GW_HWNDFIRST goes to the first of its
  // siblings and every top-level window is then checked; with no main window, a box itself is the
  // start.
  const HWND any = MainWindow() ? MainWindow() : FindWindowA(kBoxClass, nullptr);
  if (any == nullptr) return boxes;
  for (HWND window = GetWindow(any, GW_HWNDFIRST); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (ClassName(window) == kBoxClass && IsWindowVisible(window)) boxes.push_back(window);
  }
  return boxes;
}

HWND AppTest::SystemMenu() { return FindWindowA(kMenuClass, nullptr); }

std::string AppTest::WindowText(HWND window) {
  // One byte more for the terminating zero; the string is then cut to what GetWindowTextA copied.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

std::string AppTest::ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string AppTest::BoxText(HWND box) { return WindowText(GetDlgItem(box, 0xFFFF)); }

std::vector<int> AppTest::BoxButtons(HWND box) {
  std::vector<std::pair<LONG, int>> buttons;  // left edge, identifier
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    if (ClassName(child) == "BUTTON") buttons.emplace_back(rect.left, GetDlgCtrlID(child));
  }
  // Pairs sort by left edge first, so the identifiers come in their order across the box from left
  // to right.
  std::sort(buttons.begin(), buttons.end());
  std::vector<int> ids;
  for (const auto& button : buttons) ids.push_back(button.second);
  return ids;
}

int AppTest::BoxTextIndent(HWND box) {
  RECT text{};
  GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
  POINT origin{0, 0};
  ClientToScreen(box, &origin);
  // Screen pixels from the box's client left edge to the text's left edge.
  return text.left - origin.x;
}

}  // namespace app_test
