#include "platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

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
  return saved(persist());
}

bool MemoryPreferences::setStringList(const std::string& key, const std::vector<std::string>& value) {
  values_[key] = value;
  return saved(persist());
}

bool MemoryPreferences::remove(const std::string& key) {
  if (values_.erase(key) == 0) return true;
  return saved(persist());
}

FilePreferences::FilePreferences(fs::path file) : file_(std::move(file)) {
  load();
}

namespace {

// What a preferences file holds: its valid entries, and whether anything else was in it.
struct ParsedPrefs {
  std::map<std::string, PrefValue> values;
  bool clean = true;  // false: not a JSON object, or some entries were dropped
};

// Keeps every entry that is a string or a list of strings; an entry of another kind (a number, or a
// list holding one) is dropped whole, so no list loads shorter than it was written.
ParsedPrefs parsePrefs(const std::string& text) {
  ParsedPrefs out;
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    out.clean = false;
    return out;
  }
  for (const auto& [key, v] : j.items()) {
    if (v.is_string()) {
      out.values[key] = v.get<std::string>();
    } else if (v.is_array() && std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); })) {
      out.values[key] = v.get<std::vector<std::string>>();
    } else {
      out.clean = false;
    }
  }
  return out;
}

// The file's bytes, or why they could not be read (no permission, not a regular file ...).
std::optional<std::string> readWholeFile(const fs::path& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

void FilePreferences::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;  // first start
  std::string readError;
  auto text = readWholeFile(file_, readError);
  if (!text) {
    // Unreadable for lack of permission (or the like): say so and leave the file where it is.
    error_ = file_.string() + ": " + readError;
    std::fprintf(stderr, "preferences not read: %s; using defaults\n", error_.c_str());
    return;
  }
  ParsedPrefs parsed = parsePrefs(*text);
  values_ = std::move(parsed.values);
  if (parsed.clean) return;
  // Keep the file as it was for inspection, out of the way of the next write; the valid entries stay.
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  fs::path aside = file_;
  aside += ".corrupt-" + std::to_string(stamp);
  fs::rename(file_, aside, ec);
  if (ec) {
    std::fprintf(stderr, "preferences partly unreadable, kept %zu entries (could not move aside: %s)\n",
                 values_.size(), ec.message().c_str());
  } else {
    movedAside_ = aside;
    std::fprintf(stderr, "preferences partly unreadable, kept %zu entries; original moved to %s\n",
                 values_.size(), aside.c_str());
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
