#pragma once
// Text from outside (a server's reply, a link the app was opened with, a pasted record) on its way to a
// log line or into a message on screen.
#include <cstddef>
#include <string>
#include <string_view>

namespace vc {

// Longest piece of outside text a log line carries, in bytes.
inline constexpr std::size_t kLogTextMax = 200;

// `text` made safe for one terminal line: control characters (escape sequences, line breaks) and
// bytes that are not UTF-8 become \xNN, and text longer than `maxBytes` is cut at a character
// boundary and ends in "… (N bytes)".
std::string printable(std::string_view text, std::size_t maxBytes = kLogTextMax);

// Longest piece of outside text a message on screen quotes, in characters.
inline constexpr std::size_t kExcerptChars = 60;

// `text` as a message on screen quotes it: one line of at most `maxChars` characters, ending in "…"
// when cut. Line breaks, tabs and other control characters become one space a run; bytes that are
// not UTF-8 become U+FFFD. It reads no further than it shows, so a text of any length costs the same.
std::string excerpt(std::string_view text, std::size_t maxChars = kExcerptChars);

// The start of `text` no longer than `maxBytes`, never inside a UTF-8 character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

// Writes one line to stderr; the line is the program's own, outside parts go through printable()
// first.
void logLine(const std::string& line);

}  // namespace vc
