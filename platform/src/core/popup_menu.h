// A popup menu as the platform lays it out and draws it, measured with
// menus of several texts, shortcuts, symbols and a default item: a flat
// look (a one-pixel frame in the shadow colour, no drop shadow), the
// symbols in the column left of the texts, the shortcuts in a column of
// their own after the widest text.
#pragma once

#include <optional>
#include <vector>

#include "gdi/symbols.h"
#include "lw/windows.h"

namespace lw {

struct MenuItem {
  const char* text = nullptr;  // GBK, '&' marking the access key; null for a separator
  const char* shortcut = "";   // after the text, in the shortcut column
  std::optional<Symbol> symbol;
  bool greyed = false;
  bool isDefault = false;  // drawn bold
};

struct MenuLayout {
  SIZE size{};              // the popup window's
  std::vector<RECT> items;  // in the popup's coordinates, one per item
  int shortcutLeft = 0;     // the shortcut column, from an item's left edge
};

MenuLayout LayOutMenu(const std::vector<MenuItem>& items);

// The frame and the background of a popup of `size`.
void PaintMenuFrame(HDC dc, SIZE size);
void PaintMenuItem(HDC dc, const MenuItem& item, const RECT& r, int shortcutLeft, bool selected);

}  // namespace lw
