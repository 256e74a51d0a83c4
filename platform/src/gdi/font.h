// The layer's one typeface, rasterised with FreeType and cached.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/objects.h"

namespace lw {

// A rendered glyph: its coverage, one byte per pixel from 0 to
// kFullCoverage (gdi/coverage.h), placed relative to the pen position on
// the baseline.
struct Glyph {
  int left = 0;  // pixels right of the pen position
  int top = 0;   // pixels above the baseline
  int width = 0;
  int height = 0;
  int advance = 0;      // what measuring counts
  int drawAdvance = 0;  // how far drawing moves the pen: for a strike, the strike's
  std::vector<uint8_t> mask;
};

struct FontMetrics {
  int height = 0;  // ascent + descent: the line and cell height
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

// The family of the face text is drawn in (opened on first use): the layer's
// own, another when that is missing, or null when no font can be opened.
const char* FamilyInUse();

const FontMetrics& MetricsOf(const Font& font);
const Glyph& GlyphOf(const Font& font, char32_t codePoint);

}  // namespace lw
