#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vc {

std::optional<std::string> processEnv(const char* name) {
  if (const char* v = std::getenv(name)) return std::string(v);
  return std::nullopt;
}

Settings loadSettings(const std::filesystem::path& file, const EnvLookup& env) {
  Settings s;
  std::error_code ec;
  if (!file.empty() && std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    const auto j = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    if (!in || !j.is_object()) {
      std::fprintf(stderr, "settings file %s unreadable, using defaults\n", file.c_str());
    } else {
      for (const auto& src : kSettingSources) {
        auto it = j.find(src.fileKey);
        if (it != j.end() && it->is_string()) s.*src.field = it->get<std::string>();
      }
    }
  }
  for (const auto& src : kSettingSources) {
    if (auto v = env(src.envName)) s.*src.field = *v;
  }
  return s;
}

}  // namespace vc
