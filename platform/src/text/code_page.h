// Text in the layer's one ANSI code page, 936 (GBK): which bytes lead a
// double-byte character, and conversion to and from Unicode, as the
// platform converts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lw {

constexpr unsigned kAnsiCodePage = 936;
// What a character without a GBK form becomes, and what bytes that are no
// GBK character become.
constexpr char kGbkDefaultChar = '?';
constexpr char16_t kGbkWideDefaultChar = u'?';

// Whether the byte starts a double-byte character in GBK.
bool IsGbkLeadByte(unsigned char byte);

// One decoded character and whether it came from a double-byte sequence.
struct TextChar {
  char32_t code;
  bool doubleByte;
};

// Decodes `length` bytes as MultiByteToWideChar(936, 0) does.
std::vector<TextChar> DecodeGbk(const char* text, int length);
// Encodes UTF-16 text as WideCharToMultiByte(936, 0) does; `usedDefault`
// tells whether some character had no GBK form.
std::string EncodeGbk(std::u16string_view text, bool* usedDefault = nullptr);

// GBK <-> UTF-8, through the two above.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

}  // namespace lw
