// The program told to end by the desktop (logout, `kill`, Ctrl+C in its terminal) ends as when its
// window closes: the build is stored and the next start has it. Through the real program, on an X
// display of the test's own, with real key presses.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "program_run.h"
#include "support/temp_dir.h"
#include "x_test_input.h"

using namespace vc;
using namespace vc::apptest;
using namespace std::chrono_literals;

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
      ProgramRun run(folder.path(), display->name(), "first");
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
    ProgramRun again(folder.path(), display->name(), "again");
    ASSERT_TRUE(again.waitForFirstFrame()) << again.errors();
    EXPECT_NE(again.output().find("level 1\n"), std::string::npos) << again.output();
  }
}
