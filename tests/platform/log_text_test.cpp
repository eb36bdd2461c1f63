#include "platform/log_text.h"

#include <gtest/gtest.h>

using namespace vc;

TEST(Printable, EscapesControlsAndCutsLongText) {
  struct Case {
    const char* name;
    std::string in;
    std::size_t max;
    std::string out;
  };
  const Case kCases[] = {
      {"plain text stays", "3.0", 200, "3.0"},
      {"CJK stays", "头条", 200, "头条"},
      {"terminal title sequence", "\x1b]0;owned\x07", 200, "\\x1B]0;owned\\x07"},
      {"clear screen", "a\x1b[2Jb", 200, "a\\x1B[2Jb"},
      {"line breaks", "one\r\ntwo", 200, "one\\x0D\\x0Atwo"},
      {"C1 control", "x\xC2\x9By", 200, "x\\xC2\\x9By"},
      {"broken UTF-8", "a\xE5\xA4", 200, "a\\xE5\\xA4"},
      // Not well-formed: every byte escaped, so no terminal decodes an escape out of it.
      {"overlong three bytes", "\xE0\x86\x86", 200, "\\xE0\\x86\\x86"},
      {"overlong ESC", "a\xE0\x80\x9B[2J", 200, "a\\xE0\\x80\\x9B[2J"},
      {"overlong two bytes", "\xC1\x9B", 200, "\\xC1\\x9B"},
      {"overlong four bytes", "\xF0\x80\x80\x9B", 200, "\\xF0\\x80\\x80\\x9B"},
      {"a surrogate", "\xED\xA0\x80", 200, "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 200, "\\xF4\\x90\\x80\\x80"},
      {"the edges that are UTF-8", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xE0\xA0\x80\xF0\x90\x80\x80",
       200, "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xE0\xA0\x80\xF0\x90\x80\x80"},
      {"cut at the limit", std::string(300, 'a'), 10, "aaaaaaaaaa… (300 bytes)"},
      {"never inside a character", "ab头条", 4, "ab… (8 bytes)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(printable(c.in, c.max), c.out);
  }
}
