#include "platform/settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log_text.h"

namespace vc {

std::optional<std::string> processEnv(const char* name) {
  if (const char* v = std::getenv(name)) return std::string(v);
  return std::nullopt;
}

Settings loadSettings(const std::filesystem::path& file, const EnvLookup& env) {
  Settings s;
  std::error_code ec;
  if (!file.empty() && std::filesystem::exists(file, ec)) {
    // Only a plain file is read: a folder or a pipe in its place is no settings file (and a pipe
    // would hold up the start).
    const bool plain = std::filesystem::is_regular_file(file, ec);
    std::ifstream in;
    if (plain) in.open(file, std::ios::binary);
    std::ostringstream buf;
    if (in.is_open()) buf << in.rdbuf();
    const auto j = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    // Why the file is ignored, in the console's one line; never a word of what it holds.
    const char* problem = !in.is_open()      ? "cannot be read"
                          : j.is_discarded() ? "is not valid JSON"
                          : !j.is_object()   ? "is not a JSON object"
                                             : nullptr;
    if (problem) {
      std::fprintf(stderr, "settings file %s %s, using defaults\n", printable(file.string()).c_str(), problem);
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
