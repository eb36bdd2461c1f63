#pragma once
// File-system conditions that root does not feel or that need a mount of their own: a file or
// folder without permissions, a read-only folder, a full disk. Each is made real in a forked child,
// so the test process keeps its user and its mounts:
//   - permissions: the child gives up root (becomes "nobody"), so mode bits hold;
//   - read-only and full: the child mounts a small tmpfs in a private mount namespace (a user
//     namespace of its own when it is not root).
// gtest assertions work inside the child: their failures print from there and fail the test here.
// Where the machine allows neither (no namespaces, no unprivileged user), the test is skipped with
// the reason.
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace vc {

// Runs `body` in a child process and waits for it. `body` returns why it cannot run on this machine,
// or nothing when it ran; that reason is returned here (empty: it ran, and its failures count).
inline std::string runInChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return std::string("no pipe: ") + std::strerror(errno);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) return std::string("no fork: ") + std::strerror(errno);
  if (pid == 0) {
    ::close(pipeFds[0]);
    // Only what fails in here counts: the test may have failed before.
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    const std::string skip = body();
    if (!skip.empty()) (void)!::write(pipeFds[1], skip.data(), skip.size());
    bool failed = false;
    for (int i = before; i < result.total_part_count(); ++i)
      failed = failed || result.GetTestPartResult(i).failed();
    std::fflush(stdout);
    std::fflush(stderr);
    // No destructors or leak check of the parent's objects in the copy.
    ::_exit(!skip.empty() ? 77 : failed ? 1 : 0);
  }
  ::close(pipeFds[1]);
  std::string skip;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    skip.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return skip.empty() ? "skipped" : skip;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed (messages above)";
  return {};
}

// In a child: from here on mode bits hold, also for root, which becomes "nobody". Why not, or empty.
inline std::string dropRoot() {
  if (::geteuid() != 0) return {};
  constexpr uid_t kNobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
    return std::string("cannot become an unprivileged user: ") + std::strerror(errno);
  return {};
}

// In a child: `dir` (existing) holds a fresh tmpfs of `bytes`, in a mount namespace of its own.
// Why not, or empty.
inline std::string mountSmallFs(const std::filesystem::path& dir, std::size_t bytes) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWNS) != 0) {
    // Not privileged: a user namespace of its own may mount.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("no mount namespace on this machine: ") + std::strerror(errno);
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("cannot make the mounts private: ") + std::strerror(errno);
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    return std::string("cannot mount a small file system: ") + std::strerror(errno);
  return {};
}

// In a child, after mountSmallFs(dir): the file system at `dir` becomes read-only.
inline std::string remountReadOnly(const std::filesystem::path& dir) {
  if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
    return std::string("cannot make the file system read-only: ") + std::strerror(errno);
  return {};
}

// Fills the file system holding `dir` to the last byte.
inline void fillUp(const std::filesystem::path& dir) {
  std::FILE* f = std::fopen((dir / "filler").c_str(), "wb");
  if (!f) return;
  std::setvbuf(f, nullptr, _IONBF, 0);
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
  }
  while (std::fputc('f', f) != EOF) {
  }
  std::fclose(f);
}

}  // namespace vc
