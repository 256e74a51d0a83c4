// The layer's code page 936 against the platform's, whole: every lone byte,
// every lead byte with every second byte, every UTF-16 unit, the lead bytes
// and the default characters. The platform's answers are recorded in
// tests/probes/code_page_936.txt by tests/probes/run.sh, which asks wine with
// code_page_936.cpp; that probe's head says how to read them.
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lw/windows.h"
#include "test_data.h"

namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

// The entries a line's runs stand for: "A", "A*N", "A..B".
std::vector<std::string> Entries(std::istringstream& runs) {
  std::vector<std::string> entries;
  for (std::string token; runs >> token;) {
    const size_t star = token.find('*');
    const size_t dots = token.find("..");
    if (star != std::string::npos) {
      entries.insert(entries.end(), std::stoul(token.substr(star + 1)), token.substr(0, star));
    } else if (dots != std::string::npos) {
      const int digits = static_cast<int>(dots);
      const unsigned last = std::stoul(token.substr(dots + 2), nullptr, 16);
      for (unsigned n = std::stoul(token.substr(0, dots), nullptr, 16); n <= last; ++n) {
        entries.push_back(Hex(n, digits));
      }
    } else {
      entries.push_back(token);
    }
  }
  return entries;
}

// The layer's answers in the recorded form.
std::string Decoded(const std::string& bytes) {
  std::string entry;
  int consumed = 0;
  for (const lw::TextChar& c : lw::DecodeGbk(bytes.data(), static_cast<int>(bytes.size()))) {
    entry += (entry.empty() ? "" : ".") + Hex(c.code, 4);
    consumed += c.doubleByte ? 2 : 1;
  }
  if (consumed != static_cast<int>(bytes.size()))
    entry += " (" + std::to_string(consumed) + " bytes)";
  return entry.empty() ? "none" : entry;
}

std::string Encoded(const std::u16string& units) {
  bool used_default = false;
  std::string entry;
  for (char c : lw::EncodeGbk(units, &used_default)) entry += Hex(static_cast<unsigned char>(c), 2);
  if (entry.empty()) entry = "none";
  return used_default ? entry + "!" : entry;
}

std::string LeadRanges(UINT code_page) {
  std::string ranges;
  for (int b = 0; b < 256; ++b) {
    if (!IsDBCSLeadByteEx(code_page, static_cast<BYTE>(b))) continue;
    int last = b;
    while (last + 1 < 256 && IsDBCSLeadByteEx(code_page, static_cast<BYTE>(last + 1))) ++last;
    ranges += " " + Hex(b, 2) + "-" + Hex(last, 2);
    b = last;
  }
  return ranges;
}

// The differences found, each as "what: platform / layer".
class Differences {
 public:
  void Compare(const std::string& what, const std::string& platform, const std::string& layer) {
    ++asked_;
    if (platform == layer) return;
    if (list_.size() < kShown)
      list_.push_back(what + ": platform " + platform + ", layer " + layer);
    ++count_;
  }
  int count() const { return count_; }
  int asked() const { return asked_; }
  std::string Shown() const {
    std::string text;
    for (const std::string& line : list_) text += "\n  " + line;
    return text;
  }

 private:
  static constexpr size_t kShown = 20;
  std::vector<std::string> list_;
  int count_ = 0;
  int asked_ = 0;
};

// One line of the recording against the layer's answers to the same question.
void CompareLine(const std::string& line, Differences& differences) {
  std::istringstream in(line);
  std::string kind;
  in >> kind;
  if (kind == "acp") {
    return differences.Compare(line, line, "acp " + std::to_string(GetACP()));
  }
  if (kind == "cpinfo") {
    std::string max, default_char, wide_default, leads;
    in >> max >> default_char >> wide_default;
    std::getline(in, leads);
    differences.Compare("default character", default_char, Hex(lw::kGbkDefaultChar, 2));
    differences.Compare("wide default character", wide_default, Hex(lw::kGbkWideDefaultChar, 4));
    return differences.Compare("lead bytes", leads, LeadRanges(lw::kAnsiCodePage));
  }
  if (kind == "lead") {
    std::string code_page, ranges;
    in >> code_page;
    std::getline(in, ranges);
    return differences.Compare(line, ranges, LeadRanges(std::stoul(code_page)));
  }
  if (kind == "bytes:") {
    const std::vector<std::string> entries = Entries(in);
    for (int b = 0; b < 256; ++b) {
      differences.Compare("byte " + Hex(b, 2), entries.at(b), Decoded(std::string(1, char(b))));
    }
    return;
  }
  if (line == "pairs of non-lead bytes: 0 differ") return;  // the probe's own check
  if (kind == "pairs") {
    std::string lead;
    in >> lead;
    const int l = std::stoi(lead, nullptr, 16);
    const std::vector<std::string> entries = Entries(in);
    for (int t = 0; t < 256; ++t) {
      const std::string pair{char(l), char(t)};
      differences.Compare("bytes " + Hex(l, 2) + " " + Hex(t, 2), entries.at(t), Decoded(pair));
    }
    return;
  }
  if (kind == "wide") {
    std::string block;
    in >> block;
    const unsigned first = std::stoul(block, nullptr, 16);
    const std::vector<std::string> entries = Entries(in);
    for (unsigned u = first; u < first + 0x100; ++u) {
      differences.Compare("U+" + Hex(u, 4), entries.at(u - first), Encoded({char16_t(u)}));
    }
    return;
  }
  if (kind == "surrogates:") {
    std::string entry;
    in >> entry;
    return differences.Compare("U+20000 as a surrogate pair", entry, Encoded(u"\U00020000"));
  }
  differences.Compare("line", line, "not read");
}

TEST(CodePage936, EveryAnswerIsThePlatforms) {
  const std::string path = TestDataFolder() + "/probes/code_page_936.txt";
  std::ifstream recording(path);
  ASSERT_TRUE(recording) << path;
  Differences differences;
  for (std::string line; std::getline(recording, line);) {
    if (!line.empty() && line[0] != '#') CompareLine(line, differences);
  }
  // The code page, its default characters, three lead byte questions, each
  // lone byte, each of the 126 lead bytes with each byte, each UTF-16 unit,
  // a surrogate pair.
  EXPECT_EQ(differences.asked(), 1 + 3 + 3 + 256 + 126 * 256 + 0x10000 + 1) << "a part is missing";
  EXPECT_EQ(differences.count(), 0) << differences.Shown();
}

// Linux names (UTF-8) meet GBK through the same conversions: a window's
// caption on the desktop, the program's folder.
TEST(CodePage936, Utf8GoesThroughTheSameConversions) {
  struct Case {
    const char* gbk;
    const char* utf8;
  };
  const Case both_ways[] = {
      {"\xC0\xBD\xE1\xB6 ok", "\u6F9C\u5CAB ok"},  // 澜岫
      {"\x80\xA8\xA6", "\u20AC\u00E9"},            // a lone byte, é
      {"\xFE\x50", "\uE815"},                      // a private-use character
  };
  for (const Case& c : both_ways) {
    EXPECT_EQ(lw::GbkToUtf8(c.gbk), c.utf8);
    EXPECT_EQ(lw::Utf8ToGbk(c.utf8), c.gbk);
  }
  EXPECT_EQ(lw::GbkToUtf8("\x81\x30-\xC0"), "?-?");
  // ² has a look-alike; a character beyond the BMP is two units, each
  // without one; each byte that starts no UTF-8 character is U+FFFD: a
  // stray one, a surrogate, a long form of '/', a cut-off character.
  EXPECT_EQ(lw::Utf8ToGbk("x\u00B2\U0001F600"), "x2??");
  EXPECT_EQ(lw::Utf8ToGbk("\xFF|\xED\xA0\x80|\xC0\xAF|\xE6\xBE"), "?|???|??|??");
}

}  // namespace
