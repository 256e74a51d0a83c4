// The desktop backend: every top-level window of the program is a borderless
// SDL window showing its backing surface, and SDL's mouse, keyboard and
// window events become the layer's input. On a desktop scaled to a whole
// factor the windows are shown that many times larger, pixel for pixel, and
// the pointer's places are mapped back: the program sees a screen of 96 dpi.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "backend/backend.h"
#include "gdi/objects.h"

struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace lw {

struct Window;
struct X11Pointer;

class SdlBackend : public Backend {
 public:
  // Takes over SDL's video, which SDL_Init(SDL_INIT_VIDEO) started, and
  // quits SDL when destroyed.
  SdlBackend();
  ~SdlBackend() override;

  SIZE ScreenSize() const override { return screen_; }
  // Presents what was repainted, then blocks in SDL_WaitEvent: an idle
  // program takes no processor time.
  void WaitForInput(bool mouseOnly) override;
  void Wake() override;

  void WindowShown(HWND) override;
  void WindowHidden(HWND) override;
  void WindowMoved(HWND) override;
  void WindowDestroyed(HWND) override;
  void WindowRepainted(HWND, const Region& area) override;
  void WindowActivated(HWND) override;
  void GrabPointer(bool grab) override;
  void WarpPointer(POINT screen) override;

 private:
  struct Desktop;

  // A window's place on the desktop, and a point of the desktop in the
  // layer's (smaller) pixels.
  SDL_Rect OnDesktop(const RECT& r) const;
  POINT FromDesktop(int x, int y) const;
  SDL_Window* Find(HWND hwnd) const;
  HWND FromSdl(unsigned windowId) const;
  // What of a window's pixels is to go out at the next Present: all of
  // them, or the area drawn.
  void Damage(HWND hwnd);
  void Damage(HWND hwnd, const Region& area);
  void Present();
  void Deliver(const SDL_Event& event);
  void DeliverWindowEvent(const SDL_Event& event);
  POINT ScreenPoint(const Window* w, int x, int y) const;
  void DeliverMotion(HWND hwnd, int x, int y, uint32_t time);
  void DeliverButton(HWND hwnd, int x, int y, UINT vk, bool down, uint32_t time);
  void DeliverX11Pointer(const X11Pointer& pointer);
  void ForgetUnseenReleases(unsigned held);
  POINT DesktopOffset(const Window* w) const;
  bool Held() const { return buttonsDown_ || cover_; }
  void FocusGained(HWND hwnd);
  void FocusLost(HWND hwnd);
  void UpdateTitle(HWND hwnd, SDL_Window* window);

  int scale_ = 1;
  SIZE screen_{};     // as the program sees it
  Surface enlarged_;  // a window's pixels as presented at scale_
  std::map<HWND, SDL_Window*> windows_;
  std::map<HWND, std::string> titles_;
  std::map<HWND, Region> damage_;
  // Windows laid bare while the program asked for the mouse alone: shown
  // again once it asks for anything.
  std::set<HWND> exposed_;
  bool mouseOnly_ = false;
  // Shown, and not yet given the keyboard by the desktop (FocusGained).
  std::set<HWND> justShown_;
  // The last X event was a key's (SDL's own key event for it comes next).
  bool keyFromX11_ = false;
  // While a button is held the window under the pointer may be moving, so
  // positions come from the pointer's place on the desktop (the X events'
  // root coordinates) less how far the desktop's idea of where the window
  // is was from ours when the first button went down; so they do while the
  // program grabs the pointer. The buttons held, as the layer's virtual keys
  // (VK_LBUTTON | VK_RBUTTON ...).
  UINT buttonsDown_ = 0;
  bool knowPointer_ = false;
  POINT pointer_{};
  POINT dragOffset_{};
  // What covers the desktop while the program grabs the pointer (CoverDesktop).
  unsigned long cover_ = 0;
  // The request that last warped the pointer: a place X reported before it
  // (a menu that vanished from under the pointer reports the place where
  // the window beneath was entered) is where the pointer no longer is.
  unsigned long warpRequest_ = 0;
};

}  // namespace lw
