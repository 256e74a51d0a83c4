// The banner's decoder against hostile pictures: the seed corpus of the fuzz
// target (tests/fuzz/corpus, made by tests/fuzz/make_corpus.sh), pictures at
// the edges of the decoder's limits, and a replaced banner at start-up.
#include "ui/controls/jpeg_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "app_test.h"
#include "shell/app_state.h"
#include "test_data.h"

#if defined(__SANITIZE_ADDRESS__)
#define LANXIU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANXIU_ASAN 1
#endif
#endif

#ifdef LANXIU_ASAN
// A decoder that trusts a header would ask for gigabytes here and fill them:
// ASan refuses any request above 1 GB at once, with a report, instead of
// letting a failing test take the machine's memory.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024"; }
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace app_test {
namespace {

std::vector<unsigned char> ReadCorpusFile(const std::string& name) {
  std::ifstream file(TestDataFolder() + "/fuzz/corpus/" + name, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

ui::DecodedPicture Decode(const std::vector<unsigned char>& bytes) {
  return ui::DecodePicture(ui::PictureBytes{bytes.data(), bytes.size()});
}

struct CorpusCase {
  const char* file;
  int width, height;  // 0 x 0: refused
};

class CorpusTest : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusTest, DecodesOrRefuses) {
  const std::vector<unsigned char> bytes = ReadCorpusFile(GetParam().file);
  ASSERT_FALSE(bytes.empty()) << "missing " << GetParam().file;
  const ui::DecodedPicture picture = Decode(bytes);
  EXPECT_EQ(picture.width * !picture.empty(), GetParam().width);
  EXPECT_EQ(picture.height * !picture.empty(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorpusTest,
    ::testing::Values(
        CorpusCase{"baseline-420.jpg", 40, 24}, CorpusCase{"baseline-444.jpg", 40, 24},
        CorpusCase{"grey.jpg", 40, 24}, CorpusCase{"progressive.jpg", 40, 24},
        CorpusCase{"grey-progressive.jpg", 40, 24}, CorpusCase{"restart-every-mcu.jpg", 40, 24},
        CorpusCase{"arithmetic.jpg", 40, 24}, CorpusCase{"arithmetic-progressive.jpg", 40, 24},
        // libjpeg makes no RGB of CMYK: the box shows its background.
        CorpusCase{"cmyk.jpg", 0, 0},
        // Each scan is a pass over the whole picture: beyond the limit.
        CorpusCase{"many-scans.jpg", 0, 0}, CorpusCase{"zero-height.jpg", 0, 0},
        // Cut off before its first scan: there is no picture to complete.
        CorpusCase{"truncated.jpg", 0, 0},
        // Damage libjpeg makes good with a warning is shown as it decodes,
        // grey where the data ends, even when none is left for any pixel.
        CorpusCase{"newer-jfif.jpg", 40, 24}, CorpusCase{"stray-bytes.jpg", 40, 24},
        CorpusCase{"cut-in-scan.jpg", 40, 24}, CorpusCase{"headers-4096x4096.jpg", 4096, 4096},
        CorpusCase{"progressive-headers-4096x4096.jpg", 4096, 4096},
        CorpusCase{"progressive-without-last-scan.jpg", 40, 24},
        CorpusCase{"failed-headers-20000x20000.jpg", 0, 0},
        CorpusCase{"failed-headers-65500x65500.jpg", 0, 0},
        CorpusCase{"failed-wide-43690x32768.jpg", 0, 0}),
    [](const ::testing::TestParamInfo<CorpusCase>& info) {
      std::string name = info.param.file;
      name.resize(name.size() - 4);
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

TEST(JpegPictureTest, GreyComesOutAsBottomUpRowsOfEqualBlueGreenRed) {
  const ui::DecodedPicture picture = Decode(ReadCorpusFile("grey.jpg"));
  ASSERT_FALSE(picture.empty());
  const int stride = (picture.width * 3 + 3) & ~3;
  for (int y = 0; y < picture.height; ++y) {
    const unsigned char* row = &picture.rows[static_cast<size_t>(y) * stride];
    for (int x = 0; x < picture.width; ++x) {
      EXPECT_EQ(row[3 * x], row[3 * x + 1]);
      EXPECT_EQ(row[3 * x], row[3 * x + 2]);
    }
  }
}

// A warning leaves the picture as libjpeg decoded it: the same pixels as the
// file without the damage, or, for a file cut short, the same first block
// and grey where the data ran out.
TEST(JpegPictureTest, WarningsLeaveThePictureAsDecoded) {
  const ui::DecodedPicture whole = Decode(ReadCorpusFile("baseline-420.jpg"));
  ASSERT_FALSE(whole.empty());
  const size_t stride = (whole.width * 3 + 3) & ~3;
  const size_t size = stride * whole.height;
  for (const char* file : {"newer-jfif.jpg", "stray-bytes.jpg"}) {
    const ui::DecodedPicture warned = Decode(ReadCorpusFile(file));
    ASSERT_FALSE(warned.empty()) << file;
    EXPECT_TRUE(std::equal(&warned.rows[0], &warned.rows[size], &whole.rows[0])) << file;
  }
  const ui::DecodedPicture cut = Decode(ReadCorpusFile("cut-in-scan.jpg"));
  ASSERT_FALSE(cut.empty());
  const size_t top_row = size - stride;  // the rows are bottom-up
  EXPECT_TRUE(std::equal(&cut.rows[top_row], &cut.rows[top_row + 8 * 3], &whole.rows[top_row]));
  const size_t bottom_right = (cut.width - 1) * 3;
  EXPECT_EQ(cut.rows[bottom_right], cut.rows[bottom_right + 1]);
  EXPECT_EQ(cut.rows[bottom_right], cut.rows[bottom_right + 2]);
}

// A flat grey picture of the given size, encoded here: a few bytes per
// 8 x 8 block, so even the largest sizes stay small.
std::vector<unsigned char> EncodeFlatGrey(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> line(static_cast<size_t>(width), 0x80);
  JSAMPROW row = line.data();
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, &row, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(JpegPictureTest, LimitsHoldToThePixel) {
  struct Case {
    int width, height;
    bool decodes;
  };
  const Case cases[] = {
      {ui::kMaxPictureSide, 1, true},
      {ui::kMaxPictureSide + 1, 1, false},
      {1, ui::kMaxPictureSide + 1, false},
      {4096, 4096, true},
      {4096, 4097, false},
      {ui::kMaxPictureSide, 1025, false},
  };
  for (const Case& c : cases) {
    const ui::DecodedPicture picture = Decode(EncodeFlatGrey(c.width, c.height));
    EXPECT_EQ(!picture.empty(), c.decodes) << c.width << " x " << c.height;
    if (c.decodes) EXPECT_EQ(picture.rows[0], 0x80) << c.width << " x " << c.height;
  }
}

#ifdef LANXIU_ASAN
size_t largest_allocation = 0;
void NoteAllocation(const volatile void*, size_t size) {
  if (size > largest_allocation) largest_allocation = size;
}
void NoteFree(const volatile void*) {}
#endif

// Refused from the header, before libjpeg or the decoder allocates anything
// of the picture's size: nothing of the work that a stall would be is done.
TEST(JpegPictureTest, PictureBeyondTheLimitsIsRefusedBeforeAnyPixelIsAllocated) {
#ifndef LANXIU_ASAN
  GTEST_SKIP() << "needs the sanitizer's allocation hooks";
#else
  __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree);
  for (const char* file : {"failed-headers-20000x20000.jpg", "failed-headers-65500x65500.jpg",
                           "failed-wide-43690x32768.jpg"}) {
    const std::vector<unsigned char> bytes = ReadCorpusFile(file);
    largest_allocation = 0;
    EXPECT_TRUE(Decode(bytes).empty()) << file;
    EXPECT_LT(largest_allocation, size_t{1} << 20) << file;
  }
  __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
#endif
}

// ---- A replaced banner at start-up ----

class ReplacedBannerTest : public AppTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Starts the program with the file as its banner.
  void StartWithBanner() {
    bytes_ = ReadCorpusFile(GetParam());
    Start(lw::testing::Options(), [this](shell::AppState& state) {
      for (ui::UnitDefinition& unit : state.stored_definitions[0].units) {
        if (unit.kind == ui::UnitKind::kPicBox) {
          std::get<ui::PicBoxSettings>(unit.settings).picture =
              ui::PictureBytes{bytes_.data(), bytes_.size()};
        }
      }
    });
  }

 private:
  std::vector<unsigned char> bytes_;
};

TEST_P(ReplacedBannerTest, WindowStartsAndTheBoxShowsItsBackground) {
  StartWithBanner();
  ASSERT_NE(MainWindow(), nullptr);
  EXPECT_EQ(FocusedId(), kCheckBox1);
  const uint32_t face = GetSysColor(COLOR_BTNFACE);
  const uint32_t face_rgb = ((face & 0xFF) << 16) | (face & 0xFF00) | ((face >> 16) & 0xFF);
  for (const POINT& p : {POINT{0, 0}, POINT{250, 100}, POINT{499, 199}}) {
    EXPECT_EQ(ClientPixel(p.x, p.y), face_rgb) << p.x << ", " << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ReplacedBannerTest,
                         ::testing::Values("failed-headers-65500x65500.jpg",
                                           "failed-wide-43690x32768.jpg", "many-scans.jpg"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::to_string(info.index);
                         });

}  // namespace
}  // namespace app_test
