// The eight controls as a person sees and uses them: check marks, clicks
// that do nothing, the banner, the about text, the colours, the whole look.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h uses size_t and FILE without including what declares them.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "app_test.h"
#include "gdi/png.h"
#include "resources/banner.h"
#include "test_data.h"

namespace app_test {
namespace {

constexpr int kPictureBoxPosition = 8;  // in the definition order

// Reorders a COLORREF, which keeps red in its low byte, into the screen's 0x00RRGGBB layout; for
// example RGB(0x20, 0x80, 0x40) becomes 0x208040.
uint32_t PixelOf(COLORREF colour) {
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}
uint32_t ButtonFacePixel() { return PixelOf(GetSysColor(COLOR_BTNFACE)); }

// Replaces the banner in the stored definition before the program reads it.
Preparation ShowPicture(const std::vector<unsigned char>& bytes) {
  // The lambda keeps only a reference to the bytes, so the vector must outlive the whole program
  // run; each test holds it in a local that lasts until the test ends. std::get throws if the unit
  // at kPictureBoxPosition holds other settings.
  return [&bytes](shell::AppState& state) {
    auto& settings = std::get<ui::PicBoxSettings>(
        state.stored_definitions[0].units[kPictureBoxPosition].settings);
    settings.picture = ui::PictureBytes{bytes.data(), bytes.size()};
  };
}

class ControlsTest : public AppTest {};

// Each pass checks that a first click sets only box i and a second clears it again, so every pass
// starts from four unchecked boxes.
TEST_F(ControlsTest, ClickTogglesOnlyThatCheckBox) {
  Start();
  for (int i = 0; i < 4; ++i) {
    std::vector<bool> expected(4, false);
    expected[i] = true;
    ClickControl(kCheckBoxes[i]);
    EXPECT_EQ(CheckStates(), expected) << "after the first click on box " << i + 1;
    ClickControl(kCheckBoxes[i]);
    EXPECT_EQ(CheckStates(), std::vector<bool>(4, false)) << "after the second click";
  }
  EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(ControlsTest, SpaceTogglesTheFocusedCheckBox) {
  Start();
  session().Key(VK_TAB);  // 选择框2
  session().Key(VK_SPACE);
  EXPECT_EQ(CheckStates(), (std::vector<bool>{false, true, false, false}));
  session().Key(VK_SPACE);
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
}

// The three points lie inside the banner, on the group box's caption 20 pixels in and 4 down, and
// at the label's centre. The focus staying on 选择框2 shows that none of the clicks took it.
TEST_F(ControlsTest, ClicksOnBannerAboutBoxAndLabelDoNothing) {
  Start();
  session().Key(VK_TAB);  // leave the focus somewhere to see that it stays
  const POINT banner = ScreenPointOf(250, 100);
  const RECT group = PlaceInMainWindow(kGroupBox1);
  const POINT frame_caption = ScreenPointOf(group.left + 20, group.top + 4);
  const POINT label = CentreOf(kLabel1);
  for (const POINT& point : {banner, frame_caption, label}) session().Click(point.x, point.y);

  EXPECT_EQ(FocusedId(), kCheckBox2);
  EXPECT_EQ(CheckStates(), std::vector<bool>(4, false));
  EXPECT_TRUE(OpenBoxes().empty());
  EXPECT_EQ(GetActiveWindow(), MainWindow());
}

// The banner's own pixels, decoded here independently of the program.
lw::Surface DecodeBanner() {
  // jpeg_std_error's default error handler ends the process on a fatal error, which the embedded
  // banner is expected never to raise.
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<unsigned char*>(kBannerJpeg), kBannerJpegSize);
  jpeg_read_header(&info, TRUE);
  // Asking for JCS_RGB gives three samples per pixel in red, green, blue order, which the loop
  // below packs into 0x00RRGGBB to match the screen.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  lw::Surface banner;
  banner.Resize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  std::vector<unsigned char> line(info.output_width * 3);
  // output_scanline is read before jpeg_read_scanlines advances it, so it names the row the next
  // line goes into.
  while (info.output_scanline < info.output_height) {
    uint32_t* row = banner.Row(static_cast<int>(info.output_scanline));
    unsigned char* samples = line.data();
    jpeg_read_scanlines(&info, &samples, 1);
    for (int x = 0; x < banner.width; ++x) {
      row[x] = (line[3 * x] << 16) | (line[3 * x + 1] << 8) | line[3 * x + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return banner;
}

TEST_F(ControlsTest, BannerIsDrawnUnscaledFromTheClientOrigin) {
  Start();
  const lw::Surface banner = DecodeBanner();
  ASSERT_EQ(banner.width, 500);
  ASSERT_EQ(banner.height, 200);

  const lw::Surface& screen = session().Screen();
  const POINT origin = ScreenPointOf(0, 0);
  int differing = 0;
  for (int y = 0; y < banner.height; ++y) {
    for (int x = 0; x < banner.width; ++x) {
      // An exact match of all 500 x 200 pixels at the client origin shows the banner is neither
      // scaled nor offset.
      if (screen.Row(origin.y + y)[origin.x + x] != banner.Row(y)[x]) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(ClientPixel(250, 200), ButtonFacePixel()) << "the banner is 200 high";
}

TEST_F(ControlsTest, LabelLinesStartAtItsTopEdge) {
  Start();
  RECT label{};
  GetWindowRect(Control(kLabel1), &label);
  const lw::Surface& screen = session().Screen();
  int first_text_row = -1;
  // Rows are scanned from the label's top down; the first pixel whose value is below 0x404040,
  // which needs a dark red byte, counts as text. A result below 4 pixels means the first line
  // starts at the top edge.
  for (int y = label.top; y < label.bottom && first_text_row < 0; ++y) {
    for (int x = label.left; x < label.right; ++x) {
      if ((screen.Row(y)[x] & 0xFFFFFF) < 0x404040) {
        first_text_row = y - label.top;
        break;
      }
    }
  }
  EXPECT_GE(first_text_row, 0) << "no text drawn";
  EXPECT_LT(first_text_row, 4) << "the first line is not at the top edge";
}

// ---- A banner that cannot be shown ----

struct DamagedBanner {
  const char* name;
  std::vector<unsigned char> (*damage)();
};

std::vector<unsigned char> Scrambled() {
  std::vector<unsigned char> bytes(kBannerJpeg, kBannerJpeg + kBannerJpegSize);
  // Every seventh byte from offset 20 on is overwritten with the low byte of i * 31 (offset 20
  // gets 620 & 0xFF = 108), so the first 20 bytes stay as they were.
  for (size_t i = 20; i < bytes.size(); i += 7) bytes[i] = static_cast<unsigned char>(i * 31);
  return bytes;
}
std::vector<unsigned char> NotAPicture() {
  // Eight bytes that begin with a GIF signature, so the data is not a JPEG at all.
  return std::vector<unsigned char>{'G', 'I', 'F', '8', '9', 'a', 0, 0};
}

class DamagedBannerTest : public AppTest, public ::testing::WithParamInterface<DamagedBanner> {};

TEST_P(DamagedBannerTest, LeavesTheBackgroundAndTheWindowLoads) {
  const std::vector<unsigned char> bytes = GetParam().damage();
  Start(lw::testing::Options(), ShowPicture(bytes));

  ASSERT_NE(MainWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(MainWindow()));
  EXPECT_TRUE(OpenBoxes().empty());
  const lw::Surface& screen = session().Screen();
  const POINT origin = ScreenPointOf(0, 0);
  int not_background = 0;
  // The whole 500 x 200 banner area must be plain button face: a picture that fails to decode
  // draws nothing over the background.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 500; ++x) {
      if (screen.Row(origin.y + y)[origin.x + x] != ButtonFacePixel()) ++not_background;
    }
  }
  EXPECT_EQ(not_background, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedBannerTest,
                         ::testing::Values(DamagedBanner{"Scrambled", Scrambled},
                                           DamagedBanner{"NotAJpeg", NotAPicture}),
                         [](const ::testing::TestParamInfo<DamagedBanner>& case_info) {
                           // The parameter's name becomes the test's suffix, as in
                           // LeavesTheBackgroundAndTheWindowLoads/Scrambled.
                           return case_info.param.name;
                         });

// A banner cut short is shown as libjpeg completes it: its top as it is, the
// rest grey.
TEST_F(ControlsTest, BannerCutShortShowsItsTopAndGreyBelow) {
  // Only the first half of the banner's bytes, so the data ends partway through.
  const std::vector<unsigned char> half(kBannerJpeg, kBannerJpeg + kBannerJpegSize / 2);
  Start(lw::testing::Options(), ShowPicture(half));
  ASSERT_NE(MainWindow(), nullptr);
  int banner_pixels = 0;
  // Counts neighbouring pixels that differ along client row 2; more than 100 changes means picture
  // detail rather than a flat fill.
  for (int x = 0; x < 500; ++x) banner_pixels += ClientPixel(x, 2) != ClientPixel(x + 1, 2);
  EXPECT_GT(banner_pixels, 100) << "the top row is the banner's";
  // The left edge, middle and right edge of the banner's last row must all be the mid grey
  // 0x808080.
  for (const POINT& p : {POINT{0, 199}, POINT{250, 199}, POINT{499, 199}}) {
    EXPECT_EQ(ClientPixel(p.x, p.y), 0x808080u) << p.x << ", " << p.y;
  }
}

// After a change of the system colours the label and the window follow at
// their next paint; the picture box, the group box and the check boxes keep
// the brushes they made when they were created.
TEST_F(ControlsTest, OnlyLabelAndWindowFollowANewButtonFace) {
  const std::vector<unsigned char> no_picture = NotAPicture();
  Start(lw::testing::Options(), ShowPicture(no_picture));  // so the box shows its background
  const uint32_t old_face = ButtonFacePixel();
  const INT element = COLOR_BTNFACE;
  const COLORREF new_face = RGB(0x20, 0x80, 0x40);
  // SetSysColors changes the colour for the whole session; Idle lets the windows repaint before
  // pixels are read.
  SetSysColors(1, &element, &new_face);
  session().Idle();
  const uint32_t new_pixel = PixelOf(new_face);

  EXPECT_EQ(ClientPixel(490, 440), new_pixel) << "window background";
  const RECT label = PlaceInMainWindow(kLabel1);
  const RECT group = PlaceInMainWindow(kGroupBox1);
  const RECT check = PlaceInMainWindow(kCheckBox1);
  // The offsets fall inside each control but clear of its drawing: 130 down in the 144-high label,
  // 181 down in the 192-high group box (below the label, which ends at 176), and 146 across the
  // 152-wide check box, past its text.
  EXPECT_EQ(ClientPixel(label.left + 200, label.top + 130), new_pixel) << "label";
  EXPECT_EQ(ClientPixel(250, 100), old_face) << "picture box";
  EXPECT_EQ(ClientPixel(group.left + 128, group.top + 181), old_face)
      << "group box, below the label";
  EXPECT_EQ(ClientPixel(check.left + 146, check.top + 2), old_face) << "check box";
}

// ---- The whole look ----

TEST_F(ControlsTest, MainWindowMatchesTheGoldenPicture) {
  Start();
  const std::string golden = TestDataFolder() + "/golden/main_window.png";
  // A folder of this run's own, kept when the pictures differ.
  std::string folder = ::testing::TempDir() + "lanxiu-golden-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string actual = folder + "/main_window.png";
  ASSERT_TRUE(session().SavePng(actual, MainWindow()));
  // With LANXIU_UPDATE_GOLDEN set, the shown window becomes the new golden picture and the
  // comparison is skipped.
  if (std::getenv("LANXIU_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(session().SavePng(golden, MainWindow()));
    GTEST_SKIP() << "golden picture written to " << golden;
  }

  lw::Surface expected, shown;
  ASSERT_TRUE(lw::ReadPng(golden.c_str(), &expected))
      << "no golden picture; run with LANXIU_UPDATE_GOLDEN=1 to make " << golden;
  ASSERT_TRUE(lw::ReadPng(actual.c_str(), &shown));
  ASSERT_EQ(shown.width, expected.width);
  ASSERT_EQ(shown.height, expected.height);
  ASSERT_EQ(lw::CompareSurfaces(shown, expected, 8), 0) << "see " << actual;
  // These lines run only when every assertion above has passed, so a failing run keeps the saved
  // picture named in its message; rmdir removes the folder only once it is empty.
  std::remove(actual.c_str());
  rmdir(folder.c_str());
}

}  // namespace
}  // namespace app_test
