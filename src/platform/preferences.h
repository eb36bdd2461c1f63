#pragma once
// Key-value preferences of strings and string lists, kept across runs.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vc {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<std::string> getString(const std::string& key) const = 0;
  virtual std::optional<std::vector<std::string>> getStringList(const std::string& key) const = 0;
  // A write is readable at once, even when storing it fails; false means it did not reach the
  // disk and lastError() says why.
  virtual bool setString(const std::string& key, const std::string& value) = 0;
  virtual bool setStringList(const std::string& key, const std::vector<std::string>& value) = 0;
  virtual bool remove(const std::string& key) = 0;
  virtual std::string lastError() const = 0;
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
  // Called after every change; the in-memory value is already updated.
  virtual bool persist() { return true; }
  std::map<std::string, PrefValue> values_;
  std::string error_;
};

// One JSON object in a file. Every write replaces the file atomically (temporary file, flush,
// rename), so a crash leaves either the old or the new file. Entries of the wrong kind are dropped
// and the rest kept; a file that held any (or is no JSON object at all) is moved aside as it was. A
// file that cannot be opened (permissions) is reported and left in place.
class FilePreferences final : public MemoryPreferences {
 public:
  explicit FilePreferences(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }
  // Where a file with unreadable entries was moved, when that happened at load.
  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

 private:
  void load();
  bool persist() override;
  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace vc
