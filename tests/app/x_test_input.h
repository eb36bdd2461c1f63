#pragma once
// Real input for window tests: a private X display (Xvfb) for the test alone, and a connection to it
// that sends mouse and keyboard events through the XTest extension, as a user's devices would, and
// reads back what a window shows. Nothing of Xlib shows here (its macros clash with other headers);
// x_test_input.cpp is compiled on its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct GLFWwindow;

namespace vc {

// An Xvfb of its own, so no other test's windows or pointer moves get in the way. Stopped when
// destroyed.
class PrivateDisplay {
 public:
  // Null when Xvfb is missing or does not start.
  static std::unique_ptr<PrivateDisplay> start(int width, int height);
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  const std::string& name() const { return name_; }  // ":N"

 private:
  PrivateDisplay() = default;
  int pid_ = -1;
  std::string name_;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

class XTestInput {
 public:
  // Connects to `display`; ok() is false when it cannot, or the server has no XTest.
  explicit XTestInput(const std::string& display);
  ~XTestInput();
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;
  bool ok() const;

  // The window that coordinates are relative to, and whose pixels are read.
  void setWindow(GLFWwindow* window);

  // Events are sent as they are called, with no pause between them; flush() hands them to the
  // server and returns once it has them.
  void move(int x, int y);
  void button(int button, bool down);  // X buttons: 1 left, 3 right, 8 back
  void click(int button = 1) {
    this->button(button, true);
    this->button(button, false);
  }
  void key(const char* keysym, bool down);  // "Escape", "Left", "Alt_L"
  // Resizes the window, as a user dragging its border would (there is no window manager).
  void resize(int width, int height);
  void tap(const char* keysym) {
    key(keysym, true);
    key(keysym, false);
  }
  void flush();

  // What the window shows at (x, y), as the X server has it.
  std::optional<Rgb> pixel(int x, int y);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vc
