// The platform blends each colour channel on its own and not linearly, as
// measured with every text and background grey: ink at level k over a
// background of the same value leaves it; over a darker background it
// spans [ink * G[k] / 255, ink] as the background goes from 0 to the ink,
// and over a lighter one [ink, ink + (255 - ink) * G[16 - k] / 255] as it
// goes from the ink to 255, both as straight lines rounded down. G is the
// platform's ramp, roughly (k / 16) ^ (1 / 2.3) * 255. Level 1 leaves the
// background as it is.
#include "gdi/coverage.h"

#include <array>

namespace lw {
namespace {

constexpr std::array<int, kFullCoverage + 1> kRamp = {0,   77,  104, 124, 140, 154, 167, 178, 189,
                                                      199, 208, 217, 225, 233, 240, 248, 255};

int BlendChannel(int under, int ink, int level) {
  if (under < ink) {
    const int darkest = ink * kRamp[level] / 255;
    return ink - (ink - under) * (ink - darkest) / ink;
  }
  if (under > ink) {
    const int lightest = ink + (255 - ink) * kRamp[kFullCoverage - level] / 255;
    return ink + (lightest - ink) * (under - ink) / (255 - ink);
  }
  return ink;
}

}  // namespace

uint32_t BlendCoverage(uint32_t under, uint32_t ink, int level) {
  if (level <= 1) return under;
  if (level >= kFullCoverage) return ink;
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const int channel = BlendChannel((under >> shift) & 0xFF, (ink >> shift) & 0xFF, level);
    out |= static_cast<uint32_t>(channel) << shift;
  }
  return out;
}

void PutCoverage(DeviceContext& dc, int x, int y, uint32_t ink, int level) {
  if (uint32_t* pixel = DevicePixel(dc, x, y)) *pixel = BlendCoverage(*pixel, ink, level);
}

}  // namespace lw
