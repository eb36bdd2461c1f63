#include "platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vc {

namespace fs = std::filesystem;

fs::path configDirectory() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    return fs::path(xdg) / "vellocrest";
  }
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return fs::path(home) / ".config" / "vellocrest";
  }
  return {};
}

std::optional<std::string> MemoryPreferences::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::nullopt;
}

std::optional<std::vector<std::string>> MemoryPreferences::getStringList(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const auto* l = std::get_if<std::vector<std::string>>(&it->second)) return *l;
  return std::nullopt;
}

bool MemoryPreferences::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  return persist();
}

bool MemoryPreferences::setStringList(const std::string& key, const std::vector<std::string>& value) {
  values_[key] = value;
  return persist();
}

bool MemoryPreferences::remove(const std::string& key) {
  if (values_.erase(key) == 0) return true;
  return persist();
}

FilePreferences::FilePreferences(fs::path file) : file_(std::move(file)) {
  load();
}

namespace {

// Parses the file's text; nullopt when it is not a JSON object of strings and string lists.
std::optional<std::map<std::string, PrefValue>> parsePrefs(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return std::nullopt;
  std::map<std::string, PrefValue> out;
  for (const auto& [key, v] : j.items()) {
    if (v.is_string()) {
      out[key] = v.get<std::string>();
    } else if (v.is_array()) {
      std::vector<std::string> list;
      for (const auto& e : v) {
        if (!e.is_string()) return std::nullopt;
        list.push_back(e.get<std::string>());
      }
      out[key] = std::move(list);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

void FilePreferences::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;  // first start
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream buf;
  if (in) buf << in.rdbuf();
  std::optional<std::map<std::string, PrefValue>> parsed;
  if (in && !in.bad()) parsed = parsePrefs(buf.str());
  if (parsed) {
    values_ = std::move(*parsed);
    return;
  }
  // Keep the unreadable file for inspection, out of the way of the next write.
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  fs::path aside = file_;
  aside += ".corrupt-" + std::to_string(stamp);
  fs::rename(file_, aside, ec);
  if (ec) {
    std::fprintf(stderr, "preferences unreadable, using defaults (could not move aside: %s)\n",
                 ec.message().c_str());
  } else {
    movedAside_ = aside;
    std::fprintf(stderr, "preferences unreadable, moved to %s; using defaults\n", aside.c_str());
  }
}

bool FilePreferences::persist() {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    std::visit([&](const auto& x) { j[key] = x; }, v);
  }
  const std::string text = j.dump(1);

  auto fail = [this](const std::string& what) {
    error_ = what;
    std::fprintf(stderr, "preferences not saved: %s\n", what.c_str());
    return false;
  };

  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec) return fail(file_.parent_path().string() + ": " + ec.message());

  fs::path tmp = file_;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(tmp.string() + ": " + std::strerror(errno));
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string err = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(tmp.string() + ": " + err);
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncErr = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const std::string err = std::strerror(synced ? errno : syncErr);
    ::unlink(tmp.c_str());
    return fail(tmp.string() + ": " + err);
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    const std::string err = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(file_.string() + ": " + err);
  }
  error_.clear();
  return true;
}

}  // namespace vc
