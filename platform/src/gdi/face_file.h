// The file of the layer's one face, and how it is read. The family is named
// once, in platform/CMakeLists.txt, which also looks its file up when the
// layer is built: a start then opens that file directly, and loads
// fontconfig's whole configuration only when the file no longer holds the
// family.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "lw/runtime_files.h"

namespace lw {

struct FaceFile {
  std::string path;
  int index = 0;  // the face within a collection (.ttc)
};

// The layer's FreeType library, started on first use; null when it cannot
// start. It closes at exit, after the faces opened with it, which are made
// after it.
FT_Library FreeTypeLibrary();

// The family all text is drawn in, as FreeType names it.
using runtime_files::kFaceFamily;

// The file found when the layer was built; an empty path when none was.
FaceFile BuiltFaceFile();

// The face file read with pread rather than mapped. FreeType maps a file it
// opens itself, and the page cache hands out large folios: a few glyphs
// scattered through the 16 MB face then keep megabytes of it resident. Read
// this way, only the tables and glyphs FreeType asks for cost memory.
class FaceStream {
 public:
  FaceStream() = default;
  ~FaceStream() {
    if (stream_.read) Close(&stream_);
  }
  FaceStream(const FaceStream&) = delete;
  FaceStream& operator=(const FaceStream&) = delete;

  // FreeType closes the stream with the face, or when opening it fails.
  bool Open(FT_Library library, const FaceFile& file, FT_Face* face);

 private:
  // FreeType walks the tables of each glyph a few bytes at a time, in turn
  // in several tables (glyph data, locations, metrics): small reads come
  // from a few blocks of the file, each read ahead from where a read began.
  struct Block {
    unsigned long start = 0;
    unsigned long size = 0;
    unsigned char bytes[4096];
  };
  static constexpr unsigned long kBlockSize = sizeof(Block::bytes);

  // A zero count is a seek, which succeeds with 0.
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                            unsigned long count);
  static void Close(FT_Stream stream);
  unsigned long ReadThroughBlock(unsigned long offset, unsigned char* buffer, unsigned long count);

  FT_StreamRec stream_{};
  int fd_ = -1;
  Block blocks_[4];
  int nextBlock_ = 0;  // the one to read into next
};

// Opens the face through `stream`: the `built` file while it holds the
// family; otherwise fontconfig's best file for the family, or another
// family's when the family is missing (any face beats none). Null when no
// font can be opened.
FT_Face OpenFace(FT_Library library, FaceStream* stream, const FaceFile& built);

}  // namespace lw
