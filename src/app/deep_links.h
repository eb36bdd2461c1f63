#pragma once
// Deep links: one opens the home-screen widget set-up, the other the player-showcase import with
// a UID filled in. On a desktop the link arrives on the command line (`vellocrest <link>`).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vc {

inline constexpr std::string_view kWidgetLink = "brightfen://widget/open";
inline constexpr std::string_view kImportLinkPrefix = "hollowmint://app/import";

enum class DeepLink { Widget, ImportUid, Unknown };

// Classifies a lower-cased link: the widget link by equality, the import link by prefix.
DeepLink classifyLink(std::string_view lowered);

// The value of a query parameter, percent-decoded; empty when the link lacks it.
std::string queryParameter(std::string_view link, std::string_view name);

struct DeepLinkHandlers {
  std::function<void()> openAppWidgetPage;
  // Gets the whole lower-cased link; reads "uid" from it (Build records).
  std::function<void(const std::string& link)> openAppImportUIDPage;
};

// Lower-cases the link, prints it and dispatches it; none or empty does nothing.
void handleUniLink(const std::optional<std::string>& link, const DeepLinkHandlers& handlers);

// The link the program was started with: the first command-line argument that has a scheme
// ("name://"); options and other arguments are not links.
std::optional<std::string> initialLinkFromArgs(int argc, const char* const* argv);

// Passes the start-up link, if any, to handleUniLink.
void initUniLinks(const std::optional<std::string>& initialLink, const DeepLinkHandlers& handlers);

}  // namespace vc
