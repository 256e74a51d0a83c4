#include "core/popup_menu.h"

#include <algorithm>

#include "gdi/objects.h"

namespace lw {
namespace {

constexpr int kFrame = 1;   // the frame line
constexpr int kMargin = 2;  // between the frame and the items
// Across an item: the symbol column, then the text; a symbol also counts
// towards the width of its item's text when the columns are sized.
constexpr int kTextLeft = 21;
constexpr int kSymbolWidth = 20;
constexpr int kShortcutGap = 3;     // from the widest text to the shortcut column
constexpr int kShortcutRight = 18;  // after the widest shortcut
constexpr int kTextRight = 15;      // after the widest text, when no item has a shortcut
// Down an item: a text item is its line and 4 pixels, an item with a symbol
// taller; the text is centred.
constexpr int kTextExtraHeight = 4;
constexpr int kSymbolItemHeight = 21;
constexpr int kSymbolHeight = 13;   // the symbol font's pixel height
constexpr POINT kSymbolCell{2, 3};  // from the item's top-left corner
constexpr int kSeparatorHeight = 9;
constexpr int kSeparatorLine = 4;  // the line's row in a separator
// Greyed text is drawn in these fixed colours, whatever the system colours.
constexpr COLORREF kGreyedText = RGB(128, 128, 128);
constexpr COLORREF kGreyedTextLight = RGB(255, 255, 255);

HFONT ItemFont(const MenuItem& item) {
  return item.isDefault ? BoldGuiFont() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int TextWidth(HDC dc, const char* text) {
  RECT r{0, 0, 0, 0};
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
  return r.right - r.left;
}

int LineHeight(HDC dc) {
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  return tm.tmHeight;
}

// The widths the columns are sized by, and each item's height.
struct Measures {
  int text = 0;
  int shortcut = 0;
  std::vector<int> heights;
};

Measures Measure(const std::vector<MenuItem>& items) {
  Measures m;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (const MenuItem& item : items) {
    if (!item.text) {
      m.heights.push_back(kSeparatorHeight);
      continue;
    }
    SelectObject(dc, ItemFont(item));
    const int symbol = item.symbol ? kSymbolWidth : 0;
    m.text = std::max(m.text, TextWidth(dc, item.text) + symbol);
    m.shortcut = std::max(m.shortcut, TextWidth(dc, item.shortcut));
    const int height = LineHeight(dc) + kTextExtraHeight;
    m.heights.push_back(item.symbol ? std::max(height, kSymbolItemHeight) : height);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return m;
}

// Draws text centred in the rows of `r`, from its left edge.
void DrawItemText(HDC dc, const char* text, RECT r, COLORREF color) {
  SetTextColor(dc, color);
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOCLIP);
}

}  // namespace

MenuLayout LayOutMenu(const std::vector<MenuItem>& items) {
  const Measures m = Measure(items);
  const int edge = kFrame + kMargin;
  const int width =
      kTextLeft + m.text + (m.shortcut ? kShortcutGap + m.shortcut + kShortcutRight : kTextRight);
  MenuLayout layout;
  layout.shortcutLeft = kTextLeft + m.text + kShortcutGap;
  int top = edge;
  for (int height : m.heights) {
    layout.items.push_back(RECT{edge, top, edge + width, top + height});
    top += height;
  }
  layout.size = SIZE{width + 2 * edge, top + edge};
  return layout;
}

void PaintMenuFrame(HDC dc, SIZE size) {
  RECT r{0, 0, size.cx, size.cy};
  FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
  FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
}

void PaintMenuItem(HDC dc, const MenuItem& item, const RECT& r, int shortcutLeft, bool selected) {
  if (!item.text) {
    RECT line{r.left + 1, r.top + kSeparatorLine, r.right - 1, r.top + kSeparatorLine + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
    return;
  }
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  const int ink = item.greyed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  if (item.symbol) {
    DrawSymbol(*ToDC(dc), *item.symbol, kSymbolHeight, r.left + kSymbolCell.x,
               r.top + kSymbolCell.y, PixelFromColor(GetSysColor(ink)));
  }
  HGDIOBJ old = SelectObject(dc, ItemFont(item));
  SetBkMode(dc, TRANSPARENT);
  for (const auto [text, left] :
       {std::pair{item.text, kTextLeft}, std::pair{item.shortcut, shortcutLeft}}) {
    RECT column{r.left + left, r.top, r.right, r.bottom};
    // Greyed text is etched: grey over a light copy one pixel down and right,
    // which the selection's colour replaces.
    if (item.greyed && !selected) {
      RECT light = column;
      OffsetRect(&light, 1, 1);
      DrawItemText(dc, text, light, kGreyedTextLight);
    }
    DrawItemText(dc, text, column, item.greyed ? kGreyedText : GetSysColor(ink));
  }
  SelectObject(dc, old);
}

}  // namespace lw
