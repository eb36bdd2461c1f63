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
  enum class Kind {
    Damaged,     // not JSON throughout, or entries of another kind: `kept` entries were read
    Unreadable,  // the system refused to read it (`err`)
    TooLarge,    // larger than any file this program writes; not read
    Folder,      // a folder stands in the file's place
    NotAFile,    // a pipe, a socket or a device stands in the file's place
  };
  Kind kind = Kind::Damaged;
  std::filesystem::path file;
  std::string reason;  // for the console: "Permission denied", "damaged; kept 3 entries" ...
  std::size_t kept = 0;
  int err = 0;
  std::optional<std::filesystem::path> movedTo;  // none: left in place, writes refused
};

// Why a write did not reach the disk. `err` is the system's error number; 0 when writes are refused
// for the run (the stored file could not be read whole nor moved aside). `detail` is for the console:
// the path and the system's own text.
struct SaveFailure {
  int err = 0;
  std::filesystem::path folder;  // where the file is kept
  std::string detail;
};

// Larger files are no preferences this program wrote (101 saved builds take about half a MiB); they
// are moved aside unread, like damaged ones.
inline constexpr std::size_t kMaxPreferencesBytes = 16u << 20;

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<std::string> getString(const std::string& key) const = 0;
  virtual std::optional<std::vector<std::string>> getStringList(const std::string& key) const = 0;
  // A write is readable at once. False means it did not reach the disk (lastFailure() says why), and
  // then the value is as it was before the call: a later write never stores it after all.
  virtual bool setString(const std::string& key, const std::string& value) = 0;
  virtual bool setStringList(const std::string& key, const std::vector<std::string>& value) = 0;
  virtual bool remove(const std::string& key) = 0;
  virtual SaveFailure lastFailure() const = 0;
  // The console's text of the last failure.
  std::string lastError() const { return lastFailure().detail; }
  // What went wrong reading the stored file at start, for one message to the user; none when it
  // was read whole or did not exist.
  virtual std::optional<PrefsLoadProblem> loadProblem() const { return std::nullopt; }
  // Called with lastFailure() whenever a write does not reach the disk, unless a CallerTells of
  // this store lives.
  void onSaveFailure(std::function<void(const SaveFailure& failure)> failed) {
    saveFailed_ = std::move(failed);
  }

  // While one lives, the code that writes tells the user of a failed write itself (Save Build's own
  // bar), so the hook of onSaveFailure does not tell it a second time.
  class CallerTells {
   public:
    explicit CallerTells(Preferences& prefs) : prefs_(prefs) { ++prefs_.callerTells_; }
    ~CallerTells() { --prefs_.callerTells_; }
    CallerTells(const CallerTells&) = delete;
    CallerTells& operator=(const CallerTells&) = delete;

   private:
    Preferences& prefs_;
  };

 protected:
  bool saved(bool ok) {
    if (!ok && saveFailed_ && callerTells_ == 0) saveFailed_(lastFailure());
    return ok;
  }

 private:
  std::function<void(const SaveFailure&)> saveFailed_;
  int callerTells_ = 0;
};

using PrefValue = std::variant<std::string, std::vector<std::string>>;

// The per-user configuration directory: $XDG_CONFIG_HOME/vellocrest, else ~/.config/vellocrest.
// Empty when neither variable gives an absolute path.
std::filesystem::path configDirectory();

// The per-user cache directory: $XDG_CACHE_HOME/vellocrest, else ~/.cache/vellocrest. Empty when
// neither variable gives an absolute path.
std::filesystem::path cacheDirectory();

// In memory only; the test double and the fallback when no config directory exists.
class MemoryPreferences : public Preferences {
 public:
  std::optional<std::string> getString(const std::string& key) const override;
  std::optional<std::vector<std::string>> getStringList(const std::string& key) const override;
  bool setString(const std::string& key, const std::string& value) override;
  bool setStringList(const std::string& key, const std::vector<std::string>& value) override;
  bool remove(const std::string& key) override;
  SaveFailure lastFailure() const override { return failure_; }

 protected:
  // Puts `value` (none: removes the key) and persists; a failed persist puts the old value back.
  bool store(const std::string& key, std::optional<PrefValue> value);
  // Called after every change; the in-memory value is already updated.
  virtual bool persist() { return true; }
  std::map<std::string, PrefValue> values_;
  SaveFailure failure_;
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
  void setAside(PrefsLoadProblem problem, const char* suffix);
  bool persist() override;
  std::filesystem::path file_;
  std::optional<PrefsLoadProblem> problem_;
  bool writesRefused_ = false;  // the file could not be read whole nor moved aside
};

}  // namespace vc
