/*
 * Recognises the program's two link kinds and hands each to its handler, reads query parameters
 * out of a link, and picks the start-up link from the arguments by its scheme.
 */
#include "app/deep_links.h"

#include <cctype>
#include <cstdio>

#include "platform/log_text.h"

namespace vc {

DeepLink classifyLink(std::string_view lowered) {
  if (lowered == kWidgetLink) return DeepLink::Widget;
  if (lowered.starts_with(kImportLinkPrefix)) return DeepLink::ImportUid;
  return DeepLink::Unknown;
}

namespace {

// Value of one hex digit in either case, or -1 so the caller keeps a malformed escape as it is.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string percentDecode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = hexValue(s[i + 1]);
      const int lo = hexValue(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    // A '%' not followed by two hex digits is copied as is, so "%zz" stays "%zz"; "a%20b" and
    // "a+b" both give "a b".
    out += s[i] == '+' ? ' ' : s[i];
  }
  return out;
}

}  // namespace

std::string queryParameter(std::string_view link, std::string_view name) {
  const auto q = link.find('?');
  if (q == std::string_view::npos) return {};
  std::string_view query = link.substr(q + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    // Names are decoded before they are compared, and the first pair whose name matches wins; a
    // bare name with no '=' yields an empty value.
    if (percentDecode(pair.substr(0, eq)) == name) {
      return eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return {};
}

void handleUniLink(const std::optional<std::string>& link, const DeepLinkHandlers& handlers) {
  if (!link || link->empty()) return;
  std::string lowered = *link;
  // Lower-cased byte by byte, as classifyLink expects; the handler gets this copy too.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  logLine("handle link:" + printable(lowered));
  switch (classifyLink(lowered)) {
    case DeepLink::Widget:
      if (handlers.openAppWidgetPage) handlers.openAppWidgetPage();
      break;
    case DeepLink::ImportUid:
      if (handlers.openAppImportUIDPage) handlers.openAppImportUIDPage(lowered);
      break;
    case DeepLink::Unknown:
      logLine("no link handler valid");
      break;
  }
}

std::optional<std::string> initialLinkFromArgs(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    const auto colon = arg.find("://");
    // A "://" at the very start leaves no scheme, so that argument is skipped.
    if (colon == std::string_view::npos || colon == 0) continue;
    bool scheme = std::isalpha(static_cast<unsigned char>(arg[0])) != 0;
    for (std::size_t k = 0; k < colon; ++k) {
      const unsigned char c = static_cast<unsigned char>(arg[k]);
      // The scheme's first character must be a letter and every one of its characters a letter,
      // digit, '+', '-' or '.'.
      scheme = scheme && (std::isalnum(c) || c == '+' || c == '-' || c == '.');
    }
    if (scheme) return std::string(arg);
  }
  return std::nullopt;
}

void initUniLinks(const std::optional<std::string>& initialLink, const DeepLinkHandlers& handlers) {
  handleUniLink(initialLink, handlers);
}

}  // namespace vc
