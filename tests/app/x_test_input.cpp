/*
 * Runs a private Xvfb server for one test and drives a window on it through XTest. start forks
 * Xvfb and reads back, through a pipe, the display number it took; the destructor ends that
 * process. XTestInput opens a connection to the display and drops it when the server has no XTest.
 * setWindow stores the X window of a GLFW window and its origin on the screen, which move, resize
 * and pixel then use, so it is called before them.
 */
#include "x_test_input.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

// From GLFW's native access (glfw3native.h, which would also want the XRandR headers): the X window
// of a GLFW window.
extern "C" Window glfwGetX11Window(GLFWwindow* window);

namespace vc {

std::unique_ptr<PrivateDisplay> PrivateDisplay::start(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  // Xvfb writes the display number it took to the descriptor given with -displayfd.
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                        screen.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    // It goes with the test, however the test ends, and keeps none of its output open.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // The child closes its copy of the read end; only the parent reads.
    close(fds[0]);
    execvp("Xvfb", const_cast<char* const*>(argv));
    // This is reached only when exec fails. _exit skips the atexit handlers and stdio buffers
    // copied from the test process.
    _exit(127);
  }
  // The parent closes the write end in every case, so a read gets end-of-file if Xvfb exits
  // without writing a number.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return nullptr;
  }
  // The object is made before the read, so an early return below still runs the destructor, which
  // stops Xvfb.
  std::unique_ptr<PrivateDisplay> display(new PrivateDisplay);
  display->pid_ = pid;
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return nullptr;  // the destructor stops it
  display->name_ = ":" + number;
  return display;
}

PrivateDisplay::~PrivateDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // waitpid reaps the stopped child so it does not stay a zombie.
  waitpid(pid_, &status, 0);
}

struct XTestInput::Impl {
  Display* dpy = nullptr;
  Window window = 0;
  int originX = 0, originY = 0;  // the window's corner on the screen
};

XTestInput::XTestInput(const std::string& display) : impl_(std::make_unique<Impl>()) {
  impl_->dpy = XOpenDisplay(display.c_str());
  int event = 0, error = 0, major = 0, minor = 0;
  // A connection to a server without XTest is closed, which makes ok() false.
  if (impl_->dpy && !XTestQueryExtension(impl_->dpy, &event, &error, &major, &minor)) {
    XCloseDisplay(impl_->dpy);
    impl_->dpy = nullptr;
  }
}

XTestInput::~XTestInput() {
  if (impl_->dpy) XCloseDisplay(impl_->dpy);
}

bool XTestInput::ok() const {
  return impl_->dpy != nullptr;
}

void XTestInput::setWindow(GLFWwindow* window) {
  impl_->window = glfwGetX11Window(window);
  Window child = 0;
  // The window's corner (0, 0) is translated to root-window coordinates once, here.
  XTranslateCoordinates(impl_->dpy, impl_->window, DefaultRootWindow(impl_->dpy), 0, 0, &impl_->originX,
                        &impl_->originY, &child);
}

void XTestInput::move(int x, int y) {
  // The stored origin is added, so (x, y) is relative to the window. An origin of (10, 20) with
  // move(5, 5) sends (15, 25).
  XTestFakeMotionEvent(impl_->dpy, DefaultScreen(impl_->dpy), impl_->originX + x, impl_->originY + y,
                       CurrentTime);
}

void XTestInput::button(int button, bool down) {
  XTestFakeButtonEvent(impl_->dpy, static_cast<unsigned>(button), down ? True : False, CurrentTime);
}

void XTestInput::key(const char* keysym, bool down) {
  // The keysym name is looked up, then mapped to the keycode of the server's current keyboard
  // mapping.
  const KeyCode code = XKeysymToKeycode(impl_->dpy, XStringToKeysym(keysym));
  XTestFakeKeyEvent(impl_->dpy, code, down ? True : False, CurrentTime);
}

void XTestInput::resize(int width, int height) {
  XResizeWindow(impl_->dpy, impl_->window, static_cast<unsigned>(width), static_cast<unsigned>(height));
}

void XTestInput::flush() {
  XSync(impl_->dpy, False);
}

std::optional<Rgb> XTestInput::pixel(int x, int y) {
  // A 1x1 image is read at window-relative (x, y).
  XImage* image = XGetImage(impl_->dpy, impl_->window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const unsigned long p = XGetPixel(image, 0, 0);
  // The mask is shifted right until its lowest bit is set, counting the shifts. The pixel is then
  // shifted by the same count and masked. A mask of 0xFF0000 gives a shift of 16, so the value is
  // (p >> 16) & 0xFF.
  const auto channel = [p](unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<int>((p >> shift) & mask);
  };
  const Rgb rgb{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
  // The image is freed after its three channels are read.
  XDestroyImage(image);
  return rgb;
}

}  // namespace vc
