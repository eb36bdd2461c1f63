#pragma once
// The desktop asks a program to end with a signal: SIGTERM at logout or from `kill`, SIGHUP when the
// session or the terminal goes, SIGINT from Ctrl+C. Left to their default action the program would
// die at once and lose what changed since the last autosave. Caught here, a signal only notes
// itself (the handler writes one byte to a pipe) and a thread of this object wakes the frame loop,
// which then ends as when the window closes. A second signal ends the program at once: the first
// puts the default action back, so a closing step that hangs can still be ended.
#include <functional>
#include <thread>

namespace vc {

// Something outside the window asked the program to end.
class EndRequests {
 public:
  virtual ~EndRequests() = default;
  virtual bool requested() const = 0;
};

class StopSignals final : public EndRequests {
 public:
  // Catches SIGTERM, SIGINT and SIGHUP from now on; `wake` is called on a thread of this object
  // each time one comes. One at a time in a process.
  explicit StopSignals(std::function<void()> wake);
  // Puts the handling there was before back.
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool requested() const override { return signal() != 0; }
  // The signal that came first; 0 while none has.
  int signal() const;

 private:
  void watch();

  std::function<void()> wake_;
  int fds_[2] = {-1, -1};  // the pipe the handler writes to and the thread reads
  std::thread watcher_;
};

}  // namespace vc
