#pragma once
// The application window as the frame loop sees it. The real one is GLFW + OpenGL 3.3; tests drive the
// loop through a stand-in that renders nothing.
#include <optional>
#include <vector>

struct ImDrawData;

namespace vc {

// An RGBA picture, rows from top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

class Window {
 public:
  virtual ~Window() = default;

  // The user asked to close the window.
  virtual bool shouldClose() const = 0;
  // Blocks until an input event arrives or timeoutSeconds pass; a negative timeout waits without limit
  // and 0 only collects what is already there. True when something arrived that may change what is
  // drawn (input, a resize, an expose); false for a timeout or a bare wake().
  virtual bool waitEvents(double timeoutSeconds) = 0;
  // Makes a waiting waitEvents() return; safe to call from any thread (a finished request, a timer).
  virtual void wake() = 0;
  // Feeds display size, time and input of this frame to ImGui; called before ImGui::NewFrame().
  // Keys reach ImGui at their ImGuiKey value (io.KeyMap[k] == k) where ImGui names them, as in the
  // headless test harness, so `ImGui::IsKeyPressed(ImGuiKey_Escape)` means the same everywhere.
  virtual void newFrame() = 0;
  // Input has arrived that newFrame() has not yet handed to ImGui: it takes one change per frame
  // (a press and its release are two frames), so the loop draws frames until none waits.
  virtual bool inputQueued() const { return false; }
  // Seconds on the window's clock, which the loop paces its frames by.
  virtual double time() const = 0;
  // The display's refresh rate in Hz; 0 when unknown.
  virtual double refreshRate() const { return 0.0; }
  // Draws the finished ImGui frame into the back buffer.
  virtual void render(ImDrawData* drawData) = 0;
  // The back buffer as drawn by the last render(), before it is shown.
  virtual std::optional<Image> capture() = 0;
  // Shows what render() drew.
  virtual void present() = 0;
  // Asks the window manager to maximize the window and shows it (once the first frame is drawn).
  virtual void showMaximized() = 0;
  // Brings the shown window to the front (restored from the task bar, with the focus); a window
  // manager may only mark it as wanting attention.
  virtual void raise() {}
  // The font atlas was rebuilt between frames: upload its texture again.
  virtual void fontsChanged() {}
  // How much larger than normal the desktop draws (2 on a HiDPI screen set to 200 %).
  virtual float contentScale() const { return 1.0f; }
  // The loop has gone idle: let the renderer hand back what it holds only for the frame drawn last.
  virtual void releaseIdleMemory() {}
};

}  // namespace vc
