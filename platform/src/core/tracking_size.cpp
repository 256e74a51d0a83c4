#include "core/tracking_size.h"

#include <algorithm>

#include "core/nonclient.h"

namespace lw {
namespace {

bool HasTrackingLimits(const Window* w) {
  return !w->IsChild() && ((w->style & WS_THICKFRAME) || !(w->style & WS_POPUP));
}

// What the platform offers before the window answers, measured: a maximised
// window covers the screen with its frame just outside it; a captioned
// window is at least SM_CXMINTRACK x SM_CYMINTRACK, others twice their frame;
// no window is larger than SM_CXMAXTRACK x SM_CYMAXTRACK.
MINMAXINFO DefaultLimits(const Window* w) {
  const int frame = FrameWidth(w->style, w->exStyle);
  MINMAXINFO limits{};
  limits.ptMaxSize =
      POINT{GetSystemMetrics(SM_CXSCREEN) + 2 * frame, GetSystemMetrics(SM_CYSCREEN) + 2 * frame};
  limits.ptMaxPosition = POINT{-frame, -frame};
  limits.ptMinTrackSize =
      HasCaption(w->style) ? POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}
                           : POINT{2 * frame, 2 * frame};
  limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  return limits;
}

}  // namespace

void LimitToTrackingSize(Window* w, int* cx, int* cy) {
  if (!HasTrackingLimits(w)) return;
  MINMAXINFO limits = DefaultLimits(w);
  Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  *cx = std::max<int>(std::min<int>(*cx, limits.ptMaxTrackSize.x), limits.ptMinTrackSize.x);
  *cy = std::max<int>(std::min<int>(*cy, limits.ptMaxTrackSize.y), limits.ptMinTrackSize.y);
}

}  // namespace lw
