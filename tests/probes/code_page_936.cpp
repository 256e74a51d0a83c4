// Asks the platform for its code page 936, whole, and writes its answers to
// the file named on the command line, in the form that
// tests/platform/code_page_test.cpp reads (platform/src/text/code_page.*
// must give the same answers):
//
//   acp 936                    GetACP
//   cpinfo 2 3f 003f 81-fe     GetCPInfoExA(936): the longest character, the
//                              default character, the wide default, the lead
//                              byte ranges
//   lead CP: ranges            the bytes IsDBCSLeadByteEx(CP, byte) calls lead
//   bytes: ENTRIES             MultiByteToWideChar(936, 0) of each lone byte
//   pairs LL: ENTRIES          ... of the two bytes LL, TT for each TT, for
//                              each lead byte LL
//   wide XX00: ENTRIES         WideCharToMultiByte(936, 0) of each UTF-16 unit
//                              XX00 to XXff alone
//   surrogates: ENTRY          ... of one surrogate pair, U+20000
//
// An entry of the byte direction is the UTF-16 units that came out, four hex
// digits each, joined by '.'; of the wide direction the bytes that came out,
// two hex digits each, with '!' when the default character was used. A run
// of entries is written "A*N" (A, N times) or "A..B" (A, A+1, ..., B: one
// unit or one byte string read as a number). A non-lead byte followed by any
// byte converts as the two bytes alone, which the probe checks and reports
// as a line "pairs of non-lead bytes: N differ".
//
// tests/probes/run.sh runs it under wine in a Chinese locale and keeps its
// answers in code_page_936.txt; `run.sh --check` says whether the platform
// still answers as recorded there.
//
// recording: code_page_936.txt
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT kCodePage = 936;

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

std::string Units(const WCHAR* units, int count) {
  std::string entry;
  for (int i = 0; i < count; ++i) entry += (i ? "." : "") + Hex(units[i], 4);
  return count == 0 ? "none" : entry;
}

std::string FromBytes(const unsigned char* bytes, int length) {
  WCHAR units[8];
  const int count =
      MultiByteToWideChar(kCodePage, 0, reinterpret_cast<const char*>(bytes), length, units, 8);
  return Units(units, count);
}

std::string FromUnits(const WCHAR* units, int count) {
  char bytes[16];
  BOOL used_default = FALSE;
  const int length =
      WideCharToMultiByte(kCodePage, 0, units, count, bytes, sizeof bytes, nullptr, &used_default);
  std::string entry;
  for (int i = 0; i < length; ++i) entry += Hex(static_cast<unsigned char>(bytes[i]), 2);
  if (length == 0) entry = "none";
  return used_default ? entry + "!" : entry;
}

// A plain hex number of at most eight digits, or -1 for anything else.
long long NumberOf(const std::string& entry) {
  if (entry.empty() || entry.size() > 8) return -1;
  for (char c : entry) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::stoll(entry, nullptr, 16);
}

bool Follows(const std::string& next, const std::string& previous) {
  const long long a = NumberOf(previous), b = NumberOf(next);
  return a >= 0 && b == a + 1 && next.size() == previous.size();
}

std::string Runs(const std::vector<std::string>& entries) {
  std::string line;
  for (size_t i = 0; i < entries.size();) {
    size_t end = i + 1;
    while (end < entries.size() && entries[end] == entries[i]) ++end;
    std::string token = entries[i];
    if (end - i > 1) {
      token += "*" + std::to_string(end - i);
    } else {
      while (end < entries.size() && Follows(entries[end], entries[end - 1])) ++end;
      if (end - i > 2) {
        token += ".." + entries[end - 1];
      } else {
        end = i + 1;
      }
    }
    line += " " + token;
    i = end;
  }
  return line;
}

std::string LeadRanges(UINT code_page) {
  std::string ranges;
  for (int b = 0; b < 256;) {
    if (!IsDBCSLeadByteEx(code_page, static_cast<BYTE>(b))) {
      ++b;
      continue;
    }
    int last = b;
    while (last + 1 < 256 && IsDBCSLeadByteEx(code_page, static_cast<BYTE>(last + 1))) ++last;
    ranges += " " + Hex(b, 2) + "-" + Hex(last, 2);
    b = last + 1;
  }
  return ranges;
}

void WriteInfo(std::FILE* out) {
  std::fprintf(out, "acp %u\n", GetACP());
  CPINFOEXA info{};
  GetCPInfoExA(kCodePage, 0, &info);
  std::fprintf(out, "cpinfo %u %02x %04x", info.MaxCharSize, info.DefaultChar[0],
               info.UnicodeDefaultChar);
  for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2) {
    std::fprintf(out, " %02x-%02x", info.LeadByte[i], info.LeadByte[i + 1]);
  }
  std::fprintf(out, "\n");
  for (UINT code_page : {static_cast<UINT>(CP_ACP), kCodePage, 1252u}) {
    std::fprintf(out, "lead %u:%s\n", code_page, LeadRanges(code_page).c_str());
  }
}

void WriteBytes(std::FILE* out) {
  std::vector<std::string> lone(256);
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    lone[b] = FromBytes(&byte, 1);
  }
  std::fprintf(out, "bytes:%s\n", Runs(lone).c_str());
  int differ = 0;
  for (int lead = 0; lead < 256; ++lead) {
    std::vector<std::string> pairs(256);
    for (int trail = 0; trail < 256; ++trail) {
      const unsigned char bytes[] = {static_cast<unsigned char>(lead),
                                     static_cast<unsigned char>(trail)};
      pairs[trail] = FromBytes(bytes, 2);
    }
    if (IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(lead))) {
      std::fprintf(out, "pairs %02x:%s\n", lead, Runs(pairs).c_str());
      continue;
    }
    for (int trail = 0; trail < 256; ++trail) {
      differ += pairs[trail] != lone[lead] + "." + lone[trail];
    }
  }
  std::fprintf(out, "pairs of non-lead bytes: %d differ\n", differ);
}

void WriteWide(std::FILE* out) {
  for (unsigned block = 0; block < 0x10000; block += 0x100) {
    std::vector<std::string> entries(0x100);
    for (unsigned unit = block; unit < block + 0x100; ++unit) {
      const WCHAR wide = static_cast<WCHAR>(unit);
      entries[unit - block] = FromUnits(&wide, 1);
    }
    std::fprintf(out, "wide %04x:%s\n", block, Runs(entries).c_str());
  }
  const WCHAR pair[] = {0xd840, 0xdc00};
  std::fprintf(out, "surrogates: %s\n", FromUnits(pair, 2).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: code_page_936.exe <answers file>\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  WriteInfo(out);
  WriteBytes(out);
  WriteWide(out);
  return std::fclose(out) == 0 ? 0 : 1;
}
