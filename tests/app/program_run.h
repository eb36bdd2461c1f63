#pragma once
// The real program, started by a test as a player starts it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace vc::apptest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The real program started in the background: on `display` (empty: the test's own), with its
// settings in `folder`/config and its cache in `folder`/cache, its output in files named after `name`
// there.
class ProgramRun {
 public:
  explicit ProgramRun(const fs::path& folder, const std::string& display = {}, const std::string& name = "run")
      : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string_view v(*e);
      if ((!display.empty() && v.starts_with("DISPLAY=")) || v.starts_with("WAYLAND_DISPLAY=") ||
          v.starts_with("XDG_CONFIG_HOME=") || v.starts_with("XDG_CACHE_HOME="))
        continue;
      env.emplace_back(v);
    }
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    env.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
    env.push_back("XDG_CACHE_HOME=" + (folder / "cache").string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* argv[] = {VELLOCREST_APP_PATH, "--report-startup", nullptr};
    if (::posix_spawn(&pid_, VELLOCREST_APP_PATH, &files, nullptr, const_cast<char**>(argv), envp.data()) !=
        0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  ~ProgramRun() { stop(SIGKILL); }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Until its first frame is shown.
  bool waitForFirstFrame() {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (output().find("first-frame-realtime") == std::string::npos) {
      if (std::chrono::steady_clock::now() > giveUp || ended()) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }
  // Until it has used no CPU for a while: its start-up done, or the input sent taken.
  bool waitUntilIdle() {
    if (!waitForFirstFrame()) return false;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    long before = cpuTicks();
    for (;;) {
      std::this_thread::sleep_for(500ms);
      const long now = cpuTicks();
      if (now == before) return true;
      if (now < 0 || std::chrono::steady_clock::now() > giveUp) return false;
      before = now;
    }
  }
  void signal(int sig) { ::kill(pid_, sig); }
  // Sends the signal and waits for the end.
  void stop(int sig) {
    if (pid_ <= 0) return;
    ::kill(pid_, sig);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Its wait status once it has ended, or none after `limit`.
  std::optional<int> waitForEnd(std::chrono::seconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < giveUp) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status;
      }
      std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
  }
  std::string output() const { return readWhole(out_); }
  std::string errors() const { return readWhole(err_); }

 private:
  static std::string readWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool ended() {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }
  // User and system time so far, in clock ticks.
  long cpuTicks() const {
    std::istringstream stat(readWhole("/proc/" + std::to_string(pid_) + "/stat"));
    std::string field;
    // The name (field 2) has no blanks: the program's own.
    for (int i = 1; i <= 13 && stat >> field;) ++i;
    long user = -1, system = -1;
    stat >> user >> system;
    return user < 0 || system < 0 ? -1 : user + system;
  }

  fs::path out_, err_;
  pid_t pid_ = -1;
};

}  // namespace vc::apptest
