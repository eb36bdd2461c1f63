#pragma once
// Key-value preferences of strings and string lists, kept across runs.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vc {

// A stored file that could not be read whole is never written over: it is moved aside, or, where it
// cannot be moved, left alone and nothing is written to it for the rest of the run.
struct PrefsLoadProblem {
  std::filesystem::path file;
  std::string reason;                            // "Permission denied", "damaged" ...
  std::optional<std::filesystem::path> movedTo;  // none: left in place, writes refused
};

// Larger files are no preferences this program wrote (101 saved builds take about half a MiB); they
// are moved aside unread, like damaged ones.
inline constexpr std::size_t kMaxPreferencesBytes = 16u << 20;

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<std::string> getString(const std::string& key) const = 0;
  virtual std::optional<std::vector<std::string>> getStringList(const std::string& key) const = 0;
  // A write is readable at once. False means it did not reach the disk (lastError() says why), and
  // then the value is as it was before the call: a later write never stores it after all.
  virtual bool setString(const std::string& key, const std::string& value) = 0;
  virtual bool setStringList(const std::string& key, const std::vector<std::string>& value) = 0;
  virtual bool remove(const std::string& key) = 0;
  virtual std::string lastError() const = 0;
  // What went wrong reading the stored file at start, for one message to the user; none when it
  // was read whole or did not exist.
  virtual std::optional<PrefsLoadProblem> loadProblem() const { return std::nullopt; }
  // Called with lastError() whenever a write does not reach the disk.
  void onSaveFailure(std::function<void(const std::string& error)> failed) {
    saveFailed_ = std::move(failed);
  }

 protected:
  bool saved(bool ok) {
    if (!ok && saveFailed_) saveFailed_(lastError());
    return ok;
  }

 private:
  std::function<void(const std::string&)> saveFailed_;
};

using PrefValue = std::variant<std::string, std::vector<std::string>>;

// The per-user configuration directory: $XDG_CONFIG_HOME/vellocrest, else ~/.config/vellocrest.
// Empty when neither variable gives an absolute path.
std::filesystem::path configDirectory();

// In memory only; the test double and the fallback when no config directory exists.
class MemoryPreferences : public Preferences {
 public:
  std::optional<std::string> getString(const std::string& key) const override;
  std::optional<std::vector<std::string>> getStringList(const std::string& key) const override;
  bool setString(const std::string& key, const std::string& value) override;
  bool setStringList(const std::string& key, const std::vector<std::string>& value) override;
  bool remove(const std::string& key) override;
  std::string lastError() const override { return error_; }

 protected:
  // Puts `value` (none: removes the key) and persists; a failed persist puts the old value back.
  bool store(const std::string& key, std::optional<PrefValue> value);
  // Called after every change; the in-memory value is already updated.
  virtual bool persist() { return true; }
  std::map<std::string, PrefValue> values_;
  std::string error_;
};

// What a preferences text holds: every string entry and every string of a list entry, up to where
// the text stops being JSON. `whole` is false when anything was dropped or cut off.
struct ParsedPrefs {
  std::map<std::string, PrefValue> values;
  bool whole = true;
};
ParsedPrefs parsePreferences(std::string_view text);

// One JSON object in a file. Every write replaces the file atomically (temporary file, flush,
// rename), so a crash leaves either the old or the new file. A file that cannot be read whole
// (damaged, unreadable, too large, not a file) keeps what could be read of it and is moved aside as
// it was, byte for byte; where it cannot be moved, no write replaces it during this run.
class FilePreferences final : public MemoryPreferences {
 public:
  explicit FilePreferences(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }
  std::optional<PrefsLoadProblem> loadProblem() const override { return problem_; }

 private:
  void load();
  void setAside(std::string reason, const char* suffix);
  bool persist() override;
  std::filesystem::path file_;
  std::optional<PrefsLoadProblem> problem_;
  bool writesRefused_ = false;  // the file could not be read whole nor moved aside
};

}  // namespace vc
