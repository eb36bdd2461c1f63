#pragma once
// The launcher icon's channel: the name of one of the alternate icons, handed to a system that can
// switch the icon on the home screen. The desktop has none, so its channel does nothing: the
// window keeps the program's own icon and no file is written.
#include <string>
#include <vector>

namespace vc {

class AppIconChannel {
 public:
  virtual ~AppIconChannel() = default;
  virtual void changeIcon(const std::string& iconName) = 0;
};

class DesktopAppIconChannel final : public AppIconChannel {
 public:
  void changeIcon(const std::string&) override {}
};

// Test double: records the icon names it is sent.
class RecordingAppIconChannel final : public AppIconChannel {
 public:
  void changeIcon(const std::string& iconName) override { calls.push_back(iconName); }
  std::vector<std::string> calls;
};

}  // namespace vc
