// The face's file: found when the layer is built, so that a start skips
// fontconfig's configuration, and checked when it is opened.
#include "gdi/face_file.h"

#include <gtest/gtest.h>

namespace {

class FaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
  void TearDown() override { FT_Done_FreeType(library_); }

  FT_Library library_ = nullptr;
};

TEST_F(FaceFileTest, TheBuildFoundTheFamilysFile) {
  EXPECT_FALSE(lw::BuiltFaceFile().path.empty())
      << "fc-match found no file of " << lw::kFaceFamily << " when the layer was configured";
}

// Whatever the file found at build time holds by now (the face, another face
// of the collection, nothing at all), the face opened is of the family.
TEST_F(FaceFileTest, TheFaceOpenedIsOfTheFamily) {
  const lw::FaceFile built = lw::BuiltFaceFile();
  const lw::FaceFile files[] = {built, {built.path, built.index + 1}, {"/nonexistent.ttc", 0}};
  for (const lw::FaceFile& file : files) {
    lw::FaceStream stream;
    FT_Face face = lw::OpenFace(library_, &stream, file);
    ASSERT_NE(face, nullptr) << file.path << ", face " << file.index;
    EXPECT_STREQ(face->family_name, lw::kFaceFamily) << file.path << ", face " << file.index;
    FT_Done_Face(face);
  }
}

}  // namespace
