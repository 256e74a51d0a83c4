// What the desktop and the rest of the system do to a running program, and
// the Session's own promises.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/script.h"
#include "platform/harness.h"

namespace {

using lw::testing::Session;

// A shown top-level "Main" at (100, 100), 300 x 200.
HWND StartWindow(Session& s) { return StartShownWindow(s, "Main", 100, 100, 300, 200); }

TEST(Session, AQuitFromOutsideEndsTheLoopWithItsCode) {
  Session s;
  HWND w = StartWindow(s);
  // The quit comes from the Session, not from a window, so the program ends without any WM_CLOSE.
  s.PostQuitFromOutside(42);
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ExitCode(), 42);
  EXPECT_EQ(TheJournal().Count(w, WM_CLOSE), 0);
}

TEST(Session, LogOffAsksEveryWindowThenEndsTheProgram) {
  Session s;
  HWND w = StartWindow(s);
  s.LogOff();
  EXPECT_EQ(TheJournal().For(w, {WM_QUERYENDSESSION, WM_ENDSESSION}),
            (std::vector<UINT>{WM_QUERYENDSESSION, WM_ENDSESSION}));
  // Every WM_ENDSESSION must carry TRUE, meaning the session really ends.
  for (const Record& r : TheJournal().records)
    if (r.msg == WM_ENDSESSION) EXPECT_EQ(r.wp, static_cast<WPARAM>(TRUE));
  EXPECT_TRUE(s.Ended());
  EXPECT_FALSE(IsWindow(w)) << "the platform takes the windows of an ended program";
  EXPECT_EQ(TheJournal().Count(w, WM_DESTROY), 0) << "without a word to the program";
}

TEST(Session, AWindowThatRefusesKeepsTheSessionGoing) {
  Session s;
  HWND w = StartWindow(s);
  // Returning true makes the hook's FALSE the answer, instead of the default handling's.
  TheJournal().hook = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* answer) {
    if (msg != WM_QUERYENDSESSION) return false;
    *answer = FALSE;
    return true;
  };
  s.LogOff();
  EXPECT_FALSE(s.Ended());
  EXPECT_TRUE(IsWindow(w));
}

TEST(Session, EndingWhileTheProgramRunsDestroysItsWindows) {
  // w lives outside the block so it can be checked after the Session's destructor has run; the
  // cleared records then hold only the teardown's messages.
  HWND w = nullptr;
  {
    Session s;
    w = StartWindow(s);
    TheJournal().records.clear();
  }
  EXPECT_EQ(TheJournal().Count(w, WM_DESTROY), 1);
  EXPECT_EQ(TheJournal().Count(w, WM_NCDESTROY), 1);
}

TEST(Session, ScreenShowsTheDesktopAroundTheWindows) {
  lw::testing::Options o;
  o.screenWidth = 640;
  o.screenHeight = 480;
  Session s(o);
  StartWindow(s);
  const lw::Surface& screen = s.Screen();
  EXPECT_EQ(screen.width, 640);
  EXPECT_EQ(screen.height, 480);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  // (10, 10) lies outside the window at (100, 100) and shows the desktop, while (110, 110) lies
  // inside the window.
  EXPECT_EQ(ScreenPixel(s, 10, 10), Pixel(GetSysColor(COLOR_DESKTOP)));
  EXPECT_NE(ScreenPixel(s, 110, 110), Pixel(GetSysColor(COLOR_DESKTOP)));
}

TEST(Session, ScriptsDriveTheProgramAndReportHowItEnded) {
  Session s;
  StartWindow(s);
  TheJournal().hook = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_DESTROY) PostQuitMessage(9);
    return false;
  };
  // The test expects 3 from RunScript while the program still runs; once it ends, the program's
  // exit code, here the 9 posted from WM_DESTROY.
  EXPECT_EQ(lw::RunScript(s, "idle; move 200 200; key TAB"), 3);  // still running
  EXPECT_EQ(lw::RunScript(s, "key ALT+F4; expect-ended"), 9);
}

TEST(Session, AScriptWithMalformedLinesNamesEachAndRunsNothing) {
  Session s;
  StartWindow(s);
  ::testing::internal::CaptureStderr();
  const int code = lw::RunScript(s,
                                 "key TAB; key F99999999999; click 5; move 1 99999999999\n"
                                 "key ALT+F4; frobnicate; key CTRL+");
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  for (const char* line :
       {"line 2: no such key: F99999999999", "line 3: \"click\" takes", "line 4: not a point",
        "line 6: no such command: frobnicate", "line 7: no such key: CTRL+"})
    EXPECT_NE(errors.find(line), std::string::npos) << line << " in:\n" << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 5) << errors;
  EXPECT_FALSE(s.Ended()) << "the well-formed ALT+F4 ran";
  // '#' runs to the end of the physical line, swallowing the ';', so only idle runs, and 3 means
  // still running.
  EXPECT_EQ(lw::RunScript(s, "# a comment; still the comment\nidle"), 3);  // sound, running
}

}  // namespace
