#pragma once
// Work the frame loop runs besides drawing: timers, HTTP transfers and file choosers. They run on the loop's
// own thread right before a frame is drawn; a worker thread that finishes something calls Window::wake().
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/single_instance.h"
#include "platform/url_launcher.h"

namespace vc {

class LoopTasks {
 public:
  virtual ~LoopTasks() = default;
  // Runs everything due now.
  virtual void runDue() = 0;
  // Seconds until the next thing falls due; nothing when no deadline is pending.
  virtual std::optional<double> secondsUntilNextDue() const = 0;
};

// The timers: due callbacks run before the frame; the loop sleeps until the earliest deadline.
class TimerTasks final : public LoopTasks {
 public:
  explicit TimerTasks(Timers& timers) : timers_(timers) {}
  void runDue() override { timers_.runDue(); }
  std::optional<double> secondsUntilNextDue() const override {
    auto left = timers_.timeUntilNext();
    if (!left) return std::nullopt;
    return std::chrono::duration<double>(*left).count();
  }

 private:
  Timers& timers_;
};

// Replies are delivered before each frame. A client that wakes the loop itself when a reply is
// ready (given `wake`) lets it sleep while requests are pending; any other is looked at every
// kPollSeconds while one runs.
class HttpTasks final : public LoopTasks {
 public:
  static constexpr double kPollSeconds = 0.05;
  explicit HttpTasks(HttpClient& http, std::function<void()> wake = {}) : http_(http) {
    if (wake) selfWaking_ = http_.setWake(std::move(wake));
  }
  ~HttpTasks() override {
    if (selfWaking_) http_.setWake({});
  }
  void runDue() override { http_.poll(); }
  std::optional<double> secondsUntilNextDue() const override {
    if (http_.pending() == 0 || selfWaking_) return std::nullopt;
    return kPollSeconds;
  }

 private:
  HttpClient& http_;
  bool selfWaking_ = false;
};

// A file chooser is a process of its own: while one is open the loop looks for its answer every
// kPollSeconds, so the page goes on drawing behind it.
class FileDialogTasks final : public LoopTasks {
 public:
  static constexpr double kPollSeconds = 0.1;
  explicit FileDialogTasks(FileDialogs& files) : files_(files) {}
  void runDue() override { files_.poll(); }
  std::optional<double> secondsUntilNextDue() const override {
    if (!files_.busy()) return std::nullopt;
    return kPollSeconds;
  }

 private:
  FileDialogs& files_;
};

// An opener of web addresses runs as a process of its own: while one runs the loop looks every
// kPollSeconds whether it ended, collecting it and learning whether it failed.
class UrlLauncherTasks final : public LoopTasks {
 public:
  static constexpr double kPollSeconds = 0.2;
  explicit UrlLauncherTasks(UrlLauncher& urls) : urls_(urls) {}
  void runDue() override { urls_.poll(); }
  std::optional<double> secondsUntilNextDue() const override {
    if (!urls_.busy()) return std::nullopt;
    return kPollSeconds;
  }

 private:
  UrlLauncher& urls_;
};

// Requests of later starts on the same settings folder, each handled before the next frame; the
// thread that takes them wakes the loop. The thread ends with this object, before the window it wakes.
class InstanceTasks final : public LoopTasks {
 public:
  using Handle = std::function<void(const InstanceRequest&)>;
  InstanceTasks(SingleInstance& instance, Handle handle, std::function<void()> wake)
      : instance_(instance), handle_(std::move(handle)) {
    instance_.listen(std::move(wake));
  }
  ~InstanceTasks() override { instance_.stopListening(); }
  void runDue() override { instance_.serve(handle_); }
  std::optional<double> secondsUntilNextDue() const override { return std::nullopt; }

 private:
  SingleInstance& instance_;
  Handle handle_;
};

}  // namespace vc
