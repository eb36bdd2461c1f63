#include "platform/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/http.h"

extern char** environ;

namespace vc {

namespace {
#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif
}  // namespace

SystemUrlLauncher::~SystemUrlLauncher() {
  reap();
}

bool SystemUrlLauncher::canLaunch(const std::string& url) const {
  return isHttpUrl(url);
}

bool SystemUrlLauncher::launch(const std::string& url) {
  reap();
  if (!canLaunch(url)) return false;
  std::string opener = kOpener;
  std::string arg = url;
  char* argv[] = {opener.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

// The opener exits quickly once it has handed the address over; collect it so no zombie stays.
void SystemUrlLauncher::reap() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool RecordingUrlLauncher::canLaunch(const std::string& url) const {
  return isHttpUrl(url);
}

bool RecordingUrlLauncher::launch(const std::string& url) {
  if (!canLaunch(url)) return false;
  launched_.push_back(url);
  return true;
}

}  // namespace vc
