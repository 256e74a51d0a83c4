// The platform's symbol font: the glyphs on the caption's close button and
// beside the system menu's items are characters of that font, which Debian
// ships in fonts-wine. Its file is looked up when the layer is built
// (platform/CMakeLists.txt); without it, no symbol is drawn.
#pragma once

#include <cstdint>

#include "gdi/objects.h"

namespace lw {

// The characters of the symbol font that the layer draws.
enum class Symbol : char {
  kClose = 'r',
  kMinimize = '0',
  kMaximize = '1',
  kRestore = '2',
};

// Draws a symbol `pixelHeight` pixels high with its cell's top-left corner at
// logical (x, y), anti-aliased as the platform draws it: the hinted outline
// in 17 coverage levels (gdi/coverage.h).
void DrawSymbol(DeviceContext& dc, Symbol symbol, int pixelHeight, int x, int y, uint32_t ink);

}  // namespace lw
