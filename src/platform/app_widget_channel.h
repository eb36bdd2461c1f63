#pragma once
// The home-screen widget's channel: the cookie and the server handed to a widget that shows the
// account's state. The desktop has no such widget, so its channel sends nothing.
#include <string>
#include <utility>
#include <vector>

namespace vc {

class AppWidgetChannel {
 public:
  virtual ~AppWidgetChannel() = default;
  // Whether a widget listens on this system.
  virtual bool present() const = 0;
  virtual void setAppWidgetCookie(const std::string& cookie) = 0;
  virtual void setAppWidgetServer(const std::string& serverId) = 0;
};

class DesktopAppWidgetChannel final : public AppWidgetChannel {
 public:
  bool present() const override { return false; }
  void setAppWidgetCookie(const std::string&) override {}
  void setAppWidgetServer(const std::string&) override {}
};

// Test double: a widget that records the method names and arguments it gets.
class RecordingAppWidgetChannel final : public AppWidgetChannel {
 public:
  bool present() const override { return listening; }
  void setAppWidgetCookie(const std::string& cookie) override {
    calls.emplace_back("setAppWidgetCookie", cookie);
  }
  void setAppWidgetServer(const std::string& id) override { calls.emplace_back("setAppWidgetServer", id); }
  bool listening = true;
  std::vector<std::pair<std::string, std::string>> calls;
};

}  // namespace vc
