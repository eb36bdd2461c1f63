#include "ui/text_lines.h"

#include <imgui.h>

#include <algorithm>

#include "platform/log_text.h"
#include "ui/line_breaks.h"
#include "ui/widgets.h"

namespace vc {

namespace {
// More than a line holds in any script at any width a window gives: what lies beyond the lines that
// fit is never drawn, so it is never laid out.
constexpr std::size_t kLaidOutBytesPerLine = 1024;
}  // namespace

TextLines cutToLines(std::string_view text, float size, float width, int maxLines) {
  const auto fit = static_cast<std::size_t>(std::max(maxLines, 1));
  const std::string_view laidOut = utf8Prefix(text, kLaidOutBytesPerLine * fit);
  const std::string wrapped = breakLines(laidOut, width, size);
  TextLines out;
  std::string_view rest = wrapped;
  while (out.lines.size() < fit) {
    const std::size_t eol = std::min(rest.find('\n'), rest.size());
    out.lines.emplace_back(rest.substr(0, eol));
    if (eol == rest.size()) {
      rest = {};
      break;
    }
    rest.remove_prefix(eol + 1);
  }
  out.cut = !rest.empty() || laidOut.size() < text.size();
  if (out.cut) {
    std::string& last = out.lines.back();
    while (!last.empty() && textWidth(last + "…", size) > width) {
      last.resize(utf8Prefix(last, last.size() - 1).size());  // its last character off
    }
    last += "…";
  }
  return out;
}

}  // namespace vc
