// Decodes each picture named on the command line with the program's own
// decoder, built for Windows with the exe's libjpeg, and prints one line per
// picture: "<name> <width>x<height> <FNV-1a of the RGB rows, top down>", or
// "<name> refused" when the decoder gave up. Never shipped; tests/jpeg runs it.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ui/controls/jpeg_picture.h"

namespace {

std::vector<unsigned char> ReadFile(const char* path) {
  std::vector<unsigned char> bytes;
  if (std::FILE* file = std::fopen(path, "rb")) {
    unsigned char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
      bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
  }
  return bytes;
}

// The decoded rows are bottom-up, blue-green-red and padded: hash them as the
// reference decoder writes them, top-down red-green-blue.
uint64_t HashOf(const ui::DecodedPicture& picture) {
  const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) & ~static_cast<size_t>(3);
  uint64_t hash = 14695981039346656037ull;
  for (int y = picture.height - 1; y >= 0; --y) {
    const unsigned char* row = &picture.rows[y * stride];
    for (int x = 0; x < picture.width; ++x)
      for (int channel : {2, 1, 0}) hash = (hash ^ row[3 * x + channel]) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::vector<unsigned char> bytes = ReadFile(argv[i]);
    const ui::DecodedPicture picture = ui::DecodePicture({bytes.data(), bytes.size()});
    if (picture.empty()) {
      std::printf("%s refused\n", argv[i]);
    } else {
      std::printf("%s %dx%d %016llx\n", argv[i], picture.width, picture.height,
                  static_cast<unsigned long long>(HashOf(picture)));
    }
  }
  return 0;
}
