/*
 * Runs an external file chooser as a child process and, once it exits, finishes the save or read
 * of the path it printed; it also holds the file helpers this uses and a scripted double for
 * tests. save() and open() build the chooser's arguments and pass them to start(), which spawns
 * the program with its stdout on a non-blocking pipe. poll(), called repeatedly, drains the pipe
 * and reaps the child without waiting, then answer() turns the exit status and output into a
 * result. A request made while busy() fails at once through its callback.
 */
#include "platform/file_dialogs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/log_text.h"

// Passed to posix_spawnp, so the chooser inherits this program's environment.
extern char** environ;

namespace vc {

namespace {

// zenity's exit status when the user cancels or closes the chooser.
constexpr int kChooserCancelled = 1;
// A path is short; anything beyond this is not a path and is dropped.
constexpr std::size_t kMaxOutput = 64 * 1024;

std::string errnoText(int err) {
  return std::strerror(err);
}

// A file as a message names it: its name as an excerpt. The user has just chosen it, and a path can
// be long and hold anything a file name may.
std::string shownName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // A path ending in a separator has no file name, so the whole path is shown instead;
  // "/home/u/notes.txt" shows as "notes.txt".
  return excerpt(name.empty() ? file.string() : name);
}

FileDialogResult failure(std::string error, std::filesystem::path path = {}) {
  FileDialogResult r;
  r.status = FileDialogStatus::Failed;
  r.error = std::move(error);
  r.path = std::move(path);
  return r;
}

// The permissions a newly created file gets: the existing file's, else 0666 less the umask.
mode_t modeFor(const std::filesystem::path& target) {
  struct stat st {};
  // Only a regular file's mode is kept, masked to its permission bits; a missing file or a
  // directory falls through to the umask.
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  // The umask can be read only by setting it, so it is set to 0 and put straight back; a umask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write() may take only part of the bytes, so the loop goes on from `done`, retrying after
    // EINTR.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string writeFileReplacing(const std::filesystem::path& target, const std::string& bytes) {
  // A bare file name is saved in the current directory.
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "Could not create the folder " + shownName(dir) + ": " + ec.message();
  // The temporary sits beside the target, so rename() stays on one file system and swaps the file
  // in one step. Readers see the old contents or the new, never a half-written file. "a.txt" gives
  // ".a.txt.XXXXXX", whose last six characters mkostemp replaces.
  std::string tmp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return "Could not save " + shownName(target) + ": " + errnoText(errno);
  // Each step runs only if the one before succeeded; fsync puts the bytes on disk before the
  // rename makes them visible.
  bool ok = ::fchmod(fd, modeFor(target)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved before close() can change errno, so the message names the step that failed.
  int err = errno;
  // A close failure is reported only when nothing failed before it.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  // On any failure the temporary is removed and the target is left as it was.
  if (!ok) {
    ::unlink(tmp.c_str());
    return "Could not save " + shownName(target) + ": " + errnoText(err);
  }
  return {};
}

std::string readSmallFile(const std::filesystem::path& file, std::string& out, std::size_t limit) {
  // Non-blocking, so a FIFO picked by mistake cannot hang the loop; it is refused below.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "Could not open " + shownName(file) + ": " + errnoText(errno);
  struct stat st {};
  std::string error;
  // A limit of 1048576 reads "1 MiB"; a limit of 1000 reads "1000 bytes".
  const std::string tooLarge =
      shownName(file) + " is larger than " +
      (limit % (1 << 20) == 0 ? std::to_string(limit >> 20) + " MiB" : std::to_string(limit) + " bytes") +
      " and was not opened";
  // fstat on the open descriptor checks the very file that will be read.
  if (::fstat(fd, &st) != 0) {
    error = "Could not open " + shownName(file) + ": " + errnoText(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = shownName(file) + " is not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    error = tooLarge;
  } else {
    // Room for the file as fstat saw it and one byte more, which tells a file that grew since: it
    // is read on up to one byte beyond the limit. (A buffer of the limit would stay with the text.)
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "Could not read " + shownName(file) + ": " + errnoText(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
      // A full buffer still within the limit grows, doubling but capped at limit + 1. For st_size
      // 10 and limit 100: the buffer holds 11, and if the file grew, 22. Once 101 bytes are read,
      // the buffer is full past the limit, the loop ends, and the file is refused.
      if (got == bytes.size() && got <= limit) bytes.resize(std::min(limit + 1, 2 * got));
    }
    if (error.empty() && got > limit) error = tooLarge;
    if (error.empty()) {
      // Trims the unused room; on any error `out` is left untouched.
      bytes.resize(got);
      out = std::move(bytes);
    }
  }
  ::close(fd);
  return error;
}

ChooserFileDialogs::ChooserFileDialogs(std::string program, std::filesystem::path startDir)
    : program_(std::move(program)), startDir_(std::move(startDir)) {}

ChooserFileDialogs::~ChooserFileDialogs() {
  // A chooser still open is asked to end, then polled every 10 ms for up to a second before it is
  // killed and reaped.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    // A chooser ends at once on SIGTERM; one that does not is killed so the wait cannot hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (pipe_ >= 0) ::close(pipe_);
}

void ChooserFileDialogs::save(FileSaveRequest request, FileDialogDone done) {
  if (busy()) {
    done(failure("A file chooser is already open"));
    return;
  }
  // Only the part after the last '/' is kept. With no slash, rfind's npos + 1 wraps to 0 and keeps
  // the whole name; "dir/a.txt" gives "a.txt". "." and ".." are dropped.
  std::string name = request.suggestedName.substr(request.suggestedName.rfind('/') + 1);
  if (name == "." || name == "..") name.clear();
  std::vector<std::string> args{"--file-selection", "--save", "--confirm-overwrite",
                                "--title=" + request.title};
  if (!startDir_.empty() || !name.empty())
    args.push_back("--filename=" + (startDir_.empty() ? name : (startDir_ / name).string()));
  saving_ = true;
  // Held until the chooser answers, then written by answer() to the chosen path.
  contents_ = std::move(request.contents);
  start(std::move(args), std::move(done));
}

void ChooserFileDialogs::open(FileOpenRequest request, FileDialogDone done) {
  if (busy()) {
    done(failure("A file chooser is already open"));
    return;
  }
  std::vector<std::string> args{"--file-selection", "--title=" + request.title};
  // The empty component adds a trailing separator, as "/home/u" gives "--filename=/home/u/".
  if (!startDir_.empty()) args.push_back("--filename=" + (startDir_ / "").string());
  if (!request.extensions.empty()) {
    // filterName "Text" with extensions {"txt", "md"} gives "--file-filter=Text | *.txt *.md".
    std::string filter = "--file-filter=" + request.filterName + " |";
    for (const auto& ext : request.extensions) filter += " *." + ext;
    args.push_back(std::move(filter));
  }
  saving_ = false;
  contents_.clear();
  start(std::move(args), std::move(done));
}

void ChooserFileDialogs::start(std::vector<std::string> args, FileDialogDone done) {
  if (program_.empty()) {
    done(failure("No file chooser is set up"));
    return;
  }
  int fds[2];
  // Both ends are close-on-exec; the child gets its stdout through the dup2 below.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    done(failure("Could not start the file chooser: " + errnoText(errno)));
    return;
  }
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  args.insert(args.begin(), program_);
  std::vector<char*> argv;
  // argv points into `args`, which must outlive the posix_spawnp call below.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The chooser's answer comes on its stdout; it reads nothing and its warnings go nowhere.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (err != 0) {
    ::close(fds[0]);
    if (err == ENOENT)
      done(failure("No file chooser: \"" + program_ + "\" is not installed"));
    else
      done(failure("Could not start the file chooser \"" + program_ + "\": " + errnoText(err)));
    return;
  }
  pid_ = pid;
  pipe_ = fds[0];
  output_.clear();
  done_ = std::move(done);
}

void ChooserFileDialogs::readOutput() {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(pipe_, buf, sizeof buf);
    if (n > 0) {
      // Output beyond kMaxOutput is read and dropped, so the pipe keeps draining and the chooser
      // never stalls on a full pipe.
      if (output_.size() < kMaxOutput) output_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return;  // drained for now (EAGAIN) or the chooser closed its end
  }
}

void ChooserFileDialogs::poll() {
  if (pid_ <= 0) return;
  // Draining before waitpid keeps a chooser with much output from blocking on a full pipe and
  // never exiting.
  readOutput();
  int status = 0;
  const pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == 0) return;
  // Read again after the exit, to take what was written since the first read.
  readOutput();
  ::close(pipe_);
  pipe_ = -1;
  pid_ = -1;
  FileDialogResult result =
      r < 0 ? failure("The file chooser was lost: " + errnoText(errno)) : answer(status);
  contents_.clear();
  output_.clear();
  // pid_ is cleared and done_ moved out before the callback runs, so a callback that starts
  // another chooser does not lose its new callback.
  FileDialogDone done = std::move(done_);
  done_ = nullptr;
  done(result);
}

FileDialogResult ChooserFileDialogs::answer(int waitStatus) {
  if (WIFSIGNALED(waitStatus))
    return failure("The file chooser stopped (signal " + std::to_string(WTERMSIG(waitStatus)) + ")");
  const int code = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  // A cancelled chooser gives a default-constructed result rather than a failure.
  if (code == kChooserCancelled) return {};
  if (code != 0) return failure("The file chooser failed (exit status " + std::to_string(code) + ")");
  std::string chosen = output_;
  // One trailing newline is stripped, so "/tmp/a.txt\n" gives "/tmp/a.txt"; an empty answer or one
  // of several lines is refused.
  if (!chosen.empty() && chosen.back() == '\n') chosen.pop_back();
  if (chosen.empty() || chosen.find('\n') != std::string::npos)
    return failure("The file chooser gave no single file");
  FileDialogResult r;
  r.status = FileDialogStatus::Done;
  r.path = chosen;
  std::string error = saving_ ? writeFileReplacing(r.path, contents_) : readSmallFile(r.path, r.contents);
  // The failure keeps the path, so the caller can still name the file.
  if (!error.empty()) return failure(std::move(error), r.path);
  return r;
}

bool ScriptedFileDialogs::refuseWhileBusy(const FileDialogDone& done) {
  if (!busy()) return false;
  done(failure("A file chooser is already open"));
  return true;
}

void ScriptedFileDialogs::save(FileSaveRequest request, FileDialogDone done) {
  if (refuseWhileBusy(done)) return;
  // Each request is recorded for the test to inspect.
  saves_.push_back(std::move(request));
  done_ = std::move(done);
}

void ScriptedFileDialogs::open(FileOpenRequest request, FileDialogDone done) {
  if (refuseWhileBusy(done)) return;
  opens_.push_back(std::move(request));
  done_ = std::move(done);
}

void ScriptedFileDialogs::poll() {
  if (!done_) return;
  FileDialogResult result;
  // With no scripted answer queued, a default-constructed result is delivered.
  if (!answers_.empty()) {
    result = std::move(answers_.front());
    answers_.pop_front();
  }
  FileDialogDone done = std::move(done_);
  done_ = nullptr;
  done(result);
}

}  // namespace vc
