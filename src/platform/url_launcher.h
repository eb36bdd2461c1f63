#pragma once
// Opens web addresses in the user's browser. Only http and https addresses are opened, and the
// system opener is started directly (no shell), so an address can never become a command.
#include <functional>
#include <string>
#include <vector>

namespace vc {

class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  virtual bool canLaunch(const std::string& url) const = 0;
  // False when the address is refused or the opener could not be started.
  virtual bool launch(const std::string& url) = 0;
  // An opener that was started may still fail (no browser): `failed` gets the address then, from
  // poll(). Openers still running; while any, the frame loop polls.
  void onFailure(std::function<void(const std::string& url)> failed) { failed_ = std::move(failed); }
  virtual void poll() {}
  virtual bool busy() const { return false; }

 protected:
  void reportFailure(const std::string& url) {
    if (failed_) failed_(url);
  }

 private:
  std::function<void(const std::string&)> failed_;
};

// The opener's own output goes nowhere (it can be many lines when no browser is found); every
// opener is reaped, and one that exits with an error is reported through onFailure().
class SystemUrlLauncher final : public UrlLauncher {
 public:
  explicit SystemUrlLauncher(std::string opener = defaultOpener());
  ~SystemUrlLauncher() override;
  bool canLaunch(const std::string& url) const override;
  bool launch(const std::string& url) override;
  void poll() override;
  bool busy() const override { return !children_.empty(); }
  static std::string defaultOpener();

 private:
  struct Child {
    int pid;
    std::string url;
  };
  std::string opener_;
  std::vector<Child> children_;
};

// The message of a link that was not opened: "Could not launch", a short printable excerpt of the
// address and why, in plain words (translated). launchRefusedText() is for a launch() that returned
// false, launchFailedText() for an opener that started and then failed (onFailure).
std::string launchRefusedText(const UrlLauncher* urls, const std::string& url);
std::string launchFailedText(const std::string& url);

// Test double: records what it was asked to open.
class RecordingUrlLauncher final : public UrlLauncher {
 public:
  bool canLaunch(const std::string& url) const override;
  bool launch(const std::string& url) override;
  const std::vector<std::string>& launched() const { return launched_; }
  // The next launches start but then fail, as with no browser installed.
  void failLater(bool fail) { failLater_ = fail; }
  // The next launches do not start, as with no opener program.
  void failToStart(bool fail) { failToStart_ = fail; }
  void poll() override;
  bool busy() const override { return !starting_.empty(); }

 private:
  bool failLater_ = false;
  bool failToStart_ = false;
  std::vector<std::string> starting_;
  std::vector<std::string> launched_;
};

}  // namespace vc
