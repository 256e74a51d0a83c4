// Start-up and shutdown of the whole process: where the window appears, the
// program folder, the ways the process ends and the fatal-error report.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app_test.h"

namespace app_test {
namespace {

int clean_up_runs = 0;
void CountCleanUp() { ++clean_up_runs; }

// The system's clean-up routine does nothing visible; count it instead.
void CountCleanUpRuns(shell::AppState& state) {
  clean_up_runs = 0;
  for (auto& entry : state.routines) {
    if (std::string(entry.name) == commands::kCleanUpRoutine) entry.routine = &CountCleanUp;
  }
}

// ---- Where the window appears ----

struct ScreenCase {
  int width, height;
  RECT expected;
};

class CentringTest : public AppTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CentringTest, OuterRectangleIsCentredWithTruncatingDivision) {
  lw::testing::Options options;
  options.screenWidth = GetParam().width;
  options.screenHeight = GetParam().height;
  Start(options);

  RECT outer{};
  ASSERT_TRUE(GetWindowRect(MainWindow(), &outer));
  const RECT& expected = GetParam().expected;
  EXPECT_EQ(outer.left, expected.left);
  EXPECT_EQ(outer.top, expected.top);
  EXPECT_EQ(outer.right, expected.right);
  EXPECT_EQ(outer.bottom, expected.bottom);
  RECT client{};
  GetClientRect(MainWindow(), &client);
  EXPECT_EQ(client.right, 500);  // 506 less the fixed frame on each side
}

INSTANTIATE_TEST_SUITE_P(Screens, CentringTest,
                         ::testing::Values(ScreenCase{1920, 1080, {707, 300, 1213, 779}},
                                           ScreenCase{1024, 768, {259, 144, 765, 623}},
                                           ScreenCase{640, 480, {67, 0, 573, 479}},
                                           // -179 / 2 truncates to -89, not -90
                                           ScreenCase{400, 300, {-53, -89, 453, 390}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

// ---- Program folder and command line ----

class StartupTest : public AppTest {};

// Folders made for a test under a fresh one in /tmp and removed after it, and
// the folder that is current once the program has started. AppTest puts the
// test's own current folder back.
class ProgramFolderTest : public AppTest {
 protected:
  void SetUp() override {
    char base[] = "/tmp/lanxiu-folder-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    made_.push_back(base);
  }
  void TearDown() override {
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) rmdir(folder->c_str());
  }
  std::string Base() const { return made_.front(); }
  std::string MakeFolder(const std::string& name) {
    made_.push_back(Base() + "/" + name);
    EXPECT_EQ(mkdir(made_.back().c_str(), 0755), 0);
    return made_.back();
  }
  std::string CurrentFolderAfterStart(const lw::testing::Options& options,
                                      const std::string& started_in) {
    EXPECT_EQ(chdir(started_in.c_str()), 0);
    Start(options);
    char cwd[4096] = {};
    return getcwd(cwd, sizeof cwd) ? cwd : "";
  }

 private:
  std::vector<std::string> made_;
};

TEST_F(ProgramFolderTest, FolderWithTrailByte5CBecomesCurrentDirectory) {
  // 運 is DF 5C in GBK: its second byte is a backslash to a naive search.
  const std::string folder = MakeFolder("\xE9\x81\x8B\xE8\xA1\x8C");  // 運行
  lw::testing::Options options;
  options.programPath = folder + "/lanxiu.exe";
  // Started from elsewhere, as from a shortcut.
  EXPECT_EQ(CurrentFolderAfterStart(options, "/"), folder);
}

// "C:" alone would name drive C's current folder, which stays where the
// program was started from; the root keeps its backslash.
TEST_F(ProgramFolderTest, ProgramInTheRootOfADriveMakesTheRootCurrent) {
  lw::testing::Options options;
  options.driveC = Base();
  options.programPath = Base() + "/lanxiu.exe";
  EXPECT_EQ(CurrentFolderAfterStart(options, MakeFolder("work")), Base());
}

TEST_F(StartupTest, CommandLineArgumentsChangeNothing) {
  lw::testing::Options options;
  options.commandLine = "/minimized --close C:\\missing.txt";
  Start(options);

  ASSERT_NE(MainWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(MainWindow()));
  EXPECT_EQ(FocusedId(), kCheckBox1);
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  session().Key(VK_ESCAPE);
  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(session().ExitCode(), 0);
}

// ---- Ending ----

enum class CloseWay { kEscape, kAltF4, kCloseButton, kSystemMenuClose };

std::string CloseWayName(const ::testing::TestParamInfo<CloseWay>& info) {
  static const char* const kNames[] = {"Escape", "AltF4", "CloseButton", "SystemMenuClose"};
  return kNames[static_cast<int>(info.param)];
}

class ClosingTest : public AppTest, public ::testing::WithParamInterface<CloseWay> {
 protected:
  void Close(CloseWay way) {
    switch (way) {
      case CloseWay::kEscape:
        session().Key(VK_ESCAPE);
        break;
      case CloseWay::kAltF4:
        session().KeyChord({VK_MENU, VK_F4});
        break;
      case CloseWay::kCloseButton: {
        const POINT button = CloseButtonOf(MainWindow());
        session().Click(button.x, button.y);
        break;
      }
      case CloseWay::kSystemMenuClose:
        session().KeyChord({VK_MENU, VK_SPACE});
        session().Key('C');
        break;
    }
  }
};

TEST_P(ClosingTest, EndsWithExitCodeZeroAndOneCleanUp) {
  Start(lw::testing::Options(), CountCleanUpRuns);
  session().Key(VK_TAB);  // closing works whichever unit has the focus
  Close(GetParam());

  EXPECT_TRUE(session().Ended()) << "a question or a box would have kept it running";
  EXPECT_EQ(session().ExitCode(), 0);
  EXPECT_EQ(clean_up_runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         ::testing::Values(CloseWay::kEscape, CloseWay::kAltF4,
                                           CloseWay::kCloseButton, CloseWay::kSystemMenuClose),
                         CloseWayName);

TEST_F(StartupTest, ShiftOrCtrlWithEscapeDoesNotCloseButEscapeAfterThemDoes) {
  Start();
  session().KeyChord({VK_SHIFT, VK_ESCAPE});
  session().KeyChord({VK_CONTROL, VK_ESCAPE});

  EXPECT_FALSE(session().Ended());
  EXPECT_TRUE(IsWindowVisible(MainWindow()));
  // One press each leaves their toggle bits set; only a key held counts.
  session().Key(VK_ESCAPE);
  EXPECT_TRUE(session().Ended());
}

TEST_F(StartupTest, QuitPostedFromOutsideEndsWithItsCode) {
  Start(lw::testing::Options(), CountCleanUpRuns);
  session().PostQuitFromOutside(42);

  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(session().ExitCode(), 42);
  EXPECT_EQ(clean_up_runs, 1);
}

// The system menu runs the platform's own loop, which drops a WM_QUIT that
// arrives while it is open: the menu stays, and the program goes on.
TEST_F(StartupTest, QuitPostedWhileTheSystemMenuIsOpenIsLost) {
  Start(lw::testing::Options(), CountCleanUpRuns);
  session().KeyChord({VK_MENU, VK_SPACE});
  session().PostQuitFromOutside(42);

  EXPECT_FALSE(session().Ended());
  EXPECT_NE(SystemMenu(), nullptr);
  session().Key(VK_ESCAPE);  // closes the menu
  session().Key(VK_ESCAPE);  // out of menu mode
  EXPECT_FALSE(session().Ended());
  session().Key(VK_ESCAPE);  // closes the window
  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(session().ExitCode(), 0);
  EXPECT_EQ(clean_up_runs, 1);
}

TEST_F(StartupTest, LogOffIsNotHeldUpAndRunsNoCleanUp) {
  Start(lw::testing::Options(), CountCleanUpRuns);
  session().LogOff();

  EXPECT_TRUE(session().Ended()) << "the window agreed, so the platform ended the process";
  EXPECT_EQ(clean_up_runs, 0) << "the program does not act on the end of the session";
  // Nor does its shutdown clean-up run: OLE stays initialised as the
  // start-up left it, so initialising it again only counts.
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  OleUninitialize();
}

// ---- What the start-up sets for the process, and the clean-up releases ----

// The error mode a parent process hands down is kept, and the two flags that
// keep the platform's error boxes away are added.
TEST(ProcessStateTest, ErrorModeKeepsWhatItWasAndAddsTheQuietFlags) {
  lw::testing::Session session;
  session.Start([] {
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
    return WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
  });
  const UINT mode = SetErrorMode(0);
  EXPECT_EQ(mode, static_cast<UINT>(SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS |
                                    SEM_NOOPENFILEERRORBOX));
}

enum class Ending { kEscape, kQuitFromOutside, kFatalError };

class OleTest : public AppTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(OleTest, IsInitialisedWhileRunningAndUninitialisedByTheCleanUp) {
  lw::testing::Options options;
  options.failCreateWindowAt = GetParam() == Ending::kFatalError ? 1 : 0;
  Start(options);
  EXPECT_TRUE(session().OleInitialized());
  switch (GetParam()) {
    case Ending::kEscape:
      session().Key(VK_ESCAPE);
      break;
    case Ending::kQuitFromOutside:
      session().PostQuitFromOutside(7);
      break;
    case Ending::kFatalError:
      session().Key(VK_RETURN);  // closes the error box
      break;
  }
  ASSERT_TRUE(session().Ended());
  EXPECT_FALSE(session().OleInitialized());
}

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static const char* const kNames[] = {"Escape", "QuitFromOutside", "FatalError"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Endings, OleTest,
                         ::testing::Values(Ending::kEscape, Ending::kQuitFromOutside,
                                           Ending::kFatalError),
                         EndingName);

// ---- The fatal-error report ----

struct FatalCase {
  const char* name;
  int fail_create_window_at;  // 1: the main window, 2: 图片框1, 9: 标签1
  void (*spoil_definition)(std::vector<ui::WindowDefinition>& stored);
  const char* message;
};

void NoChange(std::vector<ui::WindowDefinition>&) {}
void LoseAllUnits(std::vector<ui::WindowDefinition>& stored) { stored[0].units.clear(); }
void RenumberMainWindow(std::vector<ui::WindowDefinition>& stored) {
  stored[0].number = 0x52010002;
}

class FatalErrorTest : public AppTest, public ::testing::WithParamInterface<FatalCase> {
 protected:
  // The error icon is the only red thing in the box.
  int RedPixelsIn(HWND box) {
    RECT rect{};
    GetWindowRect(box, &rect);
    const lw::Surface& screen = session().Screen();
    int red = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const uint32_t pixel = screen.Row(y)[x];
        if (((pixel >> 16) & 0xFF) > 180 && ((pixel >> 8) & 0xFF) < 80 && (pixel & 0xFF) < 80) {
          ++red;
        }
      }
    }
    return red;
  }
};

TEST_P(FatalErrorTest, ShowsOneErrorBoxThenExitsWithMinusOne) {
  lw::testing::Options options;
  options.failCreateWindowAt = GetParam().fail_create_window_at;
  Start(options, [spoil = GetParam().spoil_definition](shell::AppState& state) {
    CountCleanUpRuns(state);
    spoil(state.stored_definitions);
  });

  const std::vector<HWND> boxes = OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(WindowText(boxes[0]), kErrorCaption);
  EXPECT_EQ(BoxText(boxes[0]), std::string(kReportStart) + GetParam().message + "\r\n");
  EXPECT_GT(RedPixelsIn(boxes[0]), 20) << "no error icon";
  EXPECT_EQ(BoxButtons(boxes[0]), std::vector<int>{IDOK});
  EXPECT_EQ(MainWindow(), nullptr) << "the main window must never appear";
  EXPECT_FALSE(session().Ended()) << "the process ends only once the box is closed";

  session().Key(VK_RETURN);
  EXPECT_TRUE(session().Ended());
  EXPECT_EQ(static_cast<uint32_t>(session().ExitCode()), kExitFatal);
  EXPECT_EQ(clean_up_runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FatalErrorTest,
    ::testing::Values(FatalCase{"MainWindowRefused", 1, NoChange, kStartWindowFailed},
                      FatalCase{"FirstUnitRefused", 2, NoChange, kStartWindowFailed},
                      FatalCase{"LastUnitRefused", 9, NoChange, kStartWindowFailed},
                      FatalCase{"WindowNumberMissing", 0, RenumberMainWindow, kStartWindowFailed},
                      FatalCase{"DefinitionUnreadable", 0, LoseAllUnits, kDefinitionUnreadable}),
    [](const ::testing::TestParamInfo<FatalCase>& cause) { return cause.param.name; });

}  // namespace
}  // namespace app_test
