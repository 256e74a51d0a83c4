#include "ui/controls/jpeg_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>

// jpeglib.h uses size_t and FILE without including what declares them.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace ui {
namespace {

// Each scan of a progressive picture is a pass over all of it, so a small
// file of thousands of scans would keep the start-up busy for seconds.
// Encoders write about ten; a picture of more than this is refused.
constexpr int kMaxScans = 64;
// libjpeg's own working memory: for a progressive picture, the coefficients
// of the whole picture (2 bytes a sample, so up to 8 bytes a pixel for four
// components), and 16 MB for its other buffers.
constexpr long kMaxDecoderMemory = static_cast<long>(8 * kMaxPicturePixels) + (16L << 20);

// libjpeg reports a fatal error by calling error_exit, which must not
// return; ours jumps back to the decoder, which gives up on the picture.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf return_point;
};

j_common_ptr Common(j_decompress_ptr info) { return reinterpret_cast<j_common_ptr>(info); }

[[noreturn]] void ReturnToDecoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->return_point, 1);
}

// Called as libjpeg reads each row of blocks.
void RefuseTooManyScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    ReturnToDecoder(info);
  }
}

void Ignore(j_common_ptr) {}
// A warning (level -1) is data that libjpeg made good and goes on with: a
// newer JFIF revision, stray bytes before a marker, a file cut short, whose
// rest is grey. The picture shows what it decoded. Only error_exit gives up.
// Trace messages (levels 0 and up) are not shown either.
void IgnoreMessage(j_common_ptr, int) {}
void NoText(j_common_ptr, char* buffer) { buffer[0] = '\0'; }

// Our own error manager instead of jpeg_std_error's: the program shows no
// message, so the library's table of message texts stays out of the exe.
jpeg_error_mgr* SilentErrors(ErrorManager& errors) {
  errors.base = jpeg_error_mgr{};
  errors.base.error_exit = ReturnToDecoder;
  errors.base.emit_message = IgnoreMessage;
  errors.base.output_message = Ignore;
  errors.base.format_message = NoText;
  errors.base.reset_error_mgr = Ignore;
  return &errors.base;
}

bool IsJpeg(const PictureBytes& picture) {
  return picture.size >= 2 && picture.data[0] == 0xFF && picture.data[1] == 0xD8;
}

bool WithinLimits(JDIMENSION width, JDIMENSION height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         size_t{width} * height <= kMaxPicturePixels;
}

// The bytes of the bottom-up rows, each padded to 4 bytes; false when the
// size cannot be represented.
bool RowBytes(JDIMENSION width, JDIMENSION height, size_t* stride, size_t* total) {
  size_t line = 0;
  if (__builtin_mul_overflow(size_t{width}, size_t{3}, &line)) return false;
  if (__builtin_add_overflow(line, size_t{3}, &line)) return false;
  *stride = line & ~size_t{3};
  return !__builtin_mul_overflow(*stride, size_t{height}, total);
}

// Nothing with a destructor lives in this frame, so the jump back from
// libjpeg skips none; the pixels go to the caller's object.
bool DecodeJpeg(const PictureBytes& picture, DecodedPicture& out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress{};
  info.err = SilentErrors(errors);
  if (setjmp(errors.return_point)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  progress.progress_monitor = RefuseTooManyScans;
  info.progress = &progress;
  jpeg_mem_src(&info, picture.data, static_cast<unsigned long>(picture.size));
  jpeg_read_header(&info, TRUE);
  // Before libjpeg reads a scan or allocates for the picture.
  if (!WithinLimits(info.image_width, info.image_height)) ReturnToDecoder(Common(&info));
  // Blue-green-red straight into the bitmap's rows (grey pictures too): a
  // copy that swapped the bytes of each pixel cost a seventh of the start.
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);

  size_t stride = 0, total = 0;
  if (!RowBytes(info.output_width, info.output_height, &stride, &total))
    ReturnToDecoder(Common(&info));
  out.rows.reset(new (std::nothrow) unsigned char[total]);
  if (!out.rows) ReturnToDecoder(Common(&info));
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  while (info.output_scanline < info.output_height) {
    unsigned char* row = &out.rows[(info.output_height - 1 - info.output_scanline) * stride];
    jpeg_read_scanlines(&info, &row, 1);
    std::fill(row + size_t{info.output_width} * 3, row + stride, 0);  // the padding
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

DecodedPicture DecodePicture(const PictureBytes& picture) {
  DecodedPicture decoded;
  if (!IsJpeg(picture) || !DecodeJpeg(picture, decoded)) return DecodedPicture{};
  return decoded;
}

}  // namespace ui
