#include "gdi/symbols.h"

#include "gdi/coverage.h"
#include "gdi/face_file.h"
#include "lw/runtime_files.h"

namespace lw {
namespace {

// The symbol font, opened on first use; null when its file is missing.
class SymbolFont {
 public:
  SymbolFont() {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, runtime_files::kSymbolFontFile, 0, &face) != 0) return;
    if (FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0)
      face_ = face;
    else
      FT_Done_Face(face);
  }
  ~SymbolFont() {
    if (face_) FT_Done_Face(face_);
  }
  SymbolFont(const SymbolFont&) = delete;
  SymbolFont& operator=(const SymbolFont&) = delete;

  // The glyph rendered at `pixelHeight`, or null. Its slot stays valid until
  // the next call.
  FT_GlyphSlot Render(Symbol symbol, int pixelHeight) {
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, pixelHeight) != 0) return nullptr;
    // A symbol font maps its characters from U+F000 on.
    const FT_UInt index = FT_Get_Char_Index(face_, 0xF000 + static_cast<unsigned char>(symbol));
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
      return nullptr;
    }
    return face_->glyph;
  }

  int Ascent() const { return static_cast<int>((face_->size->metrics.ascender + 32) >> 6); }

 private:
  FT_Face face_ = nullptr;
};

SymbolFont& TheSymbolFont() {
  static SymbolFont font;
  return font;
}

}  // namespace

void DrawSymbol(DeviceContext& dc, Symbol symbol, int pixelHeight, int x, int y, uint32_t ink) {
  FT_GlyphSlot glyph = TheSymbolFont().Render(symbol, pixelHeight);
  if (!glyph) return;
  const FT_Bitmap& bitmap = glyph->bitmap;
  const int left = x + glyph->bitmap_left;
  const int top = y + TheSymbolFont().Ascent() - glyph->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* grey = bitmap.buffer + static_cast<int>(row) * bitmap.pitch;
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int level = CoverageOfGrey(grey[col]);
      if (level)
        PutCoverage(dc, left + static_cast<int>(col), top + static_cast<int>(row), ink, level);
    }
  }
}

}  // namespace lw
