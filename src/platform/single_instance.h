#pragma once
// One running program per settings folder. Each process keeps the preferences in memory and writes
// the file whole, so two on one folder would silently drop what the other saved (a saved build, the
// current build). The first start takes the folder for as long as it runs; a later start hands it
// its link, or asks it only to come to the front, and ends.
//
// The folder is taken with flock(2) on a file in it. The lock goes with the process however that
// ends, so a crash never blocks the next start, and no process it starts (a browser) inherits it.
// Requests travel over a Unix socket in the abstract namespace, named after that lock file and the
// user; each end checks that the other runs as the same user.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vc {

// What a later start asks of the running one.
struct InstanceRequest {
  std::optional<std::string> link;  // none: only come to the front
};

class SingleInstance {
 public:
  enum class Role {
    First,      // this process holds the folder
    Second,     // another process holds it: hand the request over and end
    Unguarded,  // the folder could not be taken (none, or not writable): run without the guard
  };
  enum class HandOver {
    Delivered,    // the running one handled the request
    NoAnswer,     // it took the request but did not answer in time (busy, or hung)
    Unreachable,  // nobody could be reached: the holder runs on another computer sharing the folder,
                  // or is no program of this kind
    TooLong,      // the link is longer than any request carries
    BecameFirst,  // the holder ended meanwhile: this process holds the folder now
  };

  // The longest link a request carries.
  static constexpr std::size_t kMaxLinkBytes = 64 * 1024;
  // How long a later start tries to reach the holder (which listens a moment after it took the
  // folder), and how long it waits for the holder to handle the request (its window may be opening).
  static constexpr std::chrono::milliseconds kConnectWait{2000};
  static constexpr std::chrono::milliseconds kAnswerWait{10000};

  explicit SingleInstance(const std::filesystem::path& folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Role role() const { return role_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Why the folder is unguarded, or why a first cannot take requests; for the console.
  const std::string& note() const { return note_; }

  // Second: hands `request` to the holder and waits until it has handled it.
  HandOver handOver(const InstanceRequest& request, std::chrono::milliseconds connectWait = kConnectWait,
                    std::chrono::milliseconds answerWait = kAnswerWait);

  // First: from now on takes requests on a thread of its own, calling `wake` there whenever one has
  // come. Requests sent before wait in the socket's queue.
  void listen(std::function<void()> wake);
  // Ends the thread; requests not yet served get no answer.
  void stopListening();
  // First, on the loop's thread: hands each request that has come to `handle`, then answers it.
  void serve(const std::function<void(const InstanceRequest&)>& handle);

 private:
  struct Pending {
    int fd;
    InstanceRequest request;
  };
  bool tryTake();
  void takeRequests();

  std::filesystem::path folder_;
  Role role_ = Role::Unguarded;
  std::string note_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  int stopFds_[2] = {-1, -1};
  std::string socketName_;  // the abstract name, without its leading NUL
  std::function<void()> wake_;
  std::thread listener_;
  std::mutex mutex_;
  std::vector<Pending> pending_;
};

}  // namespace vc
