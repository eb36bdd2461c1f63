// The program told to end by the desktop (logout, `kill`, Ctrl+C in its terminal) ends as when its
// window closes: the build is stored and the next start has it. Through the real program, on an X
// display of the test's own, with real key presses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "x_test_input.h"

using namespace vc;
using namespace std::chrono_literals;

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string textOfFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program on `display`, with its settings and cache in `folder`, its output in files there.
class SignalledRun {
 public:
  SignalledRun(const std::string& display, const fs::path& folder, int number)
      : out_(folder / ("out" + std::to_string(number))), err_(folder / ("err" + std::to_string(number))) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string_view v(*e);
      if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") ||
          v.starts_with("XDG_CONFIG_HOME=") || v.starts_with("XDG_CACHE_HOME="))
        continue;
      env.emplace_back(v);
    }
    env.push_back("DISPLAY=" + display);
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
  ~SignalledRun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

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
  std::string output() const { return textOfFile(out_); }
  std::string errors() const { return textOfFile(err_); }

 private:
  bool ended() {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }
  // User and system time so far, in clock ticks.
  long cpuTicks() const {
    std::istringstream stat(textOfFile("/proc/" + std::to_string(pid_) + "/stat"));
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

}  // namespace

// The level moved from 80 to 1 with the keyboard a moment before the signal, long before the
// autosave's first tick: after the signal the program stores it and ends normally, and the next start
// on the same settings brings it back.
TEST(EndSignals, AProgramToldToEndKeepsItsLastChange) {
  struct Case {
    const char* name;
    int signal;
  };
  const Case kCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<PrivateDisplay> display = PrivateDisplay::start(1600, 1000);
    if (!display) GTEST_SKIP() << "Xvfb did not start";
    XTestInput input(display->name());
    if (!input.ok()) GTEST_SKIP() << "no XTest on " << display->name();
    TempDir folder;
    {
      SignalledRun run(display->name(), folder.path(), 1);
      ASSERT_TRUE(run.waitUntilIdle()) << run.errors();
      // With no window manager the keys go to the window under the pointer. The app bar's menu
      // button, then the character's level slider; Left moves it a stop down, to 1 at most.
      input.move(600, 20);
      for (const char* key :
           {"Tab", "Tab", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left"}) {
        input.tap(key);
        input.flush();
        // Apart as a typist's: a release and a press of the same key at one moment read as its repeat.
        std::this_thread::sleep_for(50ms);
      }
      ASSERT_TRUE(run.waitUntilIdle()) << run.errors();
      ASSERT_EQ(run.output().find("saved"), std::string::npos)
          << "stored before the signal: this tells nothing";
      run.signal(c.signal);
      const std::optional<int> status = run.waitForEnd(10s);
      ASSERT_TRUE(status) << "still running 10 s after the signal";
      EXPECT_TRUE(WIFEXITED(*status)) << (WIFSIGNALED(*status) ? strsignal(WTERMSIG(*status)) : "") << "\n"
                                      << run.errors();
      EXPECT_EQ(WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, 0);
      EXPECT_NE(run.output().find("saved"), std::string::npos) << run.output();
    }
    // The stored build is applied before the first frame, and logged.
    SignalledRun again(display->name(), folder.path(), 2);
    ASSERT_TRUE(again.waitForFirstFrame()) << again.errors();
    EXPECT_NE(again.output().find("level 1\n"), std::string::npos) << again.output();
  }
}
