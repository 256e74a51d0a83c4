// The fuzz target of the picture decoder: any bytes at all, as a replaced
// banner could hold. The decoder must refuse or decode them without a
// sanitizer report, a leak or a stall, and what it decodes must be within
// its limits with every byte of its rows written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/controls/jpeg_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ui::DecodedPicture picture = ui::DecodePicture(ui::PictureBytes{data, size});
  if (picture.empty()) return 0;
  const size_t width = static_cast<size_t>(picture.width);
  const size_t height = static_cast<size_t>(picture.height);
  if (width < 1 || height < 1 || width > ui::kMaxPictureSide || height > ui::kMaxPictureSide ||
      width * height > ui::kMaxPicturePixels) {
    std::abort();
  }
  // Reading every byte lets the sanitizers see a row written short.
  const size_t stride = (width * 3 + 3) & ~size_t{3};
  unsigned sum = 0;
  for (size_t i = 0; i < stride * height; ++i) sum += picture.rows[i];
  volatile unsigned keep = sum;
  (void)keep;
  return 0;
}
