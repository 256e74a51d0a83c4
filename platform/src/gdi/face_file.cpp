/*
 * Finds and opens the one face that FreeType draws all text with. OpenFace first tries the file
 * found at build time and keeps it only while its family name is kFaceFamily; otherwise it asks
 * fontconfig for the best file for that family in Simplified Chinese text. FreeType reads either
 * file through a FaceStream: small reads come from four cached 4 KB blocks, larger ones go
 * straight to pread. The FreeType library is a single static, made on first use.
 */
#include "gdi/face_file.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lw {
namespace {

// fontconfig's best file for the family in Simplified Chinese text.
FaceFile MatchedFaceFile() {
  FaceFile file;
  // fontconfig is started and finished within this call, so its configuration is loaded only on
  // this fallback path; if FcInit fails the path stays empty and OpenFace gives up.
  if (!FcInit()) return file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFaceFamily));
  FcLangSet* chinese = FcLangSetCreate();
  FcLangSetAdd(chinese, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddLangSet(pattern, FC_LANG, chinese);
  FcLangSetDestroy(chinese);
  // Config substitutions, then defaults, must be applied before FcFontMatch, or the match ignores
  // the user's rules and the language asked for.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path points into `match`, so it is copied into the string before `match` is destroyed
    // below.
    file.path = reinterpret_cast<const char*>(path);
    // A pattern with no index leaves the face index at 0, the first face of the file.
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcFini();
  return file;
}

bool NamesFamily(FT_Face face) {
  // FreeType may leave family_name null, so it is checked before strcmp.
  return face->family_name && std::strcmp(face->family_name, kFaceFamily) == 0;
}

}  // namespace

FT_Library FreeTypeLibrary() {
  // A function-local static is made once, even with several threads, and destroyed at exit; a
  // failed start is kept as null.
  static const struct Library {
    Library() {
      if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
      if (handle) FT_Done_FreeType(handle);
    }
    FT_Library handle = nullptr;
  } library;
  return library.handle;
}

FaceFile BuiltFaceFile() { return FaceFile{runtime_files::kFaceFile, runtime_files::kFaceIndex}; }

bool FaceStream::Open(FT_Library library, const FaceFile& file, FT_Face* face) {
  const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0) {
    if (fd >= 0) close(fd);
    return false;
  }
  fd_ = fd;
  // Emptying the blocks stops bytes cached from an earlier file from being served for this one.
  for (Block& block : blocks_) block.size = 0;
  stream_.descriptor.pointer = this;
  stream_.size = static_cast<unsigned long>(info.st_size);
  stream_.read = Read;
  stream_.close = Close;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &stream_;
  return FT_Open_Face(library, &args, file.index, face) == 0;
}

unsigned long FaceStream::Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                               unsigned long count) {
  // A seek succeeds with 0 anywhere up to the end and fails past it.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  auto* self = static_cast<FaceStream*>(stream->descriptor.pointer);
  // Reads of at most a quarter block (1024 bytes) go through the cache; for example, 100 bytes at
  // offset 5000 fill a block from 5000 to 9095, and later small reads inside that range cost no
  // call.
  if (count <= kBlockSize / 4) return self->ReadThroughBlock(offset, buffer, count);
  const ssize_t got = pread(self->fd_, buffer, count, static_cast<off_t>(offset));
  return got < 0 ? 0 : static_cast<unsigned long>(got);
}

unsigned long FaceStream::ReadThroughBlock(unsigned long offset, unsigned char* buffer,
                                           unsigned long count) {
  Block* found = nullptr;
  for (Block& block : blocks_)
    if (offset >= block.start && offset + count <= block.start + block.size) found = &block;
  if (!found) {
    found = &blocks_[nextBlock_];
    // Blocks are replaced in turn, so the oldest of the four is read over.
    nextBlock_ = (nextBlock_ + 1) % static_cast<int>(std::size(blocks_));
    // The block starts at the requested offset rather than an aligned one; near the end of the
    // file pread returns fewer bytes, and a failure leaves the block empty.
    const ssize_t got = pread(fd_, found->bytes, kBlockSize, static_cast<off_t>(offset));
    found->start = offset;
    found->size = got < 0 ? 0 : static_cast<unsigned long>(got);
  }
  const unsigned long skip = offset - found->start;  // 0 after reading the block
  // Near the end of the file fewer than `count` bytes may be left; a failed or empty block gives
  // 0.
  const unsigned long available = std::min(count, found->size - skip);
  std::memcpy(buffer, found->bytes + skip, available);
  return available;
}

void FaceStream::Close(FT_Stream stream) {
  auto* self = static_cast<FaceStream*>(stream->descriptor.pointer);
  close(self->fd_);
  self->fd_ = -1;
  // A null read marks the stream closed, so the destructor does not close it a second time.
  stream->read = nullptr;
}

FT_Face OpenFace(FT_Library library, FaceStream* stream, const FaceFile& built) {
  FT_Face face = nullptr;
  // A built file that now holds another family is dropped; freeing its face closes the stream, so
  // the same stream can open the fontconfig match.
  if (!built.path.empty() && stream->Open(library, built, &face)) {
    if (NamesFamily(face)) return face;
    FT_Done_Face(face);
  }
  const FaceFile matched = MatchedFaceFile();
  face = nullptr;
  if (!matched.path.empty() && stream->Open(library, matched, &face)) return face;
  return nullptr;
}

}  // namespace lw
