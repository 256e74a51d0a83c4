// The system menu: the platform's items for a window with a fixed frame,
// and the popup that shows them while the menu is open (one at a time).
#pragma once

#include "core/popup_menu.h"
#include "core/state.h"

namespace lw {

constexpr int kNoItem = -1;

// The items, by index: separators have no command.
int SystemMenuItemCount();
UINT SystemMenuCommand(int item);
bool SystemMenuItemGreyed(int item);
// What WM_MENUSELECT says of an item as it is selected.
UINT SystemMenuSelectFlags(int item);
// The next item that is not a separator after `from` in `direction` (1 or
// -1), round the end; from none, the first or the last.
int NextSystemMenuItem(int from, int direction);
// The item whose access key a character is, in either case, or kNoItem.
int SystemMenuItemWithAccessKey(WPARAM character);

// Where the menu opens when it opens from the caption: under the icon.
POINT SystemMenuOrigin(const Window* top);

// The popup, shown while it lives, with its top-left corner at `at` or as
// far up and left of it as keeps it on the screen
// (tests/probes/defproc_nonclient_mouse.cpp, right-caption-near-edge).
class SystemMenuPopup {
 public:
  SystemMenuPopup(HWND owner, POINT at);
  ~SystemMenuPopup();
  SystemMenuPopup(const SystemMenuPopup&) = delete;
  SystemMenuPopup& operator=(const SystemMenuPopup&) = delete;

  HWND window() const { return window_; }
  bool Contains(POINT screen) const;
  // The item under a point, separators included; kNoItem on the frame.
  int ItemAt(POINT screen) const;
  int selected() const { return selected_; }
  void Select(int item);
  void Paint(HDC dc) const;

 private:
  MenuLayout layout_;
  HWND window_ = nullptr;
  int selected_ = kNoItem;
};

}  // namespace lw
