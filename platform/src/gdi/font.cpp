// Fonts: one face (gdi/face_file.h). Its family is named once, in
// platform/CMakeLists.txt; scripts/deps.sh installs it and the fidelity
// suite gives the platform's prefix the same face.
//
// The face's embedded 12-pixel strikes are whole (hinted outlines lose
// strokes of some characters at that size), and its gasp table asks for no
// smoothing below 17 pixels, so the platform draws those same bitmaps.
// Regular glyphs are taken from the strikes (hinted outlines at sizes
// without one). As on the platform, text is measured by the hinted
// outline's advance but drawn with the strike's, which differ for some
// Latin letters (Y is 7 wide to measure and moves the pen by 8). A bold font
// is drawn the way the platform draws a weight the face does not have: the
// outline, unhinted, widened by a 24th of the pixel size on every side and
// anti-aliased in 17 levels; the pen then moves by the regular (measured)
// advance and one pixel more.
#include "gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "gdi/coverage.h"
#include "gdi/face_file.h"

namespace lw {
namespace {

// One pixel size and weight of the face, with its glyph cache. All sizes
// share the face, so its tables are loaded once.
class SizedFace {
 public:
  SizedFace(FT_Face face, int pixelHeight, bool bold) : pixelHeight_(pixelHeight), bold_(bold) {
    if (face && FT_New_Size(face, &size_) == 0) {
      face_ = face;
      FT_Activate_Size(size_);
      FT_Set_Pixel_Sizes(face_, 0, pixelHeight);
    }
    metrics_ = ComputeMetrics();
  }
  ~SizedFace() {
    if (size_) FT_Done_Size(size_);
  }
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }

  const Glyph& GlyphFor(char32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    return glyphs_.emplace(codePoint, Render(codePoint)).first->second;
  }

 private:
  static int Round26(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

  FontMetrics ComputeMetrics() const {
    FontMetrics m;
    if (!face_) {
      m.ascent = pixelHeight_;
      m.descent = pixelHeight_ / 3;
      m.height = m.ascent + m.descent;
      m.aveCharWidth = m.maxCharWidth = pixelHeight_ / 2;
      return m;
    }
    const FT_Size_Metrics& size = size_->metrics;
    m.ascent = Round26(size.ascender);
    m.descent = Round26(-size.descender);
    m.height = m.ascent + m.descent;
    m.internalLeading = m.height - pixelHeight_;
    m.maxCharWidth = Round26(size.max_advance);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const int units = face_->units_per_EM;
    if (os2 && units > 0) {
      m.externalLeading = os2->sTypoLineGap * pixelHeight_ / units;
      m.aveCharWidth = os2->xAvgCharWidth * pixelHeight_ / units;
    } else {
      m.aveCharWidth = pixelHeight_ / 2;
    }
    return m;
  }

  // No pixels, and the average width: what a character the face cannot
  // render gets.
  Glyph Blank() const {
    Glyph glyph;
    glyph.advance = glyph.drawAdvance = metrics_.aveCharWidth;
    return glyph;
  }

  // Text is measured by the hinted outline's advance, whatever a strike says.
  bool LoadMeasuredAdvance(char32_t codePoint, int* advance) const {
    if (FT_Load_Char(face_, codePoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return false;
    *advance = Round26(face_->glyph->advance.x);
    return true;
  }

  Glyph Render(char32_t codePoint) const {
    int advance = 0;
    if (!face_ || FT_Activate_Size(size_) != 0 || !LoadMeasuredAdvance(codePoint, &advance))
      return Blank();
    return bold_ ? RenderBold(codePoint, advance + 1) : RenderRegular(codePoint, advance);
  }

  Glyph RenderRegular(char32_t codePoint, int advance) const {
    Glyph glyph = Blank();
    if (FT_Load_Char(face_, codePoint, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return glyph;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
      return glyph;
    }
    glyph.advance = advance;
    glyph.drawAdvance = Round26(slot->advance.x);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    glyph.mask.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
      const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
      for (int x = 0; x < glyph.width; ++x) {
        glyph.mask[static_cast<size_t>(y) * glyph.width + x] =
            IsSet(slot->bitmap, row, x) ? kFullCoverage : 0;
      }
    }
    return glyph;
  }

  Glyph RenderBold(char32_t codePoint, int advance) const {
    Glyph glyph = Blank();
    if (FT_Load_Char(face_, codePoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      return glyph;
    }
    FT_Outline* outline = &face_->glyph->outline;
    const FT_Pos widening = pixelHeight_ * 64 / 24;
    FT_Outline_Embolden(outline, widening);
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    const int left = static_cast<int>(box.xMin >> 6),
              right = static_cast<int>((box.xMax + 63) >> 6);
    const int bottom = static_cast<int>(box.yMin >> 6),
              top = static_cast<int>((box.yMax + 63) >> 6);
    glyph.advance = glyph.drawAdvance = advance;
    glyph.left = left;
    glyph.top = top;
    glyph.width = right - left;
    glyph.height = top - bottom;
    std::vector<unsigned char> grey(static_cast<size_t>(glyph.width) * glyph.height);
    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(glyph.width);
    bitmap.rows = static_cast<unsigned>(glyph.height);
    bitmap.pitch = glyph.width;
    bitmap.buffer = grey.data();
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    bitmap.num_grays = 256;
    FT_Outline_Translate(outline, -left * 64, -bottom * 64);
    if (grey.empty() || FT_Outline_Get_Bitmap(face_->glyph->library, outline, &bitmap) != 0) {
      glyph.width = glyph.height = 0;
      return glyph;
    }
    glyph.mask.resize(grey.size());
    for (size_t i = 0; i < grey.size(); ++i)
      glyph.mask[i] = static_cast<uint8_t>(CoverageOfGrey(grey[i]));
    return glyph;
  }

  static uint8_t IsSet(const FT_Bitmap& bitmap, const unsigned char* row, int x) {
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
    return row[x] >= 128 ? 1 : 0;
  }

  int pixelHeight_;
  bool bold_;
  FT_Face face_ = nullptr;
  FT_Size size_ = nullptr;
  FontMetrics metrics_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// Opens the face once; sizes on demand.
class FontCache {
 public:
  FontCache() {
    if (FT_Library library = FreeTypeLibrary())
      face_ = OpenFace(library, &stream_, BuiltFaceFile());
  }
  ~FontCache() {
    faces_.clear();
    if (face_) FT_Done_Face(face_);
  }
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  const char* Family() const {
    if (!face_) return nullptr;
    return face_->family_name ? face_->family_name : "";
  }

  SizedFace& FaceFor(const Font& font) {
    auto key = std::make_pair(font.pixelHeight, font.bold);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
      found = faces_.emplace(key, std::make_unique<SizedFace>(face_, font.pixelHeight, font.bold))
                  .first;
    }
    return *found->second;
  }

 private:
  FaceStream stream_;
  FT_Face face_ = nullptr;
  std::map<std::pair<int, bool>, std::unique_ptr<SizedFace>> faces_;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

}  // namespace

const char* FamilyInUse() { return Cache().Family(); }

const FontMetrics& MetricsOf(const Font& font) { return Cache().FaceFor(font).Metrics(); }

const Glyph& GlyphOf(const Font& font, char32_t codePoint) {
  return Cache().FaceFor(font).GlyphFor(codePoint);
}

}  // namespace lw
