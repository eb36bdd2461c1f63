#pragma once
// The system clipboard, text only. The real one goes through GLFW (X11 selections, Wayland data
// offers); tests use the in-memory double. ImGui's own copy and paste can be routed through either.
#include <optional>
#include <string>
#include <string_view>

struct GLFWwindow;

namespace vc {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; nothing when it holds no text (empty, an image, no clipboard at all).
  virtual std::optional<std::string> text() = 0;
  virtual void setText(std::string_view text) = 0;
};

// The window system's clipboard. Needs GLFW initialised (the app's window open); another program
// reads what was set only while the frame loop keeps collecting events.
class GlfwClipboard final : public Clipboard {
 public:
  explicit GlfwClipboard(GLFWwindow* window = nullptr) : window_(window) {}
  void setWindow(GLFWwindow* window) { window_ = window; }
  std::optional<std::string> text() override;
  void setText(std::string_view text) override;

 private:
  GLFWwindow* window_;
};

// Test double: a string in memory.
class MemoryClipboard final : public Clipboard {
 public:
  std::optional<std::string> text() override { return text_; }
  void setText(std::string_view text) override { text_ = std::string(text); }
  // Empties it, as if another program had put a picture there.
  void clear() { text_.reset(); }

 private:
  std::optional<std::string> text_;
};

// Routes ImGui's copy and paste (text fields, selectable texts) of the current ImGui context through
// `clipboard`, which must outlive the context or be disconnected first.
void connectImGuiClipboard(Clipboard& clipboard);

}  // namespace vc
