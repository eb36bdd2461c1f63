/*
 * Opens web addresses by starting the system opener as a child process and later reaping it to
 * learn whether it worked. launch() refuses anything isHttpUrl rejects, spawns the opener without
 * a shell, and remembers its pid with the address; poll() collects finished children without
 * blocking and reports each failed one through reportFailure().
 */
#include "platform/url_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/http.h"
#include "platform/localization.h"
#include "platform/log_text.h"

extern char** environ;

namespace vc {

std::string SystemUrlLauncher::defaultOpener() {
#ifdef __APPLE__
  return "open";
#else
  return "xdg-open";
#endif
}

SystemUrlLauncher::SystemUrlLauncher(std::string opener) : opener_(std::move(opener)) {}

SystemUrlLauncher::~SystemUrlLauncher() {
  // Whatever is still running is collected without waiting, so no zombie outlives us for long;
  // the launch itself goes on.
  for (const Child& c : children_) {
    int status = 0;
    waitpid(c.pid, &status, WNOHANG);
  }
}

bool SystemUrlLauncher::canLaunch(const std::string& url) const {
  return isHttpUrl(url);
}

bool SystemUrlLauncher::launch(const std::string& url) {
  poll();
  if (!canLaunch(url)) return false;
  // Writable copies give argv the non-const char pointers it takes; the url parameter is const.
  std::string opener = opener_;
  std::string arg = url;
  char* argv[] = {opener.data(), arg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These streams are opened on /dev/null only in the child, so the opener's messages never reach
  // our console and it never reads our input.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp searches PATH for the opener; a nonzero result means it could not be started,
  // which counts as a refused launch.
  const int rc = posix_spawnp(&pid, opener_.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  children_.push_back({pid, url});
  return true;
}

void SystemUrlLauncher::poll() {
  std::vector<std::string> failed;
  std::erase_if(children_, [&](const Child& c) {
    int status = 0;
    const pid_t done = waitpid(c.pid, &status, WNOHANG);
    if (done == 0) return false;
    // A wait error, death by a signal or a nonzero exit all count as failure; an opener that exits
    // with 3 lands here.
    if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(c.url);
    return true;
  });
  // Reported only after erase_if has finished, so a callback that launches again does not change
  // children_ in the middle of the erase.
  for (const auto& url : failed) reportFailure(url);
}

namespace {
// An address shown in a bar: enough to know it, never a wall of text.
constexpr std::size_t kShownAddressMax = 80;

// The address's beginning, cut at a character's start: a player needs no byte count.
std::string shownAddress(const std::string& url) {
  // A short address goes whole; a longer one is cut to at most 80 bytes at a character's start,
  // and the ellipsis marks the cut.
  if (url.size() <= kShownAddressMax) return printable(url);
  return printable(utf8Prefix(url, kShownAddressMax)) + "…";
}

std::string launchMessage(const std::string& url, const char* why) {
  std::string text = tr("Could not launch");
  if (!url.empty()) text += " " + shownAddress(url);
  return text + ": " + tr(why);
}
}  // namespace

std::string launchRefusedText(const UrlLauncher* urls, const std::string& url) {
  // Checked in this order: no address, then one the launcher refuses (skipped when urls is null),
  // and otherwise the opener itself did not start.
  if (url.empty()) return launchMessage(url, "no address is configured");
  if (urls && !urls->canLaunch(url)) return launchMessage(url, "not a web address");
  return launchMessage(url, "no program to open web pages was found");
}

std::string launchFailedText(const std::string& url) {
  return launchMessage(url, "no web browser could open it");
}

bool RecordingUrlLauncher::canLaunch(const std::string& url) const {
  return isHttpUrl(url);
}

bool RecordingUrlLauncher::launch(const std::string& url) {
  if (!canLaunch(url) || failToStart_) return false;
  launched_.push_back(url);
  if (failLater_) starting_.push_back(url);
  return true;
}

void RecordingUrlLauncher::poll() {
  // Moved out first, so a failure callback that launches again queues for the next poll, not this
  // one.
  auto failed = std::move(starting_);
  starting_.clear();
  for (const auto& url : failed) reportFailure(url);
}

}  // namespace vc
