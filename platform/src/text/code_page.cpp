#include "text/code_page.h"

#include <iconv.h>

#include <cerrno>

#include "lw/windows.h"

namespace lw {
namespace {

// Converts between GBK and another encoding. Opened once per direction and
// kept for the process: text is converted on every paint.
class GbkConverter {
 public:
  GbkConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~GbkConverter() {
    if (Ok()) iconv_close(cd_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;

  // A byte that does not convert is kept as it is; without a converter the
  // text comes back unchanged.
  std::string Convert(const std::string& in) {
    if (!Ok()) return in;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
      if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) break;
      *dst++ = *src++;
      --srcLeft;
      --dstLeft;
    }
    out.resize(out.size() - dstLeft);
    return out;
  }

 private:
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

GbkConverter& GbkToUtf32Converter() {
  static GbkConverter converter("UTF-32LE", "GBK");
  return converter;
}

bool IsGbkTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// One double-byte character; false when GBK has no such character.
bool DecodePair(unsigned char lead, unsigned char trail, char32_t* out) {
  const std::string utf32 =
      GbkToUtf32Converter().Convert({static_cast<char>(lead), static_cast<char>(trail)});
  if (utf32.size() != 4) return false;  // kept bytes: it did not convert
  const auto* b = reinterpret_cast<const unsigned char*>(utf32.data());
  *out = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<char32_t>(b[3]) << 24);
  return true;
}

}  // namespace

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

std::vector<TextChar> DecodeGbk(const char* text, int length) {
  std::vector<TextChar> chars;
  chars.reserve(length > 0 ? length : 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (int i = 0; i < length; ++i) {
    const unsigned char b = bytes[i];
    if (b < 0x80) {
      chars.push_back({b, false});
      continue;
    }
    char32_t code;
    if (IsGbkLeadByte(b) && i + 1 < length && IsGbkTrailByte(bytes[i + 1]) &&
        DecodePair(b, bytes[i + 1], &code)) {
      chars.push_back({code, true});
      ++i;
    } else {
      chars.push_back({U'?', false});
    }
  }
  return chars;
}

std::string GbkToUtf8(const std::string& gbk) {
  static GbkConverter converter("UTF-8", "GBK");
  return converter.Convert(gbk);
}

std::string Utf8ToGbk(const std::string& utf8) {
  static GbkConverter converter("GBK", "UTF-8");
  return converter.Convert(utf8);
}

}  // namespace lw

UINT GetACP() { return lw::kAnsiCodePage; }

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c) {
  return codePage == lw::kAnsiCodePage && lw::IsGbkLeadByte(c);
}
