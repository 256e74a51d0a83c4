#include <chrono>
#include <thread>

#include "backend/headless.h"
#include "backend/start.h"
#include "core/input.h"
#include "core/kernel.h"
#include "core/modal.h"
#include "core/paint.h"
#include "core/reset.h"
#include "core/state.h"
#include "gdi/png.h"
#include "lw/testing.h"

namespace lw::testing {
namespace {

constexpr DWORD kPace = 1000;           // between a person's separate actions
constexpr DWORD kDoubleClickGap = 100;  // between the clicks of a double click

}  // namespace

struct Session::Impl {
  explicit Impl(const Options& o) : backend(SIZE{o.screenWidth, o.screenHeight}, &baton) {}

  // On the app thread: the program ended with `code`; the driver takes over.
  void Finish(int code) {
    exitCode = code;
    ended = true;
    baton.AppFinished();
  }

  // ExitProcess on the app thread. As on the platform, no more of the
  // program runs: no destructor and no clean-up. The platform takes its
  // windows, and the thread stays parked for good, so that what the program
  // still holds stays where it was, as in a process that is simply gone.
  [[noreturn]] void EndProgram(int code) {
    ForgetEndedProgram();
    parked = true;
    Finish(code);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }

  Baton baton;
  HeadlessBackend backend;
  std::thread app;
  bool ended = false;
  bool parked = false;  // ended through ExitProcess
  int exitCode = 0;
  DWORD clock = 0;
  Surface screen;
};

Session::Session(Options options)
    : impl_(std::make_unique<Impl>(options)), commandLine_(options.commandLine) {
  StartLayer(&impl_->backend);
  if (!options.exitEndsProcess) {
    SetProgramEnd([impl = impl_.get()](int code) { impl->EndProgram(code); });
  }
  SetProcessOptions(options);
}

// A program still running unwinds from where it waits; one that called
// ExitProcess is parked and never comes back.
Session::~Session() {
  if (impl_->parked) {
    impl_->app.detach();
  } else if (impl_->app.joinable()) {
    impl_->baton.Close();
    impl_->baton.RunApp();
    impl_->app.join();
  }
  ResetCore();
  SetBackend(nullptr);
}

void Session::Start(std::function<int()> entry) {
  Impl* impl = impl_.get();
  impl->app = std::thread([impl, entry = std::move(entry)] {
    int code = 0;
    try {
      impl->baton.WaitForFirstTurn();
      code = entry();
    } catch (const SessionClosing&) {
    }
    impl->Finish(code);
  });
  impl->baton.RunApp();
}

void Session::Idle() { impl_->baton.RunApp(); }

void Session::Inject(std::function<void()> input) {
  if (impl_->ended) return;
  impl_->backend.Queue(std::move(input));
  Idle();
}

DWORD Session::Advance(DWORD ms) { return impl_->clock += ms; }

void Session::MoveMouse(int x, int y) {
  const DWORD time = Advance(kPace);
  Inject([=] { input::MouseMove(x, y, time); });
}

// Moves there, if the pointer is elsewhere, then the button goes down or up:
// a pointer that stays where it is makes no move, as on the platform.
void Session::Button(int x, int y, UINT button, bool down, DWORD time) {
  Inject([=] { input::MouseButton(x, y, button, down, time); });
}

void Session::Press(int x, int y, UINT button) { Button(x, y, button, true, Advance(kPace)); }

void Session::Release(int x, int y, UINT button) { Button(x, y, button, false, Advance(kPace)); }

void Session::Click(int x, int y, UINT button) { ClickAfter(kPace, x, y, button); }

void Session::ClickAfter(DWORD gapMs, int x, int y, UINT button) {
  const DWORD time = Advance(gapMs);
  Button(x, y, button, true, time);
  Button(x, y, button, false, time);
}

void Session::DoubleClick(int x, int y, UINT button) {
  Click(x, y, button);
  ClickAfter(kDoubleClickGap, x, y, button);
}

void Session::KeyDown(UINT vk) {
  const DWORD time = Advance(kPace);
  Inject([=] { input::Key(vk, true, time); });
}

void Session::KeyUp(UINT vk) {
  const DWORD time = Advance(kPace);
  Inject([=] { input::Key(vk, false, time); });
}

void Session::Key(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void Session::KeyChord(const std::vector<UINT>& keys) {
  if (keys.empty()) return;
  for (size_t i = 0; i + 1 < keys.size(); ++i) KeyDown(keys[i]);
  Key(keys.back());
  for (size_t i = keys.size() - 1; i-- > 0;) KeyUp(keys[i]);
}

void Session::ActivateOtherProgram() {
  Inject([] { input::ActivateOtherProgram(); });
}

void Session::ReturnTo(HWND hwnd) {
  Inject([hwnd] { input::ReturnTo(hwnd); });
}

void Session::CloseRequest(HWND top) {
  Inject([top] { input::CloseRequest(top); });
}

void Session::LogOff() {
  Inject([] { input::LogOff(); });
}

void Session::PostQuitFromOutside(int code) {
  Inject([code] { PostQuitMessage(code); });
}

bool Session::Ended() const { return impl_->ended; }
int Session::ExitCode() const { return impl_->exitCode; }
bool Session::OleInitialized() const { return lw::OleInitialized(); }
unsigned Session::MoveLoopsStarted() const { return MoveLoopsSoFar().started; }
bool Session::InMoveLoop() const { return MoveLoopsSoFar().running > 0; }

const Surface& Session::Screen() {
  ComposeScreen(&impl_->screen);
  return impl_->screen;
}

bool Session::SavePng(const std::string& path, HWND window) {
  if (!window) return WritePng(Screen(), path.c_str());
  Window* w = FromHandle(window);
  if (!w) return false;
  Window* root = RootOf(w);
  EnsureSurface(root);
  const RECT r = WindowRectInRoot(w);
  Surface part;
  part.Resize(r.right - r.left, r.bottom - r.top);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const int sx = r.left + x, sy = r.top + y;
      if (sx >= 0 && sy >= 0 && sx < root->surface->width && sy < root->surface->height)
        part.Row(y)[x] = root->surface->Row(sy)[sx];
    }
  return WritePng(part, path.c_str());
}

}  // namespace lw::testing
