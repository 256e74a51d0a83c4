// Text in the default GUI font: metrics, extents and glyphs as probed on
// the platform, GBK decoding, and DrawTextA's line layout.
#include <gtest/gtest.h>

#include <string>

#include "canvas.h"
#include "gdi/objects.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// "立即优化"
constexpr char kButtonText[] = "\xC1\xA2\xBC\xB4\xD3\xC5\xBB\xAF";
// "BY：kvr用户"
constexpr char kByLine[] = "BY\xA3\xBAkvr\xD3\xC3\xBB\xA7";
// "网络资源，使用后果概不负责"
constexpr char kNoticeLine[] =
    "\xCD\xF8\xC2\xE7\xD7\xCA\xD4\xB4\xA3\xAC\xCA\xB9\xD3\xC3\xBA\xF3\xB9\xFB\xB8\xC5\xB2\xBB\xB8"
    "\xBA\xD4\xF0";

// Every test gets a fresh 200 × 80 canvas with the stock GUI font selected; the pixel checks below
// expect the canvas to start white.
class GuiFontText : public ::testing::Test {
 protected:
  GuiFontText() : canvas_(200, 80) {
    SelectObject(canvas_.dc(), GetStockObject(DEFAULT_GUI_FONT));
    // TRANSPARENT keeps the text from filling its cell, so only glyph ink reaches the canvas and
    // InkBounds and Mask see nothing else.
    SetBkMode(canvas_.dc(), TRANSPARENT);
  }
  HDC dc() { return canvas_.dc(); }
  Canvas canvas_;
};

// The height of 16 is the ascent of 12 plus the descent of 4; the external leading of 1 is not
// added when DrawTextA steps lines, which move by 16 below.
TEST_F(GuiFontText, MetricsMatchThePlatform) {
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(dc(), &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent, 12);
  EXPECT_EQ(tm.tmDescent, 4);
  EXPECT_EQ(tm.tmExternalLeading, 1);
  EXPECT_EQ(tm.tmAveCharWidth, 5);
}

// Each CJK character is 12 wide: the button text is four of them, 4 × 12 = 48, and the notice line
// thirteen, 13 × 12 = 156; in kByLine the fullwidth colon and the last two characters take 36 of
// its 65.
TEST_F(GuiFontText, ExtentsMatchThePlatform) {
  const struct {
    const char* text;
    LONG width;
  } cases[] = {{"A", 7},   {"W", 10},         {"i", 3},      {" ", 4},          {"&", 8},
               {"BY", 14}, {kButtonText, 48}, {kByLine, 65}, {kNoticeLine, 156}};
  for (const auto& c : cases) {
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc(), c.text, static_cast<int>(strlen(c.text)), &size));
    EXPECT_EQ(size.cx, c.width) << c.text;
    EXPECT_EQ(size.cy, 16) << c.text;
  }
}

// The glyphs come from the face's bitmap strike, unsmoothed, exactly as
// the platform draws them.
TEST_F(GuiFontText, ButtonCaptionGlyphsMatchThePlatform) {
  // The 8 bytes are the four two-byte characters, so the expected mask covers their 48 columns and
  // the first 14 rows of the cell.
  TextOutA(dc(), 0, 0, kButtonText, 8);
  EXPECT_EQ(canvas_.Mask(kBlack, 48, 14),
            "................................................\n"
            "................................................\n"
            ".....#.......#####.####....#..#..#.....#..#.....\n"
            "......#......#...#.#..#....#..#...#....#..#.....\n"
            ".##########..#####.#..#...#...#.......#...#..#..\n"
            ".............#...#.#..#...#########...#...#.#...\n"
            "...#....#....#####.#..#..##...#......##...##....\n"
            "...#....#....#...#.#..#.#.#...##....#.#...#.....\n"
            "....#..#.....#.#...#..#...#...##......#..##.....\n"
            "....#..#.....#..#..##.#...#..#.#......#.#.#.....\n"
            "....#.#......#.#.#.#.#....#..#.#..#...#...#...#.\n"
            "......#......##..#.#......#.#..#..#...#...#...#.\n"
            "###########........#......##....###...#....####.\n"
            "................................................\n");
  // Scans the whole 48 × 16 cell: any pixel that is not pure black or pure white would be a
  // smoothed edge.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 48; ++x) {
      const COLORREF c = canvas_.At(x, y);
      ASSERT_TRUE(c == kBlack || c == RGB(255, 255, 255)) << "no grey edges at " << x << "," << y;
    }
  }
}

TEST_F(GuiFontText, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  // OPAQUE fills the text's whole cell, 14 wide for "BY" and 16 high, with the background colour
  // before the glyphs are drawn in the text colour.
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), RGB(0, 0, 255));
  SetTextColor(dc(), RGB(255, 0, 0));
  TextOutA(dc(), 3, 2, "BY", 2);
  EXPECT_EQ(canvas_.At(3, 2), RGB(0, 0, 255));
  // The cell starts at (3, 2), so its far corner is at 3 + 14 - 1 = 16 and 2 + 16 - 1 = 17.
  EXPECT_EQ(canvas_.At(16, 17), RGB(0, 0, 255)) << "the cell is 14 x 16";
  // One pixel past the cell to the right and below, the canvas keeps its white.
  EXPECT_EQ(canvas_.At(17, 2), RGB(255, 255, 255));
  EXPECT_EQ(canvas_.At(3, 18), RGB(255, 255, 255));
  // The baseline is at 2 + 12 = 14, so the top of B is at 14 - 8 = 6.
  EXPECT_EQ(canvas_.At(4, 6), RGB(255, 0, 0)) << "the top-left of B, 8 rows above the baseline";
}

// A lead byte takes the byte after it even when the two are no character:
// one question mark, as the platform converts them.
TEST_F(GuiFontText, InvalidGbkBytesDrawAsQuestionMarks) {
  SIZE question{}, invalid{};
  GetTextExtentPoint32A(dc(), "a?z", 3, &question);
  // 0x81 is a lead byte and 0x30 cannot follow it, yet both bytes are taken together as one
  // question mark, so "a\x81\x30z" measures like "a?z".
  GetTextExtentPoint32A(dc(), "a\x81\x30z", 4, &invalid);
  EXPECT_EQ(invalid.cx, question.cx);
  SIZE lonelyLead{};
  GetTextExtentPoint32A(dc(), "a\xC1", 2, &lonelyLead);
  GetTextExtentPoint32A(dc(), "a?", 2, &question);
  EXPECT_EQ(lonelyLead.cx, question.cx) << "a lead byte cut off at the end";
  // Neither an invalid pair nor a lead byte at the very end may make the drawing fail.
  EXPECT_TRUE(TextOutA(dc(), 0, 0, "\x81\x20\xFE", 3));
}

// The caption font has no bold face of its own: the platform widens the
// outline by half a pixel and smooths it in 17 levels. White on black shows
// the platform's ramp for each level; this is 澜 as the platform draws it.
TEST_F(GuiFontText, CaptionFontIsTheOutlineWidenedAndSmoothedLikeThePlatform) {
  Canvas bold(16, 16);
  // BLACKNESS sets every pixel to 0, so with white text each pixel's grey value is the smoothing
  // level itself.
  PatBlt(bold.dc(), 0, 0, 16, 16, BLACKNESS);
  SelectObject(bold.dc(), lw::BoldGuiFont());
  SetBkMode(bold.dc(), TRANSPARENT);
  SetTextColor(bold.dc(), RGB(255, 255, 255));
  TextOutA(bold.dc(), 0, 0, "\xC0\xBD", 2);
  // Thirteen rows of twelve columns, compared one row below the top of the canvas.
  const int expected[13][12] = {
      {0, 0, 0, 0, 124, 140, 0, 0, 0, 0, 0, 0},
      {104, 240, 0, 0, 208, 248, 178, 225, 225, 225, 225, 189},
      {0, 233, 217, 104, 208, 225, 167, 255, 178, 140, 217, 217},
      {124, 124, 167, 140, 255, 208, 208, 255, 217, 208, 255, 217},
      {225, 217, 0, 124, 255, 233, 233, 255, 240, 233, 255, 217},
      {104, 255, 225, 124, 255, 255, 255, 255, 255, 255, 240, 217},
      {0, 140, 225, 124, 255, 255, 255, 255, 255, 255, 233, 217},
      {0, 167, 199, 124, 255, 255, 255, 255, 255, 255, 233, 217},
      {0, 208, 154, 124, 255, 0, 240, 255, 248, 140, 199, 217},
      {0, 248, 104, 124, 255, 208, 255, 255, 233, 248, 217, 217},
      {124, 255, 0, 124, 255, 248, 154, 255, 124, 154, 199, 217},
      {199, 233, 0, 140, 255, 104, 0, 255, 154, 248, 255, 189},
      {0, 140, 0, 104, 178, 0, 0, 178, 0, 167, 154, 0},
  };
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 12; ++x) {
      const int v = expected[y][x];
      EXPECT_EQ(bold.At(x, y + 1), RGB(v, v, v)) << x << "," << y + 1;
    }
  }
  SIZE size{};
  GetTextExtentPoint32A(bold.dc(), "\xC0\xBD", 2, &size);
  EXPECT_EQ(size.cx, 13) << "a pixel wider than the regular 12";
}

// Each bold character moves the pen a pixel more than its regular advance,
// Latin letters too (a menu's default item and its shortcut are measured so).
TEST_F(GuiFontText, BoldExtentsAreARegularOneAndAPixelPerCharacter) {
  // "A" is its regular 7 plus 1; twenty of them make 20 × 8 = 160; "Alt+F4" gains 6 pixels over
  // its regular width, one per character.
  SelectObject(dc(), lw::BoldGuiFont());
  const struct {
    const char* text;
    LONG width;
  } cases[] = {
      {"A", 8}, {"Alt+F4", 40}, {"AAAAAAAAAAAAAAAAAAAA", 160}, {"\xB9\xD8\xB1\xD5(C)", 44}};
  for (const auto& c : cases) {
    SIZE size{};
    GetTextExtentPoint32A(dc(), c.text, static_cast<int>(strlen(c.text)), &size);
    EXPECT_EQ(size.cx, c.width) << c.text;
  }
}

// A length of -1 makes DrawTextA take the text up to its terminating zero.
int DrawText(HDC dc, const char* text, RECT* rect, UINT format) {
  return DrawTextA(dc, text, -1, rect, format);
}

// "BY：kvr用户", two empty lines, "网络资源，使用后果概不负责", and a final CR LF.
constexpr char kAboutText[] =
    "BY\xA3\xBAkvr\xD3\xC3\xBB\xA7\r\n\r\n\r\n\xCD\xF8\xC2\xE7\xD7\xCA\xD4\xB4\xA3\xAC\xCA\xB9\xD3"
    "\xC3\xBA\xF3\xB9\xFB\xB8\xC5\xB2\xBB\xB8\xBA\xD4\xF0\r\n";

TEST_F(GuiFontText, CalcRectSizesAsThePlatform) {
  // result is DrawTextA's return, the height of the text: "ab\r\ncd\nef" is three lines of 16, so
  // 48, and its widest line "ab" gives right 12; empty text still returns 16 but hands back an
  // empty rectangle, and "a&&bc" is 8 wider than "a&bc", the width of "&".
  const struct {
    const char* name;
    const char* text;
    UINT format;
    LONG width, height;  // the rectangle handed in
    int result;
    LONG right, bottom;  // the rectangle handed back
  } cases[] = {
      {"CR LF and lone LF", "ab\r\ncd\nef", 0, 100, 100, 48, 12, 48},
      {"a final line break adds nothing", "ab\r\n", 0, 100, 100, 16, 12, 16},
      {"empty text", "", 0, 100, 100, 16, 0, 0},
      {"CJK breaks between characters", kNoticeLine, DT_WORDBREAK, 50, 100, 64, 48, 64},
      {"words wrap at spaces", "hello world foo", DT_WORDBREAK, 40, 100, 48, 31, 48},
      {"a long word stays whole", "abcdefghijklmnop", DT_WORDBREAK, 30, 100, 16, 89, 16},
      {"vertical centring counts its offset", kButtonText, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
       160, 48, 32, 48, 32},
      {"a prefix takes no room", "a&bc", 0, 100, 100, 16, 18, 16},
      {"a doubled prefix shows one &", "a&&bc", 0, 100, 100, 16, 26, 16},
      {"no prefix", "a&bc", DT_NOPREFIX, 100, 100, 16, 26, 16},
      {"tabs expand to eight average widths", "a\tb", DT_EXPANDTABS, 200, 100, 16, 46, 16},
      {"the about text ignores DT_VCENTER", kAboutText,
       DT_LEFT | DT_NOCLIP | DT_WORDBREAK | DT_VCENTER, 224, 144, 64, 156, 64},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh rectangle, because DT_CALCRECT writes the measured size back
    // into it.
    RECT r{0, 0, c.width, c.height};
    EXPECT_EQ(DrawText(dc(), c.text, &r, c.format | DT_CALCRECT), c.result) << c.name;
    EXPECT_EQ(r.right, c.right) << c.name;
    EXPECT_EQ(r.bottom, c.bottom) << c.name;
  }
  EXPECT_EQ(canvas_.InkBounds().right, 0) << "DT_CALCRECT draws nothing";
}

TEST_F(GuiFontText, LinesStepByTheFontHeight) {
  RECT r{0, 0, 100, 60};
  // CR LF and a lone LF each end a line, so three lines of 16 return 48.
  EXPECT_EQ(DrawText(dc(), "ab\r\ncd\nef", &r, DT_LEFT), 48);
  const RECT ink = canvas_.InkBounds();
  EXPECT_EQ(ink.top, 4) << "the b of the first line, 8 rows above the baseline at 12";
  EXPECT_EQ(ink.bottom, 44) << "the f of the third line ends on its baseline at 44";
  EXPECT_EQ(canvas_.Mask(kBlack, 12, 8, 0, 20),
            ".........#..\n"
            ".........#..\n"
            ".###..####..\n"
            "#....#...#..\n"
            "#....#...#..\n"
            "#....#...#..\n"
            "#....#...#..\n"
            ".###..####..\n")
      << "the second line, as the platform draws it: c measures 6 but moves the pen by 5";
}

TEST_F(GuiFontText, CenteredSingleLineSitsInTheMiddle) {
  RECT r{0, 0, 60, 30};
  // The return is the centring offset 7 plus the line's 16.
  EXPECT_EQ(DrawText(dc(), "\xC1\xA2\xBC\xB4", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 23);
  // "立即" is 24 wide: it starts at (60 - 24) / 2 = 18, its cell at (30 - 16) / 2 = 7.
  const RECT ink = canvas_.InkBounds();
  EXPECT_EQ(ink.left, 18);
  EXPECT_EQ(ink.top, 9);
  // 即 leaves its last column empty, so the ink ends at 18 + 23 = 41; the top is two blank rows
  // into the cell, 7 + 2 = 9, and the bottom 7 + 13 = 20.
  EXPECT_EQ(ink.right, 41);
  EXPECT_EQ(ink.bottom, 20);
}

TEST_F(GuiFontText, RightAlignmentEndsAtTheRightEdge) {
  RECT r{0, 0, 100, 20};
  // The 48-wide caption ends at x 100, so it starts at 52.
  DrawText(dc(), kButtonText, &r, DT_RIGHT | DT_SINGLELINE);
  EXPECT_EQ(canvas_.InkBounds().right, 99) << "化 leaves its last column empty";
  EXPECT_GE(canvas_.InkBounds().left, 100 - 48);
}

TEST_F(GuiFontText, LongCjkLineWrapsBetweenCharactersKeepingPunctuationOffLineStarts) {
  RECT r{0, 0, 50, 60};
  // "网络资源，使用后果": the comma may not start a line, so 源 moves down with it.
  DrawText(dc(), "\xCD\xF8\xC2\xE7\xD7\xCA\xD4\xB4\xA3\xAC\xCA\xB9\xD3\xC3\xBA\xF3\xB9\xFB", &r,
           DT_WORDBREAK);
  // Returns one past the rightmost black column of the 16-row line starting at top; at 12 per
  // character, 36 means at most three characters and 24 at most two.
  auto inkRight = [&](int top) {
    int right = 0;
    for (int y = top; y < top + 16; ++y) {
      for (int x = 0; x < 60; ++x) {
        if (canvas_.At(x, y) == kBlack) right = std::max(right, x + 1);
      }
    }
    return right;
  };
  EXPECT_LE(inkRight(0), 36) << "three characters on the first line";
  EXPECT_GT(inkRight(16), 36) << "four on the second";
  EXPECT_LE(inkRight(32), 24) << "two on the third";
  EXPECT_GT(inkRight(32), 12);
}

TEST_F(GuiFontText, PrefixUnderlinesTheNextCharacter) {
  RECT r{0, 0, 60, 20};
  // The single & underlines b, one row below the baseline at 12, while && draws a plain & with no
  // underline, so only one short run shows.
  DrawText(dc(), "a&bc&&d", &r, DT_LEFT);
  EXPECT_EQ(canvas_.Mask(kBlack, 40, 3, 0, 12),
            "........................................\n"
            "......#####.............................\n"
            "........................................\n");
}

TEST_F(GuiFontText, TextIsClippedToItsRectangleUnlessNoClip) {
  RECT clipped{2, 2, 12, 10};
  // The baseline is at 2 + 12 = 14, so the top of W is at 14 - 8 = 6; the clip stops the rows at
  // 10 and the columns at 12, and the first W's own empty last column ends its ink at 11.
  DrawText(dc(), "WWWW", &clipped, DT_LEFT);
  RECT ink = canvas_.InkBounds();
  EXPECT_EQ(ink.top, 6);
  EXPECT_EQ(ink.bottom, 10);
  EXPECT_EQ(ink.right, 11) << "W leaves its last column empty";

  // A second canvas, so the ink of the clipped drawing is not counted.
  Canvas free(60, 30);
  SelectObject(free.dc(), GetStockObject(DEFAULT_GUI_FONT));
  RECT unclipped{2, 2, 12, 10};
  // Unclipped, the W reach their baseline at 14, and four of them, 4 × 10 = 40 wide from x 2, run
  // far past the rectangle's right edge of 12.
  DrawText(free.dc(), "WWWW", &unclipped, DT_LEFT | DT_NOCLIP);
  ink = free.InkBounds();
  EXPECT_EQ(ink.bottom, 14);
  EXPECT_GE(ink.right, 40);
}

}  // namespace
