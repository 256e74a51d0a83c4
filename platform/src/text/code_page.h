// Text in the layer's one ANSI code page, 936 (GBK): which bytes lead a
// double-byte character, and conversion to and from Unicode.
#pragma once

#include <string>
#include <vector>

namespace lw {

constexpr unsigned kAnsiCodePage = 936;

// Whether the byte starts a double-byte character in GBK.
bool IsGbkLeadByte(unsigned char byte);

// One decoded character and whether it came from a double-byte sequence.
struct TextChar {
  char32_t code;
  bool doubleByte;
};

// Decodes `length` bytes; bytes that are not valid GBK become '?'.
std::vector<TextChar> DecodeGbk(const char* text, int length);

// GBK <-> UTF-8; bytes that do not convert are kept as they are.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

}  // namespace lw
