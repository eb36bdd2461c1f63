// The clipboard: ImGui's copy and paste go through whichever Clipboard is connected, and under the
// test display another X client (xclip) reads what the GLFW clipboard set, and the other way round.
#include "platform/clipboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/glfw_window.h"
#include "support/temp_dir.h"
#include "ui/ui_context.h"

extern char** environ;

namespace vc {
namespace {

TEST(Clipboard, ImGuiCopyAndPasteGoThroughTheConnectedClipboard) {
  ImGuiContext* ctx = ImGui::CreateContext();
  MemoryClipboard clipboard;
  connectImGuiClipboard(clipboard);
  ImGui::SetClipboardText("Crit Rate 62.5%");
  EXPECT_EQ(clipboard.text(), "Crit Rate 62.5%");
  clipboard.setText("from another program");
  EXPECT_STREQ(ImGui::GetClipboardText(), "from another program");
  clipboard.clear();
  EXPECT_STREQ(ImGui::GetClipboardText(), "") << "no text reads as empty in a text field";
  EXPECT_EQ(clipboard.text(), std::nullopt);
  ImGui::DestroyContext(ctx);
}

// A child process of the test, waited for while the window keeps answering clipboard requests.
class Child {
 public:
  Child(std::vector<std::string> args, const std::string& stdinFile, int stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinFile.empty() ? "/dev/null" : stdinFile.c_str(),
                                     O_RDONLY, 0);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  // Pumps the window's events until the child exits; false after `seconds`.
  bool waitPumping(Window& window, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < giveUp) {
      window.waitEvents(0.01);
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return exited_ = true;
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

bool onPath(const char* program) {
  const std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

TEST(GlfwClipboard, AnotherXClientReadsWhatWasSetAndBack) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  if (!onPath("xclip")) GTEST_SKIP() << "xclip is not installed (scripts/install-deps.sh)";
  UiContext ui;
  WindowResult opened = openGlfwWindow("Vellocrest", 320, 200);
  ASSERT_TRUE(opened.window) << opened.error;
  GlfwClipboard clipboard(opened.handle);
  connectImGuiClipboard(clipboard);
  TempDir dir;

  // Out: what the app copies reaches the system clipboard, where xclip reads it.
  const std::string copied = "{\"character\":\"ganyu\",\"note\":\"100% 甘雨\"}";
  clipboard.setText(copied);
  const auto outFile = dir.path() / "out";
  {
    const int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Child reader({"xclip", "-selection", "clipboard", "-o"}, "", fd);
    ::close(fd);
    ASSERT_TRUE(reader.started());
    ASSERT_TRUE(reader.waitPumping(*opened.window, 10.0));
  }
  std::ifstream in(outFile, std::ios::binary);
  const std::string read((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(read, copied);

  // In: xclip owns the clipboard; Paste (through ImGui and directly) reads its text.
  const std::string pasted = "pasted by another program";
  std::ofstream(dir.path() / "in", std::ios::binary) << pasted;
  Child owner({"xclip", "-selection", "clipboard", "-quiet", "-i"}, (dir.path() / "in").string(), -1);
  ASSERT_TRUE(owner.started());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (clipboard.text() != pasted && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(clipboard.text(), pasted);
  EXPECT_STREQ(ImGui::GetClipboardText(), pasted.c_str());
  // Taking the clipboard back ends xclip.
  clipboard.setText("done");
  EXPECT_TRUE(owner.waitPumping(*opened.window, 10.0));
}

}  // namespace
}  // namespace vc
