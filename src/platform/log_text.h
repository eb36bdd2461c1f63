#pragma once
// Text from outside (a server's reply, a link the app was opened with) on its way to a log line.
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

// Writes one line to stderr; the line is the program's own, outside parts go through printable()
// first.
void logLine(const std::string& line);

}  // namespace vc
