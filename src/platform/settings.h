#pragma once
// Addresses of outside services, the counter namespace, the upload token, the hidden-mode word and
// the file chooser program.
// Read from settings.json in the config directory, each overridable by an environment variable.
// An empty value means "not configured": the feature that needs it sends nothing.
// The upload token is a secret: nothing here or above prints it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vc {

struct Settings {
  std::string contentServiceUrl;  // builds, videos, version, notices
  std::string profileServiceUrl;  // player showcase by UID
  std::string ratingServiceUrl;   // artifact rating of the damage card
  std::string counterServiceUrl;  // usage hit counter
  std::string counterNamespace;
  std::string uploadToken;
  std::string buildPageUrl;  // shared build page; the id is appended
  std::string cookieHelpUrl;
  std::string sponsorPageUrl;
  std::string homePageUrl;
  // The website links page: three outside sites, their banner pictures and the second site's name.
  std::string wikiSiteUrl;
  std::string wishCounterUrl;
  std::string abyssStatsUrl;
  std::string wikiBannerUrl;
  std::string wishCounterBannerUrl;
  std::string abyssStatsBannerUrl;
  std::string wishCounterName = "Wish Counter";
  std::string storeListingUrl;         // the app's page in a store, opened by the sponsor page's emblem
  std::string hiddenModeWord = "zqx";  // Paste Build of this word turns on the unreleased-content mode
  // The file chooser program (zenity's command line), a name looked up in PATH or a path.
  std::string fileChooser = "zenity";
};

struct SettingSource {
  const char* fileKey;
  const char* envName;
  std::string Settings::*field;
};

// One row per setting: the key in settings.json and the environment variable that overrides it.
inline constexpr SettingSource kSettingSources[] = {
    {"contentServiceUrl", "VELLOCREST_CONTENT_SERVICE_URL", &Settings::contentServiceUrl},
    {"profileServiceUrl", "VELLOCREST_PROFILE_SERVICE_URL", &Settings::profileServiceUrl},
    {"ratingServiceUrl", "VELLOCREST_RATING_SERVICE_URL", &Settings::ratingServiceUrl},
    {"counterServiceUrl", "VELLOCREST_COUNTER_SERVICE_URL", &Settings::counterServiceUrl},
    {"counterNamespace", "VELLOCREST_COUNTER_NAMESPACE", &Settings::counterNamespace},
    {"uploadToken", "VELLOCREST_UPLOAD_TOKEN", &Settings::uploadToken},
    {"buildPageUrl", "VELLOCREST_BUILD_PAGE_URL", &Settings::buildPageUrl},
    {"cookieHelpUrl", "VELLOCREST_COOKIE_HELP_URL", &Settings::cookieHelpUrl},
    {"sponsorPageUrl", "VELLOCREST_SPONSOR_PAGE_URL", &Settings::sponsorPageUrl},
    {"homePageUrl", "VELLOCREST_HOME_PAGE_URL", &Settings::homePageUrl},
    {"wikiSiteUrl", "VELLOCREST_WIKI_SITE_URL", &Settings::wikiSiteUrl},
    {"wishCounterUrl", "VELLOCREST_WISH_COUNTER_URL", &Settings::wishCounterUrl},
    {"abyssStatsUrl", "VELLOCREST_ABYSS_STATS_URL", &Settings::abyssStatsUrl},
    {"wikiBannerUrl", "VELLOCREST_WIKI_BANNER_URL", &Settings::wikiBannerUrl},
    {"wishCounterBannerUrl", "VELLOCREST_WISH_COUNTER_BANNER_URL", &Settings::wishCounterBannerUrl},
    {"abyssStatsBannerUrl", "VELLOCREST_ABYSS_STATS_BANNER_URL", &Settings::abyssStatsBannerUrl},
    {"wishCounterName", "VELLOCREST_WISH_COUNTER_NAME", &Settings::wishCounterName},
    {"storeListingUrl", "VELLOCREST_STORE_LISTING_URL", &Settings::storeListingUrl},
    {"hiddenModeWord", "VELLOCREST_HIDDEN_MODE_WORD", &Settings::hiddenModeWord},
    {"fileChooser", "VELLOCREST_FILE_CHOOSER", &Settings::fileChooser},
};

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> processEnv(const char* name);

// Reads the settings file (missing: all defaults; one that cannot be read, is not JSON or holds no
// JSON object: defaults and one line on stderr that says which and never shows the file's content),
// then applies the environment overrides. An override that
// is set but empty clears the setting.
Settings loadSettings(const std::filesystem::path& file, const EnvLookup& env = processEnv);

}  // namespace vc
