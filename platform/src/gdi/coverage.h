// Anti-aliased ink: how a pixel that a glyph covers in part takes the ink.
#pragma once

#include <cstdint>

#include "gdi/objects.h"

namespace lw {

// Coverage comes in 17 levels, from 0 (none) to 16 (the whole pixel).
constexpr int kFullCoverage = 16;

// The level of a FreeType grey value (0 to 255).
constexpr int CoverageOfGrey(unsigned char grey) { return grey * (kFullCoverage + 1) / 256; }

// The pixel that ink at `level` coverage leaves over `under`.
uint32_t BlendCoverage(uint32_t under, uint32_t ink, int level);

// Blends ink into one logical pixel if it lies inside the clip.
void PutCoverage(DeviceContext& dc, int x, int y, uint32_t ink, int level);

}  // namespace lw
