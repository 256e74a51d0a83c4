// Runs the whole program in a test Session and looks at it the way a person
// would: windows by their captions, controls by their identifiers, check
// marks, focus and the pixels on the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lw/testing.h"
#include "lw/windows.h"
#include "shell/app_state.h"

namespace app_test {

constexpr char kTitle[] =
    "\xC0\xBD\xE1\xB6\xC4\xDA\xB4\xE6\xD3\xC5\xBB\xAF\xC6\xF7";  // 澜岫内存优化器
constexpr char kSuccessText[] = "\xD3\xC5\xBB\xAF\xB3\xC9\xB9\xA6\xA3\xA1";  // 优化成功！
constexpr char kInformationCaption[] = "\xD0\xC5\xCF\xA2\xA3\xBA";           // 信息：
constexpr char kBoxClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";  // the system menu, while it is open

// The controls' texts.
constexpr char kOption1[] =
    "\xD3\xC5\xBB\xAF\xD5\xFD\xD4\xDA\xD4\xCB\xD0\xD0\xC4\xDA\xB4\xE6";  // 优化正在运行内存
constexpr char kOption2[] =
    "\xD3\xC5\xBB\xAF\xCE\xDE\xD0\xE8\xB5\xC4\xC4\xDA\xB4\xE6";  // 优化无需的内存
constexpr char kOption3[] =
    "\xD3\xC5\xBB\xAF\xB1\xBB\xD5\xBC\xD3\xC3\xB5\xC4\xC4\xDA\xB4\xE6";  // 优化被占用的内存
constexpr char kOption4[] = "\xD3\xC5\xBB\xAF\xC7\xE5\xB3\xFD\xBB\xBA\xB4\xE6";  // 优化清除缓存
constexpr char kOptimiseNow[] = "\xC1\xA2\xBC\xB4\xD3\xC5\xBB\xAF";              // 立即优化
constexpr char kAboutUs[] = "\xB9\xD8\xD3\xDA\xCE\xD2\xC3\xC7";                  // 关于我们
// BY：kvr用户\r\n\r\n\r\n网络资源，使用后果概不负责\r\n
constexpr char kAboutText[] =
    "BY\xA3\xBAkvr\xD3\xC3\xBB\xA7\r\n\r\n\r\n\xCD\xF8\xC2\xE7\xD7\xCA\xD4\xB4\xA3\xAC\xCA\xB9"
    "\xD3\xC3\xBA\xF3\xB9\xFB\xB8\xC5\xB2\xBB\xB8\xBA\xD4\xF0\r\n";

// The fatal-error report: its caption, and its text, which is the start
// below, one of the two messages and a line break.
constexpr char kErrorCaption[] = "\xB4\xED\xCE\xF3";  // 错误
// 运行时出错!\r\n\r\n错误信息：
constexpr char kReportStart[] =
    "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";
// 载入启动窗口失败
constexpr char kStartWindowFailed[] =
    "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";
// 载入窗口模板数据段出错!
constexpr char kDefinitionUnreadable[] =
    "\xD4\xD8\xC8\xEB\xB4\xB0\xBF\xDA\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xB6\xCE\xB3\xF6\xB4\xED!";
// The exit code once the report is closed: ExitProcess(-1).
constexpr uint32_t kExitFatal = 0xFFFFFFFF;

// Control identifiers, handed out in creation order.
constexpr int kPictureBox1 = 100;
constexpr int kCheckBox1 = 110;
constexpr int kCheckBox2 = 120;
constexpr int kCheckBox3 = 130;
constexpr int kCheckBox4 = 140;
constexpr int kButton1 = 150;
constexpr int kGroupBox1 = 160;
constexpr int kLabel1 = 170;
constexpr int kCheckBoxes[] = {kCheckBox1, kCheckBox2, kCheckBox3, kCheckBox4};

// Where each control lies: its outer rectangle in its parent's client area.
// 标签1's parent is 分组框1; every other control's is the main window.
struct ControlPlace {
  int id;
  RECT in_parent;
};
constexpr ControlPlace kControlPlaces[] = {
    {kPictureBox1, {0, 0, 600, 200}},   {kCheckBox1, {24, 224, 176, 248}},
    {kCheckBox2, {24, 256, 176, 280}},  {kCheckBox3, {24, 288, 176, 312}},
    {kCheckBox4, {24, 320, 176, 344}},  {kButton1, {16, 368, 176, 416}},
    {kGroupBox1, {216, 224, 472, 416}}, {kLabel1, {16, 32, 240, 176}},
};
// The control's rectangle in its parent, and in the main window's client
// area.
RECT PlaceInParent(int id);
RECT PlaceInMainWindow(int id);

// Changes what a program run carries (its stored definitions or routines)
// before its start-up reads it; the next run carries its own again.
using Preparation = std::function<void(shell::AppState&)>;

class AppTest : public ::testing::Test {
 protected:
  // The program moves the process into its folder; each test leaves the
  // process where it found it.
  AppTest();
  ~AppTest() override;

  // Runs the program's WinMain, or with a preparation the start-up sequence
  // as WinMain runs it, on a state that the preparation has changed first.
  void Start(lw::testing::Options options = lw::testing::Options(), Preparation prepare = nullptr);
  lw::testing::Session& session() { return *session_; }
  const lw::testing::Session& session() const { return *session_; }

  HWND MainWindow() const;
  // A control of the main window by identifier; 标签1 lives in 分组框1.
  HWND Control(int id) const;
  int FocusedId() const;
  std::vector<bool> CheckStates() const;

  // Screen coordinates of a point given in the main window's client area.
  POINT ScreenPointOf(int client_x, int client_y) const;
  // Screen coordinates of the middle of a control, or of any window.
  POINT CentreOf(int id) const;
  static POINT CentreOfWindow(HWND window);
  void ClickControl(int id);
  // A point on the close button of a window's caption, found by hit-testing
  // along the middle of the caption.
  POINT CloseButtonOf(HWND window) const;
  // The screen pixel at a point of the main window's client area, 0x00RRGGBB.
  uint32_t ClientPixel(int client_x, int client_y);

  // The visible message boxes on the screen.
  std::vector<HWND> OpenBoxes() const;
  // The open system menu, or null.
  static HWND SystemMenu();
  static std::string BoxText(HWND box);
  // The identifiers of a box's buttons, left to right.
  static std::vector<int> BoxButtons(HWND box);
  // How far the box's text starts from the left of its client area: an icon
  // would stand there before it.
  static int BoxTextIndent(HWND box);
  static std::string WindowText(HWND window);
  static std::string ClassName(HWND window);

 private:
  std::string start_directory_;
  std::optional<lw::testing::Session> session_;
};

}  // namespace app_test
