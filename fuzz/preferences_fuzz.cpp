// libFuzzer target for the preferences reader: any file content loads without a crash, what it keeps
// is written back and read again the same, and a file the store could have written loads whole.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/preferences.h"

namespace {
bool storable(const nlohmann::json& v) {
  if (v.is_string()) return true;
  if (!v.is_array()) return false;
  for (const auto& e : v) {
    if (!e.is_string()) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vc::ParsedPrefs read = vc::parsePreferences(text);

  nlohmann::json written = nlohmann::json::object();
  for (const auto& entry : read.values) {
    std::visit([&](const auto& v) { written[entry.first] = v; }, entry.second);
  }
  const vc::ParsedPrefs again = vc::parsePreferences(written.dump(1));
  if (!again.whole || again.values != read.values) std::abort();

  const auto dom = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (dom.is_object()) {
    // A name given twice counts the last time, as in any JSON reader.
    std::map<std::string, vc::PrefValue> expected;
    bool all = true;
    for (const auto& item : dom.items()) {
      all = all && storable(item.value());
      if (item.value().is_string()) {
        expected[item.key()] = item.value().get<std::string>();
      } else if (storable(item.value())) {
        expected[item.key()] = item.value().get<std::vector<std::string>>();
      }
    }
    if (all && read.values != expected) std::abort();
  }
  return 0;
}
