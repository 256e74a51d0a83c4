// Frame metrics, hit-testing and the classic drawing of frame and caption.
#include "core/nonclient.h"

#include <algorithm>

#include "core/paint.h"
#include "core/system.h"
#include "gdi/symbols.h"

namespace lw {
namespace {

constexpr int kCloseWidth = 16;
constexpr int kCloseHeight = 14;
constexpr int kIconSize = 16;
// The close glyph: the symbol font at this height, its cell 2 pixels right
// of the button's left edge and 1 below its top (a 6 x 6 cross).
constexpr int kCloseGlyphHeight = 12;

uint32_t SysPixel(int index) { return PixelFromColor(GetSysColor(index)); }

void FillSys(HDC dc, RECT r, int index) { FillRect(dc, &r, GetSysColorBrush(index)); }

// The platform's caption gradient, as measured: the start colour over the
// first 16 pixels of the bar (the width of the small icon), then a straight
// ramp that reaches the end colour where the caption buttons begin, and the
// end colour behind them. A caption without buttons starts the ramp at its
// left end and ends it one button width short of its right end.
void DrawGradient(DeviceContext& dc, const RECT& bar, int rampLeft, int rampRight, uint32_t start,
                  uint32_t end) {
  const int span = std::max(1, rampRight - rampLeft);
  for (int x = bar.left; x < bar.right; ++x) {
    const int t = std::clamp(x - rampLeft, 0, span);
    uint32_t pixel = 0;
    for (int shift : {16, 8, 0}) {
      const int from = (start >> shift) & 0xFF, to = (end >> shift) & 0xFF;
      pixel |= static_cast<uint32_t>((from * (span - t) + to * t) / span) << shift;
    }
    FillDeviceRect(dc, RECT{x, bar.top, x + 1, bar.bottom}, pixel);
  }
}

// Pushed, its edges sink and its cross stays where it is
// (tests/probes/defproc_nonclient_mouse.cpp, close-out-and-back).
void DrawCloseButton(HDC dc, RECT r, bool pushed) {
  DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  DrawSymbol(*ToDC(dc), Symbol::kClose, kCloseGlyphHeight, r.left + 2, r.top + 1,
             SysPixel(COLOR_BTNTEXT));
}

// A dialog frame (WS_EX_DLGMODALFRAME) shows no icon, and the title then
// starts 2 pixels into the bar.
bool ShowsIcon(const Window* w) {
  return (w->style & WS_SYSMENU) && !(w->exStyle & WS_EX_DLGMODALFRAME);
}

void DrawCaption(Window* w, HDC dc) {
  const bool active = w->captionActive;
  const RECT cap = CaptionRect(w);
  const bool buttons = (w->style & WS_SYSMENU) != 0;
  const RECT close = CloseButtonRect(w);
  DrawGradient(*ToDC(dc), cap, buttons ? cap.left + kIconSize : cap.left,
               buttons ? close.left : cap.right - GetSystemMetrics(SM_CXSIZE),
               SysPixel(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
               SysPixel(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
  FillSys(dc, RECT{cap.left, cap.bottom, cap.right, cap.bottom + 1}, COLOR_BTNFACE);

  RECT text = cap;
  text.left += 2;
  if (ShowsIcon(w)) {
    HICON icon = w->smallIcon ? w->smallIcon : w->bigIcon ? w->bigIcon : w->cls->icon;
    const RECT ir = CaptionIconRect(w);
    if (icon) DrawIconEx(dc, ir.left, ir.top, icon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    text.left = ir.right + 2;
  }
  if (buttons) {
    DrawCloseButton(dc, close, w->closePushed);
    text.right = close.left - 2;
  }
  HGDIOBJ oldFont = SelectObject(dc, BoldGuiFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
  SelectObject(dc, oldFont);
}

void DrawBorder(Window* w, HDC dc, RECT r) {
  const DWORD s = w->style;
  if ((s & WS_DLGFRAME) || (s & WS_THICKFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    InflateRect(&r, -2, -2);
    const int ring = (s & WS_THICKFRAME) ? 2 : 1;
    for (int i = 0; i < ring; ++i) {
      FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      InflateRect(&r, -1, -1);
    }
  } else if (s & WS_BORDER) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  if (w->exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
}

}  // namespace

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int FrameWidth(DWORD style, DWORD exStyle) {
  int width = 0;
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    width = (style & WS_THICKFRAME) ? 4 : 3;
  else if (style & WS_THICKFRAME)
    width = 4;
  else if (style & WS_BORDER)
    width = 1;
  if (exStyle & WS_EX_CLIENTEDGE) width += 2;
  return width;
}

RECT DefaultClientRect(const Window* w, const RECT& windowRect) {
  RECT r = windowRect;
  const int f = FrameWidth(w->style, w->exStyle);
  InflateRect(&r, -f, -f);
  if (HasCaption(w->style)) r.top += GetSystemMetrics(SM_CYCAPTION);
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

void RecalcClient(Window* w) {
  RECT r = w->rect;
  Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
  w->client = r;
}

RECT CaptionRect(const Window* w) {
  const int f = FrameWidth(w->style, w->exStyle);
  const int width = w->rect.right - w->rect.left;
  return RECT{f, f, width - f, f + kCaptionBarHeight};
}

RECT CloseButtonRect(const Window* w) {
  const RECT cap = CaptionRect(w);
  const int top = cap.top + (kCaptionBarHeight - kCloseHeight) / 2;
  return RECT{cap.right - 2 - kCloseWidth, top, cap.right - 2, top + kCloseHeight};
}

RECT CaptionIconRect(const Window* w) {
  const RECT cap = CaptionRect(w);
  const int top = cap.top + (kCaptionBarHeight - kIconSize) / 2;
  return RECT{cap.left + 2, top, cap.left + 2 + kIconSize, top + kIconSize};
}

namespace {

// The caption's parts as the platform answers for them
// (tests/probes/input_mouse_buttons.cpp, click-caption-rows): the icon's
// and the close button's a square of the bar's height at each end, the
// icon's only where it is shown; the line under the bar, no part at all.
LRESULT CaptionHitTest(const Window* w, POINT p) {
  const RECT bar = CaptionRect(w);
  if (p.x < bar.left || p.x >= bar.right || p.y < bar.top) return HTBORDER;
  if (p.y >= bar.bottom) return HTNOWHERE;
  const int button = GetSystemMetrics(SM_CXSIZE);
  if ((w->style & WS_SYSMENU) && p.x >= bar.right - button) return HTCLOSE;
  if (ShowsIcon(w) && p.x < bar.left + button) return HTSYSMENU;
  return HTCAPTION;
}

}  // namespace

LRESULT DefaultHitTest(Window* w, POINT screen) {
  const RECT wr = WindowRectOnScreen(w);
  if (!PtInRect(&wr, screen)) return HTNOWHERE;
  const RECT cr = ClientRectOnScreen(w);
  if (PtInRect(&cr, screen)) return HTCLIENT;
  const POINT p{screen.x - wr.left, screen.y - wr.top};
  const int f = FrameWidth(w->style, w->exStyle);
  if (HasCaption(w->style) && p.y < f + GetSystemMetrics(SM_CYCAPTION)) return CaptionHitTest(w, p);
  return HTBORDER;
}

namespace {

bool FrameIsDrawable(const Window* w) {
  // A pending WM_NCPAINT will draw it all anyway.
  return IsReallyVisible(w) && !w->frameDirty && !EqualRect(&w->rect, &w->client);
}

}  // namespace

void RedrawCloseButton(Window* w) {
  HDC dc = FrameIsDrawable(w) ? GetWindowDC(w->handle) : nullptr;
  if (!dc) return;
  const RECT close = CloseButtonRect(w);
  ToDC(dc)->clip.Intersect(close);
  DrawCloseButton(dc, close, w->closePushed);
  ReleaseDC(w->handle, dc);
}

void DrawFrame(Window* w) {
  if (!FrameIsDrawable(w)) return;
  HDC dc = GetWindowDC(w->handle);
  if (!dc) return;
  // The frame never paints over the client area.
  const RECT client = ClientRectInRoot(w);
  ToDC(dc)->clip.Subtract(client);
  const RECT outer{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  DrawBorder(w, dc, outer);
  if (HasCaption(w->style)) DrawCaption(w, dc);
  ReleaseDC(w->handle, dc);
}

}  // namespace lw
