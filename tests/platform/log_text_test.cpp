/*
 * Checks the text helpers used for logging against tables of inputs. printable escapes each
 * control byte and each byte that is not well-formed UTF-8 as \xNN. It also cuts at a byte limit
 * and appends the input's full size. excerpt folds runs of breaks and controls into one space,
 * replaces bytes that are not UTF-8 and cuts at a character count with an ellipsis. utf8Prefix
 * cuts to a byte limit only between characters.
 */
#include "platform/log_text.h"

#include <gtest/gtest.h>

using namespace vc;

namespace {
// A text, a limit and what the function makes of them.
struct TextCase {
  // Label handed to SCOPED_TRACE, so a failing row names itself.
  const char* name;
  std::string in;
  // A byte limit for printable and a character limit for excerpt, as the two tables use it.
  std::size_t max;
  std::string out;
};
}  // namespace

TEST(Printable, EscapesControlsAndCutsLongText) {
  using Case = TextCase;
  // The last two rows show the cut. 300 'a' bytes at limit 10 keep ten and append the full size,
  // 300. 'ab头条' is 2 + 3 + 3 = 8 bytes, and at limit 4 the cut would fall inside the first CJK
  // character, so only 'ab' is kept.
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

TEST(Excerpt, OneShortPrintableLine) {
  using Case = TextCase;
  // The limit counts characters, so 'abcde' at 5 stays whole and six CJK characters at 4 keep
  // four. The row of a thousand line breaks at limit 3 gives 'a b', because the whole run becomes
  // one character.
  const Case kCases[] = {
      {"short text stays", "ganyu", 60, "ganyu"},
      {"exactly the limit stays", "abcde", 5, "abcde"},
      {"cut with an ellipsis", "abcdef", 5, "abcde…"},
      {"counts characters, not bytes", "头条头条头条", 4, "头条头条…"},
      {"line breaks and tabs: one space a run", "one\r\n\ttwo\nthree", 60, "one two three"},
      {"escape sequences lose their escape", "a\x1b[2Jb", 60, "a [2Jb"},
      {"C1 control", "x\xC2\x9By", 60, "x y"},
      {"bytes that are not UTF-8", "a\xE5\xA4", 60, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong form is no character", "\xC1\x9B", 60, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a run of line breaks is one character", "a" + std::string(1000, '\n') + "b", 3, "a b"},
      {"empty", "", 60, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(excerpt(c.in, c.max), c.out);
  }
}

// With no limit given, excerpt uses kExcerptChars. A 1 MiB run of one letter comes back as exactly
// that many letters plus the ellipsis.
TEST(Excerpt, AHugeTextGivesTheDefaultExcerpt) {
  const std::string huge(1u << 20, 'A');
  EXPECT_EQ(excerpt(huge), std::string(kExcerptChars, 'A') + "…");
}

// With 'ab头条', a limit of 5 keeps 'ab头' and 4 falls back to 'ab'. A 2-byte limit on a lone 3-byte
// character gives an empty string.
TEST(Utf8Prefix, NeverCutsInsideACharacter) {
  EXPECT_EQ(utf8Prefix("ab头条", 100), "ab头条");
  EXPECT_EQ(utf8Prefix("ab头条", 5), "ab头");
  EXPECT_EQ(utf8Prefix("ab头条", 4), "ab");
  EXPECT_EQ(utf8Prefix("头", 2), "");
}
