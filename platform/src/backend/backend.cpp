#include "backend/backend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace lw {
namespace {

// Used before a backend is set up: a screen but no input, so a program that
// waits for input here has nobody to wake it.
class NoBackend : public Backend {
 public:
  SIZE ScreenSize() const override { return SIZE{1024, 768}; }
  void WaitForInput(bool) override {
    std::fprintf(stderr, "lw: waiting for input without a backend\n");
    std::abort();
  }
};

// Read by other threads too, to wake the app thread (core/app_thread.h).
std::atomic<Backend*> current{nullptr};

}  // namespace

Backend* CurrentBackend() {
  // Never destroyed: another thread (the inspection endpoint) may still wake
  // the app thread while the process ends and runs its static destructors.
  static Backend* const none = new NoBackend;
  Backend* backend = current.load();
  return backend ? backend : none;
}

void SetBackend(Backend* backend) { current = backend; }

}  // namespace lw
