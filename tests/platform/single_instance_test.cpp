// One run per settings folder, between real processes: the holder is a child process of the test
// (or the test itself), the later start the other one.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "support/temp_dir.h"

using namespace vc;
using namespace std::chrono_literals;

namespace fs = std::filesystem;

extern char** environ;

namespace {

// A child process running `body`; the test talks to it over two pipes, one byte at a time.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int(int fromTest, int toTest)>& body) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(down[1]);
      ::close(up[0]);
      // No destructors or leak check of the test's objects in the copy.
      ::_exit(body(down[0], up[1]));
    }
    ::close(down[0]);
    ::close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    ::close(toChild_);
    ::close(fromChild_);
  }
  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The child's next byte; 0 when it ended without one.
  char read() const {
    char c = 0;
    while (::read(fromChild_, &c, 1) < 0 && errno == EINTR) {
    }
    return c;
  }
  void tell(char c) const { (void)!::write(toChild_, &c, 1); }
  // A process id the child sent; -1 when none came.
  pid_t receivePid() const {
    pid_t pid = -1;
    return ::read(fromChild_, &pid, sizeof pid) == sizeof pid ? pid : -1;
  }
  // Its exit status, or -1 when it did not exit by itself.
  int wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

char readByte(int fd) {
  char c = 0;
  while (::read(fd, &c, 1) < 0 && errno == EINTR) {
  }
  return c;
}

void writeByte(int fd, char c) {
  (void)!::write(fd, &c, 1);
}

// The test's own end of a holder: waits until `wake` was called, then serves.
struct Serving {
  std::mutex mutex;
  std::condition_variable woken;
  int wakes = 0;
  std::function<void()> wake() {
    return [this] {
      {
        std::lock_guard lock(mutex);
        ++wakes;
      }
      woken.notify_all();
    };
  }
  bool waitForWake(int count, std::chrono::milliseconds limit = 20s) {
    std::unique_lock lock(mutex);
    return woken.wait_for(lock, limit, [&] { return wakes >= count; });
  }
};

}  // namespace

TEST(SingleInstance, ALaterStartHandsItsRequestToTheHolder) {
  TempDir dir;
  const fs::path folder = dir.path() / "vellocrest";
  SingleInstance first(folder);
  ASSERT_EQ(first.role(), SingleInstance::Role::First);
  EXPECT_TRUE(fs::exists(folder)) << "made at the first start";
  struct Case {
    const char* name;
    std::optional<std::string> link;
  };
  const Case kCases[] = {
      {"a link", "hollowmint://app/import?uid=800000000"},
      {"a link with a line break", "brightfen://widget/open\nraise"},
      {"only to come to the front", std::nullopt},
  };
  // Started before the holder listens: the request waits in the socket's queue.
  std::vector<std::unique_ptr<ChildProcess>> later;
  for (const Case& c : kCases) {
    later.push_back(std::make_unique<ChildProcess>([&](int fromTest, int) {
      readByte(fromTest);  // one after another, in the table's order
      SingleInstance second(folder);
      if (second.role() != SingleInstance::Role::Second) return 10;
      return second.handOver({c.link}) == SingleInstance::HandOver::Delivered ? 0 : 11;
    }));
    ASSERT_TRUE(later.back()->started());
  }
  Serving serving;
  first.listen(serving.wake());
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].name);
    later[i]->tell('g');
    ASSERT_TRUE(serving.waitForWake(static_cast<int>(i) + 1));
    std::vector<InstanceRequest> got;
    first.serve([&](const InstanceRequest& r) { got.push_back(r); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].link, kCases[i].link);
    EXPECT_EQ(later[i]->wait(), 0) << "the later start learns that its request was handled";
  }
}

// The lock goes with the process however it ends, and no program it starts keeps it.
TEST(SingleInstance, AHolderThatEndedLeavesTheFolderFree) {
  struct Case {
    const char* name;
    bool killed;  // else it ends by itself, leaving a program it started running
  };
  for (const Case c : {Case{"killed", true}, Case{"ended, a program it started still running", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = dir.path() / "vellocrest";
    pid_t outliving = -1;
    {
      ChildProcess holder([&](int fromTest, int toTest) {
        SingleInstance first(folder);
        if (first.role() != SingleInstance::Role::First) return 10;
        first.listen({});
        if (c.killed) {
          writeByte(toTest, 'r');
          readByte(fromTest);  // until killed
          return 0;
        }
        // A browser opened from the window outlives it.
        const char* argv[] = {"sleep", "30", nullptr};
        pid_t pid = -1;
        if (::posix_spawnp(&pid, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
          return 11;
        (void)!::write(toTest, &pid, sizeof pid);
        return 0;
      });
      ASSERT_TRUE(holder.started());
      if (c.killed) {
        ASSERT_EQ(holder.read(), 'r');
        ::kill(holder.pid(), SIGKILL);
        EXPECT_EQ(holder.wait(), -1);
      } else {
        ASSERT_EQ(holder.wait(), 0);
        outliving = holder.receivePid();
        ASSERT_GT(outliving, 0);
        ASSERT_EQ(::kill(outliving, 0), 0) << "the program it started still runs";
      }
    }
    SingleInstance next(folder);
    EXPECT_EQ(next.role(), SingleInstance::Role::First);
    EXPECT_EQ(next.note(), "") << "and later starts can reach it";
    if (outliving > 0) ::kill(outliving, SIGKILL);
  }
}

// A holder that took the request but never handles it (its loop hangs): the later start does not
// claim success.
TEST(SingleInstance, AHolderThatDoesNotAnswerIsToldApart) {
  TempDir dir;
  const fs::path folder = dir.path() / "vellocrest";
  ChildProcess holder([&](int fromTest, int toTest) {
    SingleInstance first(folder);
    if (first.role() != SingleInstance::Role::First) return 10;
    first.listen({});
    writeByte(toTest, 'r');
    readByte(fromTest);  // never serves
    return 0;
  });
  ASSERT_EQ(holder.read(), 'r');
  SingleInstance second(folder);
  ASSERT_EQ(second.role(), SingleInstance::Role::Second);
  EXPECT_EQ(second.handOver({"brightfen://widget/open"}, 2s, 200ms), SingleInstance::HandOver::NoAnswer);
  holder.tell('q');
  EXPECT_EQ(holder.wait(), 0);
}

// A holder that takes no requests (another computer sharing the folder, where the socket does not
// reach) is said to be out of reach; once it ends, the later start takes the folder itself.
TEST(SingleInstance, AHolderOutOfReachThenGoneLeavesTheFolderToTheLaterStart) {
  TempDir dir;
  const fs::path folder = dir.path() / "vellocrest";
  fs::create_directories(folder);
  ChildProcess holder([&](int fromTest, int toTest) {
    const int fd = ::open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 10;
    writeByte(toTest, 'r');
    readByte(fromTest);
    return 0;
  });
  ASSERT_EQ(holder.read(), 'r');
  SingleInstance later(folder);
  ASSERT_EQ(later.role(), SingleInstance::Role::Second);
  EXPECT_EQ(later.handOver({}, 100ms, 100ms), SingleInstance::HandOver::Unreachable);
  holder.tell('q');
  ASSERT_EQ(holder.wait(), 0);
  EXPECT_EQ(later.handOver({}, 100ms, 100ms), SingleInstance::HandOver::BecameFirst);
  EXPECT_EQ(later.role(), SingleInstance::Role::First);
  SingleInstance third(folder);
  EXPECT_EQ(third.role(), SingleInstance::Role::Second);
}

TEST(SingleInstance, ALinkLongerThanARequestCarriesIsNotSent) {
  TempDir dir;
  SingleInstance first(dir.path());
  SingleInstance second(dir.path());
  ASSERT_EQ(second.role(), SingleInstance::Role::Second);
  const std::string link = "hollowmint://app/import?uid=" + std::string(SingleInstance::kMaxLinkBytes, '1');
  EXPECT_EQ(second.handOver({link}, 100ms, 100ms), SingleInstance::HandOver::TooLong);
}

// Without a folder to lock, the run goes on unguarded (and says why where a folder was meant).
TEST(SingleInstance, NoFolderToLockRunsUnguarded) {
  TempDir dir;
  std::ofstream(dir.path() / "blocked") << "x";
  SingleInstance blocked(dir.path() / "blocked" / "vellocrest");
  EXPECT_EQ(blocked.role(), SingleInstance::Role::Unguarded);
  EXPECT_NE(blocked.note(), "");
  SingleInstance none{fs::path()};
  EXPECT_EQ(none.role(), SingleInstance::Role::Unguarded);
}
