#include "backend/sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "backend/sdl_convert.h"
#include "backend/sdl_x11.h"
#include "core/focus.h"
#include "core/input.h"
#include "core/paint.h"
#include "core/state.h"
#include "text/code_page.h"

namespace lw {
namespace {

// A focus change between two desktop windows arrives as a loss and then a
// gain; this long after a loss, a gain that has not arrived is not coming.
constexpr Uint32 kFocusSettleMs = 100;

bool IsFocusGain(const SDL_Event& e) {
  return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
}

// Each pixel of `from` as a square of `scale` x `scale` pixels of `to`.
void Enlarge(const Surface& from, int scale, Surface* to) {
  to->width = from.width * scale;
  to->height = from.height * scale;
  to->pixels.resize(static_cast<size_t>(to->width) * to->height);
  for (int y = 0; y < from.height; ++y) {
    uint32_t* row = to->Row(y * scale);
    for (int x = 0; x < from.width; ++x) std::fill_n(row + x * scale, scale, from.Row(y)[x]);
    for (int copy = 1; copy < scale; ++copy) std::copy_n(row, to->width, to->Row(y * scale + copy));
  }
}

// Division that rounds towards minus infinity: a point left of a window is
// left of its first pixel whatever the scale.
int FloorDiv(int value, int divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

SdlBackend::SdlBackend() {
  // On X a program is enlarged as the platform enlarges one that knows
  // nothing of the screen's density; a Wayland desktop scales its windows
  // itself.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) scale_ = X11DesktopScale();
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    screen_ = SIZE{mode.w / scale_, mode.h / scale_};
  } else {
    screen_ = SIZE{1024, 768};
  }
  // Keys arrive as keys: the layer makes characters of them itself.
  SDL_StopTextInput();
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SdlBackend::~SdlBackend() {
  for (auto& [hwnd, window] : windows_) SDL_DestroyWindow(window);
  SDL_Quit();
}

SDL_Window* SdlBackend::Find(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second;
}

HWND SdlBackend::FromSdl(unsigned windowId) const {
  for (auto& [hwnd, window] : windows_)
    if (SDL_GetWindowID(window) == windowId) return hwnd;
  return nullptr;
}

void SdlBackend::UpdateTitle(HWND hwnd, SDL_Window* window) {
  const Window* w = FromHandle(hwnd);
  if (!w || titles_[hwnd] == w->text) return;
  titles_[hwnd] = w->text;
  const std::string title = GbkToUtf8(w->text);
  SDL_SetWindowTitle(window, title.c_str());
  SetX11WindowName(window, title);
}

SDL_Rect SdlBackend::OnDesktop(const RECT& r) const {
  return SDL_Rect{r.left * scale_, r.top * scale_, (r.right - r.left) * scale_,
                  (r.bottom - r.top) * scale_};
}

POINT SdlBackend::FromDesktop(int x, int y) const {
  return POINT{FloorDiv(x, scale_), FloorDiv(y, scale_)};
}

void SdlBackend::WindowShown(HWND hwnd) {
  const Window* w = FromHandle(hwnd);
  if (!w) return;
  SDL_Window* window = Find(hwnd);
  const SDL_Rect place = OnDesktop(w->rect);
  if (!window) {
    // Owned windows (the message boxes) stay with their owner: no taskbar
    // entry of their own, and kept above it by the desktop.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (w->owner) flags |= SDL_WINDOW_SKIP_TASKBAR;
    window = SDL_CreateWindow("", place.x, place.y, place.w, place.h, flags);
    if (!window) {
      SDL_Log("lw: cannot create a window: %s", SDL_GetError());
      return;
    }
    windows_[hwnd] = window;
    if (SDL_Surface* icon = IconSurface(hwnd)) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
    if (SDL_Window* owner = w->owner ? Find(w->owner->handle) : nullptr)
      SDL_SetWindowModalFor(window, owner);
  } else {
    SDL_SetWindowPosition(window, place.x, place.y);
  }
  UpdateTitle(hwnd, window);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  Damage(hwnd);
  justShown_.insert(hwnd);
}

void SdlBackend::WindowHidden(HWND hwnd) {
  justShown_.erase(hwnd);
  if (SDL_Window* window = Find(hwnd)) SDL_HideWindow(window);
  damage_.erase(hwnd);
}

void SdlBackend::WindowMoved(HWND hwnd) {
  SDL_Window* window = Find(hwnd);
  const Window* w = FromHandle(hwnd);
  if (!window || !w) return;
  const SDL_Rect place = OnDesktop(w->rect);
  int oldWidth, oldHeight;
  SDL_GetWindowSize(window, &oldWidth, &oldHeight);
  if (place.w != oldWidth || place.h != oldHeight) {
    SDL_SetWindowSize(window, place.w, place.h);
    Damage(hwnd);
  }
  SDL_SetWindowPosition(window, place.x, place.y);
}

void SdlBackend::WindowDestroyed(HWND hwnd) {
  if (SDL_Window* window = Find(hwnd)) SDL_DestroyWindow(window);
  windows_.erase(hwnd);
  titles_.erase(hwnd);
  justShown_.erase(hwnd);
  damage_.erase(hwnd);
  exposed_.erase(hwnd);
}

void SdlBackend::WindowRepainted(HWND hwnd, const Region& area) {
  // Painting reports every finished drawing; the pixels go out once, when
  // the program has nothing left to do, and only where it drew: elsewhere
  // the screen may show what the desktop left there.
  if (Find(hwnd)) Damage(hwnd, area);
}

void SdlBackend::WindowActivated(HWND hwnd) {
  SDL_Window* window = Find(hwnd);
  if (!window || SDL_GetKeyboardFocus() == window) return;
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
}

void SdlBackend::Damage(HWND hwnd) {
  if (const Window* w = FromHandle(hwnd))
    Damage(hwnd, Region(RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}));
}

void SdlBackend::Damage(HWND hwnd, const Region& area) { damage_[hwnd].Union(area); }

void SdlBackend::Present() {
  for (const auto& [hwnd, area] : damage_) {
    SDL_Window* window = Find(hwnd);
    const Surface* pixels = WindowSurface(hwnd);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!pixels || !target) continue;
    if (scale_ > 1) {
      Enlarge(*pixels, scale_, &enlarged_);
      pixels = &enlarged_;
    }
    UpdateTitle(hwnd, window);
    const int width = std::min(pixels->width, target->w);
    const int height = std::min(pixels->height, target->h);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, pixels->Row(0), pixels->width * 4,
                      target->format->format, target->pixels, target->pitch);
    std::vector<SDL_Rect> rects;
    for (const RECT& r : area.Rects()) rects.push_back(OnDesktop(r));
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }
  damage_.clear();
}

void SdlBackend::WaitForInput(bool mouseOnly) {
  mouseOnly_ = mouseOnly;
  if (!mouseOnly) {
    for (HWND hwnd : exposed_) Damage(hwnd);
    exposed_.clear();
  }
  Present();
  SDL_Event event;
  if (SDL_WaitEvent(&event)) Deliver(event);
}

// SDL's queue takes events from any thread; the user event only ends the
// wait, and GetMessageA then runs what was handed to the app thread.
void SdlBackend::Wake() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

void SdlBackend::Deliver(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      DeliverWindowEvent(e);
      break;
    case SDL_SYSWMEVENT: {
      keyFromX11_ = X11KeyEvent(e);
      X11Pointer pointer;
      if (X11PointerEvent(e, &pointer)) DeliverX11Pointer(pointer);
      break;
    }
    case SDL_MOUSEMOTION:
      DeliverMotion(FromSdl(e.motion.windowID), e.motion.x, e.motion.y, e.motion.timestamp);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Every button goes to the layer, which decides what a double click
      // is: SDL's count of clicks is not the platform's.
      if (UINT vk = VirtualButtonFromSdl(e.button.button))
        DeliverButton(FromSdl(e.button.windowID), e.button.x, e.button.y, vk,
                      e.type == SDL_MOUSEBUTTONDOWN, e.button.timestamp);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A press that no X key event brought is SDL's guess, as a window
      // gains the keyboard, at keys held meanwhile: the platform makes none.
      // A release is kept, so that no key stays down.
      const bool guessedPress = e.type == SDL_KEYDOWN && !keyFromX11_;
      keyFromX11_ = false;
      if (guessedPress) break;
      if (UINT vk = VirtualKeyFromSdl(e.key.keysym.sym))
        input::Key(vk, e.type == SDL_KEYDOWN, e.key.timestamp);
      break;
    }
  }
}

void SdlBackend::DeliverWindowEvent(const SDL_Event& e) {
  HWND hwnd = FromSdl(e.window.windowID);
  if (!hwnd) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      if (mouseOnly_) {
        exposed_.insert(hwnd);
      } else {
        Damage(hwnd);
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      input::CloseRequest(hwnd);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      FocusGained(hwnd);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      FocusLost(hwnd);
      break;
  }
}

// The desktop gave a window of ours the keyboard: as a click on its taskbar
// button. When the layer itself activated it, nothing changes. Without a
// window manager SDL gives the keyboard to every window it shows; a window
// the layer showed without activating it (the system menu) hands it back to
// the active window.
void SdlBackend::FocusGained(HWND hwnd) {
  const bool justShown = justShown_.erase(hwnd) > 0;
  Window* active = ActiveWindow();
  if (active == FromHandle(hwnd)) return;
  if (SDL_Window* keeper = justShown && active ? Find(active->handle) : nullptr) {
    SDL_SetWindowInputFocus(keeper);
  } else {
    input::ReturnTo(hwnd);
  }
}

// Only the loss of the active window to another program deactivates ours;
// the loss that comes with our own switch to another of our windows, or with
// hiding a window, does not.
void SdlBackend::FocusLost(HWND hwnd) {
  if (ActiveWindow() != FromHandle(hwnd)) return;
  SDL_PumpEvents();
  if (!SDL_HasEvent(SDL_WINDOWEVENT)) SDL_WaitEventTimeout(nullptr, kFocusSettleMs);
  SDL_Event pending[64];
  const int n = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; ++i)
    if (IsFocusGain(pending[i]) && FromSdl(pending[i].window.windowID)) return;
  input::ActivateOtherProgram();
}

// A release that happened off the program's windows, once a menu had let
// go of the pointer, reached no window of SDL's: X tells that the button is
// up with the next event. The platform's programs never hear of it either.
void SdlBackend::ForgetUnseenReleases(unsigned held) {
  for (int button = 1; button <= 3; ++button) {
    const UINT vk = VirtualButtonFromSdl(button);
    if (GetKeyState(static_cast<int>(vk)) >= 0 || (held & (1u << (button - 1)))) continue;
    if (buttonsDown_ & vk) {
      buttonsDown_ &= ~vk;
      if (!buttonsDown_) SDL_CaptureMouse(SDL_FALSE);
    }
    input::ButtonUpUnseen(vk);
  }
}

// The pointer's place from every X event; what happened on the desktop's
// cover goes to the program as it is, SDL knowing nothing of it.
void SdlBackend::DeliverX11Pointer(const X11Pointer& pointer) {
  ForgetUnseenReleases(pointer.held);
  if (pointer.motion && pointer.serial < warpRequest_) return;
  pointer_ = FromDesktop(pointer.root.x, pointer.root.y);
  knowPointer_ = true;
  const POINT screen{pointer_.x - dragOffset_.x, pointer_.y - dragOffset_.y};
  const bool onCover = cover_ && pointer.window == cover_;
  if (pointer.motion && Held()) {
    input::MouseMove(screen.x, screen.y, SDL_GetTicks());
  } else if (!pointer.motion && onCover) {
    // SDL numbers the buttons as X does.
    if (UINT vk = VirtualButtonFromSdl(static_cast<int>(pointer.button)))
      input::MouseButton(screen.x, screen.y, vk, pointer.down, SDL_GetTicks());
  }
}

// Where an event of a window happened on the desktop: the pointer's place as
// the X event told it, which holds where the event's place in its window
// does not (the program may just have moved that window, and X reported
// the event where the window was), less how far the desktop's idea of where
// the window is lies from ours; while a button is held or the pointer
// grabbed, less how far it lay when that began (see buttonsDown_).
POINT SdlBackend::ScreenPoint(const Window* w, int x, int y) const {
  if (!knowPointer_) {
    const POINT inside = FromDesktop(x, y);
    return POINT{w->rect.left + inside.x, w->rect.top + inside.y};
  }
  const POINT offset = Held() ? dragOffset_ : DesktopOffset(w);
  return POINT{pointer_.x - offset.x, pointer_.y - offset.y};
}

void SdlBackend::DeliverMotion(HWND hwnd, int x, int y, Uint32 time) {
  const Window* w = FromHandle(hwnd);
  // Motion while a button is held arrives through the X events themselves.
  if (!w || (Held() && knowPointer_)) return;
  // Otherwise SDL has it from X's input extension, whose event reaches us
  // only after SDL's own, if at all: the desktop is asked where the pointer
  // is. Left at the last press or crossing, the pointer's place would lag,
  // and a press would then be placed before the move that came first had
  // been handled (explorer seed 6107).
  int x11X = 0, x11Y = 0;
  SDL_GetGlobalMouseState(&x11X, &x11Y);
  pointer_ = FromDesktop(x11X, x11Y);
  knowPointer_ = true;
  const POINT screen = ScreenPoint(w, x, y);
  input::MouseMove(screen.x, screen.y, time);
}

void SdlBackend::DeliverButton(HWND hwnd, int x, int y, UINT vk, bool down, Uint32 time) {
  const Window* w = FromHandle(hwnd);
  if (!w) return;
  const POINT screen = ScreenPoint(w, x, y);
  if (down && !Held()) dragOffset_ = DesktopOffset(w);
  if (down && !buttonsDown_) SDL_CaptureMouse(SDL_TRUE);
  buttonsDown_ = down ? buttonsDown_ | vk : buttonsDown_ & ~vk;
  if (!buttonsDown_) SDL_CaptureMouse(SDL_FALSE);
  input::MouseButton(screen.x, screen.y, vk, down, time);
}

// How far the desktop's idea of where a window is lies from ours.
POINT SdlBackend::DesktopOffset(const Window* w) const {
  SDL_Window* window = w ? Find(w->handle) : nullptr;
  if (!window) return POINT{};
  int x, y;
  SDL_GetWindowPosition(window, &x, &y);
  const POINT place = FromDesktop(x, y);
  return POINT{place.x - w->rect.left, place.y - w->rect.top};
}

void SdlBackend::GrabPointer(bool grab) {
  if (!grab) {
    UncoverDesktop(windows_.empty() ? nullptr : windows_.begin()->second, cover_);
    cover_ = 0;
    return;
  }
  const std::vector<Window*> tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend() && !cover_; ++it) {
    if (SDL_Window* lowest = (*it)->Visible() ? Find((*it)->handle) : nullptr)
      cover_ = CoverDesktop(lowest);
  }
  if (!buttonsDown_) dragOffset_ = DesktopOffset(ActiveWindow());
}

void SdlBackend::WarpPointer(POINT screen) {
  warpRequest_ = X11NextRequest(windows_.empty() ? nullptr : windows_.begin()->second);
  pointer_ = POINT{screen.x + dragOffset_.x, screen.y + dragOffset_.y};
  SDL_WarpMouseGlobal(pointer_.x * scale_, pointer_.y * scale_);
}

}  // namespace lw
