#include "platform/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace vc {

namespace fs = std::filesystem;

namespace {
// The program's folder in an XDG base directory: `$xdgVar/vellocrest`, else `~/homeFallback/vellocrest`;
// a relative setting is ignored, as the XDG rules say.
fs::path xdgDirectory(const char* xdgVar, const char* homeFallback) {
  if (const char* xdg = std::getenv(xdgVar); xdg && xdg[0] == '/') return fs::path(xdg) / "vellocrest";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    return fs::path(home) / homeFallback / "vellocrest";
  }
  return {};
}
}  // namespace

fs::path configDirectory() {
  return xdgDirectory("XDG_CONFIG_HOME", ".config");
}

fs::path cacheDirectory() {
  return xdgDirectory("XDG_CACHE_HOME", ".cache");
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
  return store(key, PrefValue(value));
}

bool MemoryPreferences::setStringList(const std::string& key, const std::vector<std::string>& value) {
  return store(key, PrefValue(value));
}

bool MemoryPreferences::remove(const std::string& key) {
  if (!values_.contains(key)) return true;
  return store(key, std::nullopt);
}

bool MemoryPreferences::store(const std::string& key, std::optional<PrefValue> value) {
  std::optional<PrefValue> before;
  if (auto it = values_.find(key); it != values_.end()) before = std::move(it->second);
  if (value) {
    values_[key] = std::move(*value);
  } else {
    values_.erase(key);
  }
  if (persist()) return saved(true);
  // Memory stays what the disk holds: a write that failed is not stored later by the next one.
  if (before) {
    values_[key] = std::move(*before);
  } else {
    values_.erase(key);
  }
  return saved(false);
}

namespace {

// Reads a preferences text in one pass and keeps what is good of it: string entries, and the strings
// of list entries. An entry of another kind, or a list element that is no string, is dropped alone;
// where the text stops being JSON (cut short, a stray byte), what came before it stays.
class PrefsReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit PrefsReader(ParsedPrefs& out) : out_(out) {}

  bool null() override { return dropped(); }
  bool boolean(bool) override { return dropped(); }
  bool number_integer(number_integer_t) override { return dropped(); }
  bool number_unsigned(number_unsigned_t) override { return dropped(); }
  bool number_float(number_float_t, const string_t&) override { return dropped(); }
  bool binary(binary_t&) override { return dropped(); }
  bool string(string_t& s) override {
    if (depth_ == 1) {
      out_.values[key_] = std::move(s);
    } else if (depth_ == 2 && list_) {
      list_->push_back(std::move(s));
    } else {
      return dropped();
    }
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      top_ = true;
    } else {
      dropped();
    }
    ++depth_;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 1) {
      list_.emplace();
    } else if (!dropped()) {
      return false;
    }
    ++depth_;
    return true;
  }
  bool end_array() override {
    if (--depth_ == 1) commitList();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // A list cut short keeps the strings it had before the cut.
    commitList();
    out_.whole = false;
    return false;
  }
  bool sawObject() const { return top_; }

 private:
  // Notes a value that is not kept; false (stop reading) when it is the whole text, not an object.
  bool dropped() {
    out_.whole = false;
    return depth_ > 0;
  }
  void commitList() {
    if (list_) out_.values[key_] = std::move(*list_);
    list_.reset();
  }
  ParsedPrefs& out_;
  int depth_ = 0;
  bool top_ = false;
  std::string key_;
  std::optional<std::vector<std::string>> list_;  // the list entry being read
};

enum class ReadResult { Read, Absent, Failed, TooLarge };

// Why a file could not be read: the kind of problem, the system's error number, the console's text.
struct ReadFailure {
  PrefsLoadProblem::Kind kind = PrefsLoadProblem::Kind::Unreadable;
  int err = 0;
  std::string text;
};

ReadFailure systemFailure(int err) {
  return {PrefsLoadProblem::Kind::Unreadable, err, std::strerror(err)};
}

// The file's bytes, or why they could not be read (no permission, not a regular file ...).
ReadResult readWholeFile(const fs::path& path, std::string& text, ReadFailure& failure) {
  // Non-blocking, so a pipe in the file's place cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file, or a missing folder above it, is a first start; nothing is there to keep.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Absent;
    failure = systemFailure(errno);
    return ReadResult::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    failure = systemFailure(errno);
    ::close(fd);
    return ReadResult::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    failure = S_ISDIR(st.st_mode) ? ReadFailure{PrefsLoadProblem::Kind::Folder, 0, "a folder, not a file"}
                                  : ReadFailure{PrefsLoadProblem::Kind::NotAFile, 0, "not a regular file"};
    ::close(fd);
    return ReadResult::Failed;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxPreferencesBytes) {
    ::close(fd);
    return ReadResult::TooLarge;
  }
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = systemFailure(errno);
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    if (text.size() > kMaxPreferencesBytes) {  // grew while being read
      ::close(fd);
      return ReadResult::TooLarge;
    }
  }
  ::close(fd);
  return ReadResult::Read;
}

// Renames `from` to `to` unless `to` exists: an earlier copy set aside is never replaced.
bool renameNoReplace(const fs::path& from, const fs::path& to, int& err) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  err = errno;
  if (err != EINVAL && err != ENOSYS) return false;
  // A file system without the flag: check first, then rename.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) {
    err = EEXIST;
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  err = errno;
  return false;
}

}  // namespace

ParsedPrefs parsePreferences(std::string_view text) {
  ParsedPrefs out;
  PrefsReader reader(out);
  nlohmann::json::sax_parse(text, &reader);
  if (!reader.sawObject()) out.whole = false;
  return out;
}

FilePreferences::FilePreferences(fs::path file) : file_(std::move(file)) {
  load();
}

void FilePreferences::load() {
  using Kind = PrefsLoadProblem::Kind;
  std::string text;
  ReadFailure failure;
  switch (readWholeFile(file_, text, failure)) {
    case ReadResult::Absent:
      return;  // first start
    case ReadResult::Failed:
      setAside({failure.kind, file_, failure.text, 0, failure.err, std::nullopt}, ".unreadable-");
      return;
    case ReadResult::TooLarge:
      setAside({Kind::TooLarge, file_, "larger than " + std::to_string(kMaxPreferencesBytes >> 20) + " MiB",
                0, 0, std::nullopt},
               ".too-large-");
      return;
    case ReadResult::Read:
      break;
  }
  ParsedPrefs parsed = parsePreferences(text);
  values_ = std::move(parsed.values);
  if (!parsed.whole) {
    setAside({Kind::Damaged, file_, "damaged; kept " + std::to_string(values_.size()) + " entries",
              values_.size(), 0, std::nullopt},
             ".corrupt-");
  }
}

void FilePreferences::setAside(PrefsLoadProblem problem, const char* suffix) {
  problem_ = std::move(problem);
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  fs::path base = file_;
  base += suffix + std::to_string(stamp);
  int err = 0;
  for (int n = 0; n < 100; ++n) {
    fs::path aside = base;
    if (n > 0) aside += "-" + std::to_string(n);
    if (renameNoReplace(file_, aside, err)) {
      problem_->movedTo = aside;
      std::fprintf(stderr, "preferences %s: %s; the file was moved to %s\n", file_.c_str(),
                   problem_->reason.c_str(), aside.c_str());
      return;
    }
    if (err != EEXIST) break;
  }
  // It stays where it is, and whatever this run would write would replace it: nothing is written.
  writesRefused_ = true;
  failure_ = {0, file_.parent_path(),
              file_.string() + ": could not be read (" + problem_->reason + ") nor moved aside (" +
                  std::strerror(err) + "); it is left as it is and nothing is saved"};
  std::fprintf(stderr, "preferences %s\n", failure_.detail.c_str());
}

bool FilePreferences::persist() {
  const fs::path folder = file_.parent_path();
  // `err` says what failed in words a player can be given; `detail` names the file for the console.
  auto fail = [this, &folder](int err, const std::string& detail) {
    failure_ = {err, folder, detail};
    std::fprintf(stderr, "preferences not saved: %s\n", detail.c_str());
    return false;
  };
  if (writesRefused_) return fail(0, failure_.detail);

  nlohmann::json j = nlohmann::json::object();
  for (const auto& entry : values_) {
    // Named, not a structured binding: clang before 16 cannot capture one in a lambda.
    const std::string& key = entry.first;
    std::visit([&j, &key](const auto& x) { j[key] = x; }, entry.second);
  }
  const std::string text = j.dump(1);

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(ec.value(), folder.string() + ": " + ec.message());

  fs::path tmp = file_;
  tmp += ".tmp";
  auto systemFail = [&fail](int err, const fs::path& path) {
    return fail(err, path.string() + ": " + std::strerror(err));
  };
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return systemFail(errno, tmp);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing without an error is a full disk.
      const int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(tmp.c_str());
      return systemFail(err, tmp);
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int syncErr = errno;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const int err = synced ? errno : syncErr;
    ::unlink(tmp.c_str());
    return systemFail(err, tmp);
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return systemFail(err, file_);
  }
  failure_ = {};
  return true;
}

}  // namespace vc
