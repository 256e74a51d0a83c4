// Decoding the picture of a picture box into pixels that a device bitmap can
// be made from.
#pragma once

#include <cstddef>
#include <memory>

#include "ui/unit.h"

namespace ui {

// The largest picture a picture box takes. The box draws its picture at its
// own size from its top-left corner, never scaled, so no more of it can ever
// show than the largest window the platform makes, which it keeps to about
// the screen: a side may be up to 16384 pixels, more than any screen or
// row of screens is wide. The pixels together are held to 4096 x 4096 (more
// than a 5K screen shows), 48 MB of rows: a 32-bit process has 2 GB of
// addresses, shared with its code, its heaps and the device bitmap that each
// paint makes from the rows, and must still find them in one piece.
constexpr int kMaxPictureSide = 16384;
constexpr size_t kMaxPicturePixels = size_t{4096} * 4096;

// 24-bit pixels as a bottom-up device-independent bitmap stores them: rows
// from the bottom, blue-green-red, each row padded to 4 bytes.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char[]> rows;

  bool empty() const { return rows == nullptr; }
};

// Recognises the format by its first bytes (FF D8: JPEG). Returns an empty
// picture when the bytes cannot be recognised or decoded (data that libjpeg
// cannot make good; what it makes good with a warning, such as a file cut
// short, decodes), when the picture is larger than the limits above, or when
// there is no memory for it. Pixels are allocated only once the
// headers have shown the picture to be within the limits.
DecodedPicture DecodePicture(const PictureBytes& picture);

}  // namespace ui
