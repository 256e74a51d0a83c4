// Painting: which windows get WM_PAINT, what their DCs may touch, erasing,
// and repainting after a change of the system colours.
#include <gtest/gtest.h>

#include "platform/harness.h"

namespace {

using lw::testing::Session;

// Each window's paint colour is told apart on the screen by comparing a pixel with Pixel() of one
// of these, so where windows overlap the pixel shows which one painted last.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Converts the client point with ClientToScreen before reading the screen, so a child's (5, 5) is
// found wherever its parent's frame and caption put its client area.
uint32_t ClientPixel(Session& s, HWND w, int x, int y) {
  POINT p{x, y};
  ClientToScreen(w, &p);
  return ScreenPixel(s, p.x, p.y);
}

struct Family {
  HWND parent = nullptr;
  HWND child = nullptr;
};

// parentStyle is OR'd onto a captioned 300 x 200 parent at (0, 0) with child 1 at (10, 10), 50 x
// 50; the colours go into the paint map before ShowWindow, so the very first paint already uses
// them.
Family StartFamily(Session& s, DWORD parentStyle) {
  Family f;
  StartProgram(s, [&] {
    f.parent = MakeTopLevel("t", 0, 0, 300, 200, WS_CAPTION | WS_SYSMENU | parentStyle);
    f.child = MakeChild(f.parent, 1, 10, 10, 50, 50);
    TheJournal().paint[f.parent] = kRed;
    TheJournal().paint[f.child] = kBlue;
    ShowWindow(f.parent, SW_SHOW);
  });
  return f;
}

TEST(Paint, ParentsPaintBeforeChildrenAndClipChildrenKeepsThemOut) {
  // Each style gets a fresh Session and the same checks, so the clip flag is the only difference
  // between the two runs.
  for (DWORD style : {DWORD{0}, DWORD{WS_CLIPCHILDREN}}) {
    SCOPED_TRACE(style ? "WS_CLIPCHILDREN" : "no clipping");
    Session s;
    Family f = StartFamily(s, style);
    EXPECT_EQ(ClientPixel(s, f.parent, 5, 5), Pixel(kRed));
    EXPECT_EQ(ClientPixel(s, f.child, 5, 5), Pixel(kBlue));

    // Clearing the records first makes the WM_PAINT counts below cover only the repaint caused by
    // InvalidateRect, not the first show.
    TheJournal().records.clear();
    InvalidateRect(f.parent, nullptr, TRUE);
    s.Idle();
    EXPECT_EQ(ClientPixel(s, f.child, 5, 5), Pixel(kBlue));
    // Without WS_CLIPCHILDREN the parent painted over the child, which then
    // had to repaint too.
    EXPECT_EQ(TheJournal().Count(f.child, WM_PAINT), style ? 0 : 1);
    // Either way the parent itself paints exactly once.
    EXPECT_EQ(TheJournal().Count(f.parent, WM_PAINT), 1);
  }
}

// On the platform what nobody paints holds garbage; a test Session shows it
// as magenta. A parent without WS_CLIPCHILDREN paints under its children, so
// a child that paints nothing shows the parent's paint there (as a group box
// does on the platform) and garbage under a parent that leaves it out.
TEST(Paint, WhatNobodyPaintsShowsAsGarbage) {
  const uint32_t kMagenta = Pixel(RGB(255, 0, 255));
  for (DWORD style : {DWORD{0}, DWORD{WS_CLIPCHILDREN}}) {
    SCOPED_TRACE(style ? "WS_CLIPCHILDREN" : "no clipping");
    Session s;
    HWND parent = nullptr, child = nullptr;
    StartProgram(s, [&] {
      parent = MakeTopLevel("t", 0, 0, 300, 200, WS_CAPTION | WS_SYSMENU | style);
      child = MakeChild(parent, 1, 10, 10, 50, 50);
      TheJournal().paint[parent] = kRed;
      ShowWindow(parent, SW_SHOW);
    });
    EXPECT_EQ(ClientPixel(s, parent, 5, 5), Pixel(kRed));
    // With WS_CLIPCHILDREN the parent leaves the child's rectangle alone and the child has no
    // paint entry, so magenta shows; without it the parent's red lies under the child.
    EXPECT_EQ(ClientPixel(s, child, 5, 5), style ? kMagenta : Pixel(kRed));
  }
}

// The children overlap in the main window's client area at (50, 50)-(110, 110); the upper's client
// (5, 5) is main (55, 55), inside the overlap, while the lower's (5, 5) is main (15, 15), outside
// it.
TEST(Paint, ClipSiblingsKeepsALowerSiblingOffAnUpperOne) {
  Session s;
  HWND upper = nullptr, lower = nullptr;
  StartProgram(s, [&] {
    HWND main = MakeTopLevel("t", 0, 0, 300, 200, WS_CAPTION | WS_CLIPCHILDREN);
    lower = MakeChild(main, 1, 10, 10, 100, 100, WS_CLIPSIBLINGS);
    upper = MakeChild(main, 2, 50, 50, 100, 100, WS_CLIPSIBLINGS);
    TheJournal().paint[lower] = kRed;
    TheJournal().paint[upper] = kBlue;
    ShowWindow(main, SW_SHOW);
  });
  // Only the lower child is invalidated, so its repaint alone must stay out of the overlap.
  InvalidateRect(lower, nullptr, TRUE);
  s.Idle();
  EXPECT_EQ(ClientPixel(s, upper, 5, 5), Pixel(kBlue));  // inside the overlap
  EXPECT_EQ(ClientPixel(s, lower, 5, 5), Pixel(kRed));
}

TEST(Paint, OnlyTheInvalidPartIsPaintedAndReported) {
  HWND w = nullptr;
  RECT reported{};  // outlives the program: its hook writes here
  Session s;
  StartProgram(s, [&] {
    w = MakeTopLevel("t", 0, 0, 300, 200);
    TheJournal().paint[w] = kRed;
    ShowWindow(w, SW_SHOW);
  });
  // Switching the colour after the first show leaves the old paint red, so any green pixel marks
  // what this repaint covered.
  TheJournal().paint[w] = kGreen;
  TheJournal().hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_PAINT) GetUpdateRect(w, &reported, FALSE);
    return false;
  };
  // Left 10, top 10, right 20, bottom 30: (15, 15) lies inside it and (25, 15) just to its right,
  // outside.
  RECT part{10, 10, 20, 30};
  InvalidateRect(w, &part, FALSE);
  s.Idle();
  EXPECT_TRUE(EqualRect(&reported, &part));
  EXPECT_EQ(ClientPixel(s, w, 15, 15), Pixel(kGreen));
  EXPECT_EQ(ClientPixel(s, w, 25, 15), Pixel(kRed));
  // Once WM_PAINT has run, no part of the window is left invalid.
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
}

// The parent clips its child, so the child's area is only painted red if hiding the child
// invalidates that part of the parent.
TEST(Paint, HidingAChildRepaintsWhatWasUnderIt) {
  Session s;
  Family f = StartFamily(s, WS_CLIPCHILDREN);
  const uint32_t before = ClientPixel(s, f.child, 5, 5);
  TheJournal().hook = [f](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (hwnd == f.parent && msg == WM_LBUTTONDOWN) ShowWindow(f.child, SW_HIDE);
    return false;
  };
  // (200, 150) is well away from the child's (10, 10)-(60, 60), so the click reaches the parent,
  // while (15, 15) lies inside the child.
  POINT where{200, 150};
  ClientToScreen(f.parent, &where);
  POINT childSpot{15, 15};
  ClientToScreen(f.parent, &childSpot);
  s.Click(where.x, where.y);
  EXPECT_EQ(before, Pixel(kBlue));
  EXPECT_EQ(ScreenPixel(s, childSpot.x, childSpot.y), Pixel(kRed));
}

// Fills 300 x 200 from the origin, the parent's whole window size, so only the DC's clipping
// decides where green lands.
void FillGreen(HDC dc) {
  HBRUSH green = CreateSolidBrush(kGreen);
  RECT all{0, 0, 300, 200};
  FillRect(dc, &all, green);
  DeleteObject(green);
}

// One to one, as the banner is copied.
void CopyGreenBitmap(HDC dc) {
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 300, 200);
  // The old bitmap is selected back into the memory DC before the bitmap is deleted, so the bitmap
  // is never deleted while it is still selected.
  HGDIOBJ old = SelectObject(memory, bitmap);
  FillGreen(memory);
  BitBlt(dc, 0, 0, 300, 200, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

TEST(Paint, WindowDcsOutsidePaintHonourTheClipOfChildren) {
  for (void (*draw)(HDC) : {FillGreen, CopyGreenBitmap}) {
    SCOPED_TRACE(draw == FillGreen ? "filling" : "copying a bitmap");
    Session s;
    Family f = StartFamily(s, WS_CLIPCHILDREN);
    // A DC taken with GetDC outside WM_PAINT; the parent's WS_CLIPCHILDREN must still keep the
    // child's blue.
    HDC dc = GetDC(f.parent);
    draw(dc);
    ReleaseDC(f.parent, dc);
    EXPECT_EQ(ClientPixel(s, f.parent, 5, 5), Pixel(kGreen));
    EXPECT_EQ(ClientPixel(s, f.child, 5, 5), Pixel(kBlue));
  }
}

// Only WM_SYSCOLORCHANGE is recorded; everything else goes to DefWindowProcA, so erasing is left
// to the default handling with the class brush.
LRESULT CALLBACK ErasingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SYSCOLORCHANGE) TheJournal().records.push_back(Record{hwnd, msg, wp, lp});
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(Paint, TheClassBrushErasesAndFollowsTheSystemColours) {
  Session s;
  HWND w = nullptr;
  s.Start([&] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ErasingProc;
    wc.lpszClassName = "Erasing";
    // A system colour index plus one in place of a brush makes the class background follow the
    // current COLOR_BTNFACE rather than a fixed colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassA(&wc);
    w = CreateWindowExA(0, "Erasing", "t", WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                        nullptr, nullptr, nullptr);
    // The program's own loop, which ends when GetMessageA returns 0.
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
    return 0;
  });
  EXPECT_EQ(ClientPixel(s, w, 10, 10), Pixel(GetSysColor(COLOR_BTNFACE)));
  const INT index = COLOR_BTNFACE;
  const COLORREF teal = RGB(0, 128, 128);
  // Changing COLOR_BTNFACE to teal must send WM_SYSCOLORCHANGE at once; the repaint in the new
  // colour is checked after Idle.
  SetSysColors(1, &index, &teal);
  EXPECT_EQ(TheJournal().Count(w, WM_SYSCOLORCHANGE), 1);
  s.Idle();
  EXPECT_EQ(ClientPixel(s, w, 10, 10), Pixel(teal));
}

// A top-level window keeps its pixels where it is on the screen, widened
// to whole 32-pixel blocks from its corner; what went beyond is painted
// again as it comes back (tests/probes/position_off_screen.cpp). The child
// is at (13, 32)-(113, 92) in the window.
TEST(Paint, PartsMovedOffTheScreenArePaintedAgainWhenTheyComeBack) {
  // painted is the child's expected repainted area in its client coordinates. For "its lower part"
  // at y 728 on a 768-row screen, window rows 0-39 stay visible and widen to the block boundary at
  // 64, so the child, starting at window row 32, keeps its rows 0-31 and repaints rows 32-60.
  const struct {
    const char* name;
    int x, y;
    RECT painted;
  } cases[] = {
      {"within the block under the screen's edge", 0, 768 - 100, {}},
      {"its lower part", 0, 768 - 40, {0, 32, 100, 60}},
      {"all of it", 0, 768 - 20, {0, 0, 100, 60}},
      {"its left part", -60, 0, {0, 0, 19, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // TheJournal outlives each Session, so it is reset for every case.
    TheJournal() = Journal{};
    Session s;
    const Nested n = StartNested(s, {100, 60});
    RECT painted{};
    // The union of every update rectangle the child reports over all of its WM_PAINTs.
    TheJournal().hook = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
      RECT r;
      if (hwnd == n.child && msg == WM_PAINT && GetUpdateRect(hwnd, &r, FALSE))
        UnionRect(&painted, &painted, &r);
      return false;
    };
    SetWindowPos(n.main, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    s.Idle();
    EXPECT_TRUE(IsRectEmpty(&painted)) << "off the screen, nothing is painted";
    SetWindowPos(n.main, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    s.Idle();
    EXPECT_EQ(
        std::vector<LONG>({painted.left, painted.top, painted.right, painted.bottom}),
        std::vector<LONG>({c.painted.left, c.painted.top, c.painted.right, c.painted.bottom}));
    // The hook captures painted and n by reference; both end with this iteration.
    TheJournal().hook = nullptr;
  }
}

}  // namespace
