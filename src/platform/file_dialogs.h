#pragma once
// The desktop's file chooser, for saving and opening small files (build records, card pictures).
// The real one starts a chooser program (zenity, or whatever the settings name) as a child process
// from an argument vector, never through a shell, and reads the chosen path from a pipe. It does
// not wait for the user: the frame loop calls poll() while a chooser is open (see busy()), so the
// page keeps drawing, and the answer arrives through the request's callback. One chooser at a time.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vc {

// Opening refuses anything larger: build records are a few kilobytes.
inline constexpr std::size_t kMaxOpenBytes = std::size_t{1} << 20;

struct FileSaveRequest {
  std::string title;
  // The name offered; only the part after the last "/" is used.
  std::string suggestedName;
  // Written to the chosen path, replacing a file of that name.
  std::string contents;
};

struct FileOpenRequest {
  std::string title;
  // The chooser offers only these extensions ("txt"), shown under filterName; none: every file.
  std::string filterName;
  std::vector<std::string> extensions;
};

enum class FileDialogStatus { Done, Cancelled, Failed };

struct FileDialogResult {
  FileDialogStatus status = FileDialogStatus::Cancelled;
  std::filesystem::path path;  // the chosen file (also on a failure after the choice)
  std::string contents;        // opening: the file's bytes
  std::string error;           // Failed: what went wrong, in words for the user
};

// Runs exactly once per request, on the loop thread.
using FileDialogDone = std::function<void(const FileDialogResult&)>;

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Lets the user pick where to save request.contents, then writes them there. A refused request
  // (a chooser already open, no chooser installed) gets its Failed answer at once; otherwise the
  // answer comes from poll() once the user has chosen or cancelled.
  virtual void save(FileSaveRequest request, FileDialogDone done) = 0;
  // Lets the user pick one file and reads it (at most kMaxOpenBytes); answered like save().
  virtual void open(FileOpenRequest request, FileDialogDone done) = 0;
  // A chooser is open and its answer still to come.
  virtual bool busy() const = 0;
  // Collects the answer of a chooser that has ended and runs its callback; does nothing otherwise.
  virtual void poll() = 0;
};

// zenity's command line. The program is looked up in PATH unless it is a path; dialogs start in
// startDir (the working directory when empty).
class ChooserFileDialogs final : public FileDialogs {
 public:
  explicit ChooserFileDialogs(std::string program = "zenity", std::filesystem::path startDir = {});
  // A chooser still open is closed and reaped; its callback does not run.
  ~ChooserFileDialogs() override;
  ChooserFileDialogs(const ChooserFileDialogs&) = delete;
  ChooserFileDialogs& operator=(const ChooserFileDialogs&) = delete;

  void save(FileSaveRequest request, FileDialogDone done) override;
  void open(FileOpenRequest request, FileDialogDone done) override;
  bool busy() const override { return pid_ > 0; }
  void poll() override;

 private:
  void start(std::vector<std::string> args, FileDialogDone done);
  void readOutput();
  FileDialogResult answer(int waitStatus);

  std::string program_;
  std::filesystem::path startDir_;
  int pid_ = -1;
  int pipe_ = -1;
  std::string output_;
  bool saving_ = false;
  std::string contents_;  // what a save writes
  FileDialogDone done_;
};

// Writes `bytes` to a temporary file beside `target` and renames it over `target`, so a failed
// write never leaves a half-written file; missing folders are created. The error text, or empty.
std::string writeFileReplacing(const std::filesystem::path& target, const std::string& bytes);

// Reads a regular file of at most `limit` bytes into `out`. The error text, or empty.
std::string readSmallFile(const std::filesystem::path& file, std::string& out,
                          std::size_t limit = kMaxOpenBytes);

// Test double: every chooser gives the next scripted answer when poll() runs (a user who cancels
// once the script is used up). Requests are recorded; saves write nothing.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  void answer(FileDialogResult result) { answers_.push_back(std::move(result)); }

  void save(FileSaveRequest request, FileDialogDone done) override;
  void open(FileOpenRequest request, FileDialogDone done) override;
  bool busy() const override { return static_cast<bool>(done_); }
  void poll() override;

  const std::vector<FileSaveRequest>& saves() const { return saves_; }
  const std::vector<FileOpenRequest>& opens() const { return opens_; }

 private:
  bool refuseWhileBusy(const FileDialogDone& done);

  std::deque<FileDialogResult> answers_;
  std::vector<FileSaveRequest> saves_;
  std::vector<FileOpenRequest> opens_;
  FileDialogDone done_;
};

}  // namespace vc
