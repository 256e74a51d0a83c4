#include "ui/controls/jpeg_picture.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h uses size_t and FILE without including what declares them.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace ui {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return; ours jumps back to the decoder, which gives up on the picture.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf return_point;
};

void ReturnToDecoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->return_point, 1);
}

// Warnings (level -1) mean corrupt or truncated data, which libjpeg would
// paper over with grey: treat them as fatal. Trace messages are dropped.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) ReturnToDecoder(info);
}

void Ignore(j_common_ptr) {}
void NoText(j_common_ptr, char* buffer) { buffer[0] = '\0'; }

// Our own error manager instead of jpeg_std_error's: the program shows no
// message, so the library's table of message texts stays out of the exe.
jpeg_error_mgr* SilentErrors(ErrorManager& errors) {
  errors.base = jpeg_error_mgr{};
  errors.base.error_exit = ReturnToDecoder;
  errors.base.emit_message = OnMessage;
  errors.base.output_message = Ignore;
  errors.base.format_message = NoText;
  errors.base.reset_error_mgr = Ignore;
  return &errors.base;
}

bool IsJpeg(const PictureBytes& picture) {
  return picture.size >= 2 && picture.data[0] == 0xFF && picture.data[1] == 0xD8;
}

// Nothing with a destructor lives in this frame, so the jump back from
// libjpeg skips none; the pixels go to the caller's object.
bool DecodeJpeg(const PictureBytes& picture, DecodedPicture& out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = SilentErrors(errors);
  if (setjmp(errors.return_point)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<unsigned char*>(picture.data),
               static_cast<unsigned long>(picture.size));
  jpeg_read_header(&info, TRUE);
  // Blue-green-red straight into the bitmap's rows (grey pictures too): a
  // copy that swapped the bytes of each pixel cost a seventh of the start.
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);

  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const size_t stride = (static_cast<size_t>(out.width) * 3 + 3) & ~static_cast<size_t>(3);
  out.rows.assign(stride * out.height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &out.rows[(out.height - 1 - info.output_scanline) * stride];
    jpeg_read_scanlines(&info, &row, 1);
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
