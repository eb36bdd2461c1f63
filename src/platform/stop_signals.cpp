#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace vc {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

// What the handler touches: lock-free atomics only, so it is safe in a signal handler.
std::atomic<int> gWriteFd{-1};
std::atomic<int> gCaught{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The handling there was before a StopSignals took over.
struct sigaction gPrevious[kSignalCount];

// Only what is async-signal-safe: sigaction, write, the atomics.
void onStopSignal(int sig) {
  const int savedErrno = errno;
  // From now on another of them ends the program at once.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int s : kStopSignals) sigaction(s, &byDefault, nullptr);
  int none = 0;
  gCaught.compare_exchange_strong(none, sig);
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (const int fd = gWriteFd.load(); fd >= 0) (void)!write(fd, &byte, 1);
  errno = savedErrno;
}

// The byte that tells the watching thread to end: no signal has the number 0.
constexpr unsigned char kEndWatching = 0;

}  // namespace

StopSignals::StopSignals(std::function<void()> wake) : wake_(std::move(wake)) {
  gCaught = 0;
  if (::pipe2(fds_, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "vellocrest: signals end the program without saving: %s\n", std::strerror(errno));
    fds_[0] = fds_[1] = -1;
    return;
  }
  // The handler never waits on a full pipe: a byte already there wakes the thread all the same.
  ::fcntl(fds_[1], F_SETFL, ::fcntl(fds_[1], F_GETFL) | O_NONBLOCK);
  gWriteFd = fds_[1];
  watcher_ = std::thread([this] { watch(); });
  struct sigaction caught {};
  caught.sa_handler = onStopSignal;
  sigemptyset(&caught.sa_mask);
  for (int s : kStopSignals) sigaddset(&caught.sa_mask, s);
  caught.sa_flags = SA_RESTART;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kStopSignals[i], &caught, &gPrevious[i]);
}

StopSignals::~StopSignals() {
  if (!watcher_.joinable()) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kStopSignals[i], &gPrevious[i], nullptr);
  gWriteFd = -1;
  (void)!::write(fds_[1], &kEndWatching, 1);
  watcher_.join();
  ::close(fds_[0]);
  ::close(fds_[1]);
}

int StopSignals::signal() const {
  return gCaught.load();
}

void StopSignals::watch() {
  for (;;) {
    unsigned char byte = kEndWatching;
    const ssize_t n = ::read(fds_[0], &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || byte == kEndWatching) return;
    if (wake_) wake_();
  }
}

}  // namespace vc
