/*
 * Keeps one running copy per user and config folder. The first start holds an exclusive flock on a
 * lock file there and listens on an abstract Unix socket named from that file. A later start finds
 * the lock taken, sends its raise or link request over the socket, then waits for "ok". On the
 * holder, listen starts a thread that queues requests under a mutex and calls wake; serve, on the
 * app's thread, drains the queue and handles and answers each. stopListening, also run by the
 * destructor, ends the thread through a pipe.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace vc {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kLockFileName = "instance.lock";
constexpr std::string_view kRaise = "raise";
constexpr std::string_view kLinkHead = "link\n";
constexpr std::string_view kAnswer = "ok\n";
// A request is the link and a line; anything longer is no request of ours.
constexpr std::size_t kMaxRequestBytes = SingleInstance::kMaxLinkBytes + 16;
// How long the holder waits for a request to come whole after a connection.
constexpr std::chrono::milliseconds kRequestWait{2000};
constexpr std::chrono::milliseconds kRetryPause{20};

// Clamped at zero so a passed deadline makes poll return at once.
int millisLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

sockaddr_un socketAddress(const std::string& name, socklen_t& length) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Abstract: a NUL first, then the name; nothing on disk to go stale.
  std::memcpy(addr.sun_path + 1, name.data(), name.size());
  // Counts the leading NUL and the name, with no terminator: a 40-byte name gives the offset of
  // sun_path plus 41.
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return addr;
}

// Only a peer whose effective user matches this process's is talked to.
bool sameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Reads until the other end stops writing, `limit` bytes came or `deadline` passed; false unless it
// stopped.
bool readAll(int fd, std::string& out, std::size_t limit, Clock::time_point deadline) {
  char chunk[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, millisLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Zero bytes means the other end shut its writing side, so the message is complete.
    if (n == 0) return true;
    out.append(chunk, static_cast<std::size_t>(n));
    // Only going above the limit fails: with limit 3, "ok\n" passes and a fourth byte fails.
    if (out.size() > limit) return false;
  }
}

bool sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Exactly "raise", or "link\n" followed by the link, which may be empty; anything else is
// rejected.
std::optional<InstanceRequest> parseRequest(std::string_view text) {
  if (text == kRaise) return InstanceRequest{};
  if (text.starts_with(kLinkHead)) return InstanceRequest{std::string(text.substr(kLinkHead.size()))};
  return std::nullopt;
}

}  // namespace

SingleInstance::SingleInstance(const fs::path& folder) : folder_(folder) {
  // No folder, no file to keep: the preferences stay in memory.
  if (folder_.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path lockFile = folder_ / kLockFileName;
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A folder that cannot be written to may still hold the file from an earlier run.
  if (lockFd_ < 0) lockFd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (lockFd_ < 0 || ::fstat(lockFd_, &st) != 0) {
    note_ = lockFile.string() + ": " + std::strerror(errno);
    return;
  }
  // The file, not its path, names the socket: two paths to one folder meet at one name.
  char name[96];
  // With device 0x803, inode 0x1a2b and user 1000 the name ends "-803-1a2b-1000".
  std::snprintf(name, sizeof name, "vellocrest-%llx-%llx-%u", static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino), static_cast<unsigned>(::geteuid()));
  socketName_ = name;
  if (tryTake()) return;
  // EWOULDBLOCK from the non-blocking flock means another process holds the lock; any other error
  // leaves the role as it was and records why.
  if (errno == EWOULDBLOCK) {
    role_ = Role::Second;
  } else {
    note_ = lockFile.string() + ": cannot be locked (" + std::strerror(errno) + ")";
  }
}

SingleInstance::~SingleInstance() {
  stopListening();
  if (listenFd_ >= 0) ::close(listenFd_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::tryTake() {
  // The lock lasts while lockFd_ stays open and is released when it closes or the process ends.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) return false;
  role_ = Role::First;
  // Listening at once: a later start that comes before the window is up waits in the queue.
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length = 0;
  const sockaddr_un addr = socketAddress(socketName_, length);
  // A failed socket still keeps the First role: this run stays the only one, but later starts
  // cannot deliver to it.
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&addr), length) != 0 ||
      ::listen(listenFd_, 8) != 0) {
    note_ = std::string("later starts cannot reach this one: ") + std::strerror(errno);
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
  }
  return true;
}

SingleInstance::HandOver SingleInstance::handOver(const InstanceRequest& request,
                                                  std::chrono::milliseconds connectWait,
                                                  std::chrono::milliseconds answerWait) {
  if (request.link && request.link->size() > kMaxLinkBytes) return HandOver::TooLong;
  socklen_t length = 0;
  const sockaddr_un addr = socketAddress(socketName_, length);
  // Connecting is retried every 20 ms until connectWait passes, covering a holder that has the
  // lock but is not listening yet.
  const auto giveUp = Clock::now() + connectWait;
  int fd = -1;
  for (;;) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return HandOver::Unreachable;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), length) == 0) break;
    ::close(fd);
    // Nobody listens: the holder is just starting, or has ended.
    if (tryTake()) return HandOver::BecameFirst;
    if (Clock::now() >= giveUp) return HandOver::Unreachable;
    std::this_thread::sleep_for(kRetryPause);
  }
  std::string answer;
  const std::string message = request.link ? std::string(kLinkHead) + *request.link : std::string(kRaise);
  // Shutting the write side is what lets the holder's readAll see the request as whole.
  const bool sent = sameUser(fd) && sendAll(fd, message) && ::shutdown(fd, SHUT_WR) == 0;
  const bool answered = sent && readAll(fd, answer, kAnswer.size(), Clock::now() + answerWait);
  ::close(fd);
  if (!sent) return HandOver::Unreachable;
  // Once the request was sent, a missing or wrong answer gives NoAnswer rather than Unreachable.
  return answered && answer == kAnswer ? HandOver::Delivered : HandOver::NoAnswer;
}

void SingleInstance::listen(std::function<void()> wake) {
  if (role_ != Role::First || listenFd_ < 0 || listener_.joinable()) return;
  // The pipe lets stopListening wake the thread out of its blocking poll.
  if (::pipe2(stopFds_, O_CLOEXEC) != 0) {
    note_ = std::string("later starts cannot reach this one: ") + std::strerror(errno);
    return;
  }
  wake_ = std::move(wake);
  // The thread uses this, so the destructor joins it through stopListening before the members go.
  listener_ = std::thread([this] { takeRequests(); });
}

void SingleInstance::stopListening() {
  if (listener_.joinable()) {
    const char stop = 's';
    (void)!::write(stopFds_[1], &stop, 1);
    listener_.join();
  }
  for (int& fd : stopFds_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  std::lock_guard lock(mutex_);
  // Requests queued but not yet served are closed unanswered, so their senders get NoAnswer.
  for (const Pending& p : pending_) ::close(p.fd);
  pending_.clear();
}

void SingleInstance::takeRequests() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopFds_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::string text;
    std::optional<InstanceRequest> request;
    // Reading runs on this thread with a 2 s cap, so a silent peer holds up later connections by
    // at most that long.
    if (sameUser(fd) && readAll(fd, text, kMaxRequestBytes, Clock::now() + kRequestWait))
      request = parseRequest(text);
    if (!request) {
      ::close(fd);
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      pending_.push_back({fd, std::move(*request)});
    }
    // Runs on the listener thread after the request is queued, so a serve it prompts finds the
    // request.
    if (wake_) wake_();
  }
}

void SingleInstance::serve(const std::function<void(const InstanceRequest&)>& handle) {
  std::vector<Pending> taken;
  {
    std::lock_guard lock(mutex_);
    // The mutex is held only for the swap; handle runs without it, so new requests may queue
    // meanwhile.
    taken.swap(pending_);
  }
  for (Pending& p : taken) {
    handle(p.request);
    // The answer goes only after handle returns, so a sender's Delivered means its request was
    // handled.
    sendAll(p.fd, kAnswer);
    ::close(p.fd);
  }
}

}  // namespace vc
