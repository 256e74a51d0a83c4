// The process entry of the program on Linux: on a desktop, the program runs
// in real windows (SDL's, from a module loaded only then); otherwise (or
// with a script to follow) the layer runs the program's WinMain on its own
// thread and drives it headless, from the script in $LW_SCRIPT or by taking
// a screenshot and closing its windows.
//
// The layer's settings, all optional, for tests and tools:
//   LW_SCREEN=WxH                the headless screen's size
//   LW_SCRIPT, LW_SHOT           the headless run (backend/script.h)
//   LW_DRIVE_C=FOLDER            the Linux folder that is drive C
//   LW_FAIL_CREATE_WINDOW_AT=N   CreateWindowExA fails at its n-th call
//   LW_INSPECT=SOCKET            on the desktop, answer questions about the
//                                windows on this Unix socket (window_questions.h)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "backend/script.h"
#include "gdi/font.h"
#include "lw/runtime_files.h"
#include "lw/testing.h"
#include "main/desktop.h"
#include "main/window_questions.h"

namespace {

// The command line after the program name, as the platform hands it over.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    const std::string arg = argv[i];
    line += arg.find(' ') == std::string::npos ? arg : "\"" + arg + "\"";
  }
  return line;
}

lw::testing::Options OptionsFromEnvironment(int argc, char** argv) {
  lw::testing::Options options;
  options.commandLine = CommandLine(argc, argv);
  options.exitEndsProcess = true;
  options.markUnpainted = false;
  const char* size = std::getenv("LW_SCREEN");
  int w = 0, h = 0;
  if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
    options.screenWidth = w;
    options.screenHeight = h;
  }
  if (const char* drive = std::getenv("LW_DRIVE_C")) options.driveC = drive;
  if (const char* at = std::getenv("LW_FAIL_CREATE_WINDOW_AT"))
    options.failCreateWindowAt = std::atoi(at);
  return options;
}

// Without a font the program cannot show a word, so it ends before it
// starts, saying which face it needs. Another face, or no symbol font, costs
// only looks: it runs, and says what it lacks.
bool HasFonts() {
  namespace files = lw::runtime_files;
  const char* family = lw::FamilyInUse();
  if (!family) {
    std::fprintf(stderr,
                 "lw: no font to draw text in: the program needs the face %s (%s), and "
                 "fontconfig knows no font at all\n",
                 files::kFaceFamily, files::kFaceFile);
    return false;
  }
  if (std::strcmp(family, files::kFaceFamily) != 0)
    std::fprintf(stderr, "lw: the face %s is missing; text is drawn in %s instead\n",
                 files::kFaceFamily, family);
  if (access(files::kSymbolFontFile, R_OK) != 0)
    std::fprintf(stderr, "lw: no symbol font (%s): the caption's close button shows no glyph\n",
                 files::kSymbolFontFile);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasFonts()) return 1;
  const lw::testing::Options options = OptionsFromEnvironment(argc, argv);
  if (!std::getenv("LW_SCRIPT") && lw::DisplayNamed()) {
    if (std::unique_ptr<lw::Backend> desktop = lw::OpenDesktop()) {
      if (const char* socket = std::getenv("LW_INSPECT")) lw::StartInspection(socket);
      return lw::RunOnDesktop(desktop.get(), options);
    }
  }

  char startDir[4096];
  if (getcwd(startDir, sizeof startDir)) lw::SetScriptBase(startDir);

  lw::testing::Session session(options);
  session.StartWinMain();
  int code;
  if (const char* script = std::getenv("LW_SCRIPT")) {
    code = lw::RunScript(session, script);
  } else {
    const char* shot = std::getenv("LW_SHOT");
    code = lw::RunDefault(session, shot ? shot : "./screen.png");
  }
  std::fflush(nullptr);
  return code;
}
