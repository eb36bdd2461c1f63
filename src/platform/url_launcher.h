#pragma once
// Opens web addresses in the user's browser. Only http and https addresses are opened, and the
// system opener is started directly (no shell), so an address can never become a command.
#include <string>
#include <vector>

namespace vc {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  virtual bool canLaunch(const std::string& url) const = 0;
  // False when the address is refused or the opener could not be started.
  virtual bool launch(const std::string& url) = 0;
};

class SystemUrlLauncher final : public UrlLauncher {
 public:
  ~SystemUrlLauncher() override;
  bool canLaunch(const std::string& url) const override;
  bool launch(const std::string& url) override;

 private:
  void reap();
  std::vector<int> children_;
};

// Test double: records what it was asked to open.
class RecordingUrlLauncher final : public UrlLauncher {
 public:
  bool canLaunch(const std::string& url) const override;
  bool launch(const std::string& url) override;
  const std::vector<std::string>& launched() const { return launched_; }

 private:
  std::vector<std::string> launched_;
};

}  // namespace vc
