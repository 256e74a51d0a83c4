// The size limits of top-level windows (WM_GETMINMAXINFO). The platform
// keeps an overlapped window, or any top-level window with a sizing frame,
// between its minimum and maximum tracking sizes: at creation, and in the
// default handling of WM_WINDOWPOSCHANGING. Pop-ups without a sizing frame
// and child windows have no limits and are never asked.
#pragma once

#include "core/state.h"

namespace lw {

// The window's size (cx, cy) as its limits allow it; the window is asked for
// them, and left as it was when it has none.
void LimitToTrackingSize(Window* w, int* cx, int* cy);

}  // namespace lw
