#include "text/code_page.h"

#include <iconv.h>

#include <cstdint>

#include "lw/windows.h"
#include "text/best_fit.h"

// GBK's characters come from the C library's GB18030 tables, whose one- and
// two-byte part is code page 936; what the platform does otherwise is
// written here, as tests/probes/code_page_936.cpp shows it.
namespace lw {
namespace {

// Converts one short piece of text between GB18030 and UTF-16. Opened once
// per direction and kept for the process: text is converted on every paint.
class Gb18030Converter {
 public:
  Gb18030Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Gb18030Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Gb18030Converter(const Gb18030Converter&) = delete;
  Gb18030Converter& operator=(const Gb18030Converter&) = delete;

  // The whole of `in` converted, or empty when any of it does not convert.
  std::string Convert(const std::string& in) {
    if (!Ok()) return "";
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out;
    size_t dstLeft = sizeof out;
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return "";
    return std::string(out, dst);
  }

 private:
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// The two bytes outside ASCII that stand alone.
struct SingleByte {
  unsigned char byte;
  char16_t unit;
};
constexpr SingleByte kSingleBytes[] = {{0x80, u'\u20AC'}, {0xFF, u'\uF8F5'}};

// Codes that GB18030 gave real characters in 2005 and that code page 936
// still reads as private-use characters, in runs.
struct PrivateUseRun {
  uint16_t code;
  char16_t unit;
  int count;
};
constexpr PrivateUseRun kPrivateUseRuns[] = {
    {0xA2E3, u'\uE76C', 1},  {0xA6D9, u'\uE78D', 7},  {0xA6EC, u'\uE794', 2},
    {0xA6F3, u'\uE796', 1},  {0xA8BC, u'\uE7C7', 1},  {0xA8BF, u'\uE7C8', 1},
    {0xA989, u'\uE7E7', 13}, {0xFE50, u'\uE815', 47}, {0xFE80, u'\uE844', 33},
};

// The character of a lone byte, or 0 for a lead byte.
char16_t UnitOfByte(unsigned char byte) {
  if (byte < 0x80) return byte;
  for (const SingleByte& single : kSingleBytes) {
    if (single.byte == byte) return single.unit;
  }
  return 0;
}

// The character of a double-byte code, or the default character.
char16_t UnitOfCode(uint16_t code) {
  for (const PrivateUseRun& run : kPrivateUseRuns) {
    if (code >= run.code && code < run.code + run.count) return run.unit + (code - run.code);
  }
  static Gb18030Converter decoder("UTF-16LE", "GB18030");
  const std::string utf16 =
      decoder.Convert({static_cast<char>(code >> 8), static_cast<char>(code)});
  if (utf16.size() != 2) return kGbkWideDefaultChar;  // no character, or a four-byte one
  return static_cast<char16_t>(static_cast<unsigned char>(utf16[0]) |
                               static_cast<unsigned char>(utf16[1]) << 8);
}

// The bytes of a character GBK has, or empty.
std::string BytesOf(char16_t unit) {
  if (unit < 0x80) return std::string(1, static_cast<char>(unit));
  for (const SingleByte& single : kSingleBytes) {
    if (single.unit == unit) return std::string(1, static_cast<char>(single.byte));
  }
  for (const PrivateUseRun& run : kPrivateUseRuns) {
    if (unit >= run.unit && unit < run.unit + run.count) {
      const unsigned code = run.code + (unit - run.unit);
      return {static_cast<char>(code >> 8), static_cast<char>(code)};
    }
  }
  static Gb18030Converter encoder("GB18030", "UTF-16LE");
  const std::string bytes =
      encoder.Convert({static_cast<char>(unit), static_cast<char>(unit >> 8)});
  // Only a code that reads back as the same character: GB18030 writes the
  // others with four bytes, or with a code that 936 reads otherwise.
  if (bytes.size() != 2) return "";
  const uint16_t code =
      static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
  return UnitOfCode(code) == unit ? bytes : "";
}

void AppendUtf8(char32_t code, std::string* out) {
  if (code < 0x80) {
    *out += static_cast<char>(code);
    return;
  }
  const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  *out += static_cast<char>(kLeads[tail] | code >> (6 * tail));
  for (int i = tail - 1; i >= 0; --i) *out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

// UTF-8 as UTF-16; a byte that starts no character (a stray or cut-off
// one, a long form, a surrogate) becomes U+FFFD.
std::u16string Utf16Of(const std::string& utf8) {
  std::u16string out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  for (size_t i = 0; i < size;) {
    const unsigned char lead = bytes[i];
    const int tail = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    char32_t code = tail <= 0 ? lead : lead & (0x3F >> tail);
    bool whole = tail >= 0 && lead < 0xF5 && i + tail < size;
    for (int k = 1; whole && k <= tail; ++k) {
      whole = (bytes[i + k] & 0xC0) == 0x80;
      code = code << 6 | (bytes[i + k] & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (!whole || code < kLeast[tail] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += tail + 1;
  }
  return out;
}

}  // namespace

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// A lead byte takes the byte after it, whatever it is, except the end of the
// text or a NUL; a lead byte without one is the default character.
std::vector<TextChar> DecodeGbk(const char* text, int length) {
  std::vector<TextChar> chars;
  chars.reserve(length > 0 ? length : 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (int i = 0; i < length; ++i) {
    const unsigned char b = bytes[i];
    if (!IsGbkLeadByte(b)) {
      chars.push_back({UnitOfByte(b), false});
    } else if (i + 1 < length && bytes[i + 1] != 0) {
      chars.push_back({UnitOfCode(static_cast<uint16_t>(b << 8 | bytes[i + 1])), true});
      ++i;
    } else {
      chars.push_back({kGbkWideDefaultChar, false});
    }
  }
  return chars;
}

// Each UTF-16 unit on its own: a surrogate pair is two characters GBK lacks.
std::string EncodeGbk(std::u16string_view text, bool* usedDefault) {
  std::string out;
  bool defaulted = false;
  for (char16_t unit : text) {
    std::string bytes = BytesOf(unit);
    if (bytes.empty()) {
      const char16_t lookAlike = LookAlikeOf(unit);
      if (lookAlike != 0) bytes = BytesOf(lookAlike);
    }
    if (bytes.empty()) {
      bytes = kGbkDefaultChar;
      defaulted = true;
    }
    out += bytes;
  }
  if (usedDefault) *usedDefault = defaulted;
  return out;
}

std::string GbkToUtf8(const std::string& gbk) {
  std::string utf8;
  for (const TextChar& c : DecodeGbk(gbk.data(), static_cast<int>(gbk.size()))) {
    AppendUtf8(c.code, &utf8);
  }
  return utf8;
}

std::string Utf8ToGbk(const std::string& utf8) { return EncodeGbk(Utf16Of(utf8)); }

}  // namespace lw

UINT GetACP() { return lw::kAnsiCodePage; }

// CP_ACP is the ANSI code page itself.
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c) {
  return (codePage == lw::kAnsiCodePage || codePage == CP_ACP) && lw::IsGbkLeadByte(c);
}
