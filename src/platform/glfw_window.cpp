#include "platform/glfw_window.h"

#define GLFW_INCLUDE_NONE
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/input_queue.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vc {

namespace {

// The GL driver is loaded and unloaded by GLFW (dlopen/dlclose), so by the time the leak checker runs
// at exit its module is gone and tools/lsan.supp cannot name it. What the window system and the driver
// allocate inside the calls below is therefore kept out of the leak check; the rest of the program
// stays under it.
struct SystemLibraryAllocations {
#if defined(__SANITIZE_ADDRESS__)
  SystemLibraryAllocations() {
    __lsan_disable();
  }
  ~SystemLibraryAllocations() {
    __lsan_enable();
  }
#else
  ~SystemLibraryAllocations() {}  // non-trivial, so a scope object is not an unused variable
#endif
};

// Keys ImGui names go to io.KeysDown at their ImGuiKey value, as in the headless test harness (so
// `ImGui::IsKeyPressed(ImGuiKey_Escape)` works in both); every other key at its GLFW code, which
// starts above them.
int keyIndex(int key) {
  switch (key) {
    case GLFW_KEY_TAB:
      return ImGuiKey_Tab;
    case GLFW_KEY_LEFT:
      return ImGuiKey_LeftArrow;
    case GLFW_KEY_RIGHT:
      return ImGuiKey_RightArrow;
    case GLFW_KEY_UP:
      return ImGuiKey_UpArrow;
    case GLFW_KEY_DOWN:
      return ImGuiKey_DownArrow;
    case GLFW_KEY_PAGE_UP:
      return ImGuiKey_PageUp;
    case GLFW_KEY_PAGE_DOWN:
      return ImGuiKey_PageDown;
    case GLFW_KEY_HOME:
      return ImGuiKey_Home;
    case GLFW_KEY_END:
      return ImGuiKey_End;
    case GLFW_KEY_INSERT:
      return ImGuiKey_Insert;
    case GLFW_KEY_DELETE:
      return ImGuiKey_Delete;
    case GLFW_KEY_BACKSPACE:
      return ImGuiKey_Backspace;
    case GLFW_KEY_SPACE:
      return ImGuiKey_Space;
    case GLFW_KEY_ENTER:
      return ImGuiKey_Enter;
    case GLFW_KEY_ESCAPE:
      return ImGuiKey_Escape;
    case GLFW_KEY_KP_ENTER:
      return ImGuiKey_KeyPadEnter;
    case GLFW_KEY_A:
      return ImGuiKey_A;
    case GLFW_KEY_C:
      return ImGuiKey_C;
    case GLFW_KEY_V:
      return ImGuiKey_V;
    case GLFW_KEY_X:
      return ImGuiKey_X;
    case GLFW_KEY_Y:
      return ImGuiKey_Y;
    case GLFW_KEY_Z:
      return ImGuiKey_Z;
    default:
      break;
  }
  static_assert(GLFW_KEY_SPACE >= ImGuiKey_COUNT, "GLFW codes must not overlap the named keys");
  return key >= ImGuiKey_COUNT && key < 512 ? key : -1;
}

// The modifier a key is, if any.
ImGuiKeyModFlags modifierOf(int key) {
  switch (key) {
    case GLFW_KEY_LEFT_CONTROL:
    case GLFW_KEY_RIGHT_CONTROL:
      return ImGuiKeyModFlags_Ctrl;
    case GLFW_KEY_LEFT_SHIFT:
    case GLFW_KEY_RIGHT_SHIFT:
      return ImGuiKeyModFlags_Shift;
    case GLFW_KEY_LEFT_ALT:
    case GLFW_KEY_RIGHT_ALT:
      return ImGuiKeyModFlags_Alt;
    case GLFW_KEY_LEFT_SUPER:
    case GLFW_KEY_RIGHT_SUPER:
      return ImGuiKeyModFlags_Super;
    default:
      return ImGuiKeyModFlags_None;
  }
}

// ImGui's mouse buttons: GLFW's first five, back and forward being 3 and 4.
constexpr int kMouseButtons = 5;

std::string glfwErrorText() {
  const char* description = nullptr;
  int code = glfwGetError(&description);
  if (code == GLFW_NO_ERROR) return "unknown GLFW error";
  return description ? description : "GLFW error " + std::to_string(code);
}

class GlfwWindow final : public Window {
 public:
  explicit GlfwWindow(GLFWwindow* w) : window_(w) {
    glfwGetWindowSize(window_, &width_, &height_);
    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
    listen();
  }
  ~GlfwWindow() override {
    SystemLibraryAllocations systemAllocations;
    if (bound_) {
      if (fontTexture_) glDeleteTextures(1, &fontTexture_);
      ImGui_ImplOpenGL3_Shutdown();
      ImGuiIO& io = ImGui::GetIO();
      io.BackendPlatformName = nullptr;
      io.SetClipboardTextFn = nullptr;
      io.GetClipboardTextFn = nullptr;
      io.ClipboardUserData = nullptr;
    }
    for (GLFWcursor* c : cursors_)
      if (c) glfwDestroyCursor(c);
    glfwDestroyWindow(window_);
    glfwTerminate();
  }

  // The window is ImGui's platform side itself: what GLFW would ask the X server every frame (the
  // window's size, the focus, the pointer) is kept from its callbacks instead.
  bool bind() {
    SystemLibraryAllocations systemAllocations;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) return false;
    ImGuiIO& io = ImGui::GetIO();
    io.BackendPlatformName = "vellocrest_glfw";
    io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
    for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
    io.ClipboardUserData = window_;
    io.SetClipboardTextFn = [](void* w, const char* text) {
      glfwSetClipboardString(static_cast<GLFWwindow*>(w), text);
    };
    io.GetClipboardTextFn = [](void* w) { return glfwGetClipboardString(static_cast<GLFWwindow*>(w)); };
    // A cursor theme may lack a shape: the arrow stands in, and GLFW need not report it.
    GLFWerrorfun previous = glfwSetErrorCallback(nullptr);
    cursors_[ImGuiMouseCursor_Arrow] = glfwCreateStandardCursor(GLFW_ARROW_CURSOR);
    cursors_[ImGuiMouseCursor_TextInput] = glfwCreateStandardCursor(GLFW_IBEAM_CURSOR);
    cursors_[ImGuiMouseCursor_ResizeNS] = glfwCreateStandardCursor(GLFW_VRESIZE_CURSOR);
    cursors_[ImGuiMouseCursor_ResizeEW] = glfwCreateStandardCursor(GLFW_HRESIZE_CURSOR);
    cursors_[ImGuiMouseCursor_Hand] = glfwCreateStandardCursor(GLFW_HAND_CURSOR);
    glfwSetErrorCallback(previous);
    bound_ = true;
    return true;
  }

  bool shouldClose() const override { return glfwWindowShouldClose(window_); }

  bool waitEvents(double timeoutSeconds) override {
    SystemLibraryAllocations systemAllocations;
    eventSeen_ = false;
    if (timeoutSeconds < 0) {
      glfwWaitEvents();
    } else if (timeoutSeconds == 0) {
      glfwPollEvents();
    } else {
      glfwWaitEventsTimeout(timeoutSeconds);
    }
    return eventSeen_;
  }

  bool inputQueued() const override { return !input_.empty(); }

  double time() const override { return glfwGetTime(); }

  double refreshRate() const override {
    if (!refreshRate_) refreshRate_ = monitorRefreshRate();
    return *refreshRate_;
  }

  // The refresh rate of the monitor that holds the window's centre, else of the primary one.
  double monitorRefreshRate() const {
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetWindowPos(window_, &x, &y);
    glfwGetWindowSize(window_, &w, &h);
    const int cx = x + w / 2, cy = y + h / 2;
    GLFWmonitor* chosen = glfwGetPrimaryMonitor();
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) {
      const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
      int mx = 0, my = 0;
      glfwGetMonitorPos(monitors[i], &mx, &my);
      if (mode && cx >= mx && cx < mx + mode->width && cy >= my && cy < my + mode->height) {
        chosen = monitors[i];
        break;
      }
    }
    const GLFWvidmode* mode = chosen ? glfwGetVideoMode(chosen) : nullptr;
    return mode && mode->refreshRate > 0 ? mode->refreshRate : 0.0;
  }

  void wake() override { glfwPostEmptyEvent(); }

  // The software renderer keeps the geometry it sorted into tiles for the last frame (some MiB for
  // a full page) until it starts its next scene. A clear of a 1x1 framebuffer of our own starts
  // one: nothing shown changes, and that memory goes back to the heap.
  void releaseIdleMemory() override {
    SystemLibraryAllocations systemAllocations;
    GLint previousFramebuffer = 0, previousRenderbuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
    GLuint color = 0, framebuffer = 0;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_R8, 1, 1);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previousRenderbuffer));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
  }

  void fontsChanged() override {
    SystemLibraryAllocations systemAllocations;
    uploadFonts();
  }

  void newFrame() override {
    SystemLibraryAllocations systemAllocations;
    ImGuiIO& io = ImGui::GetIO();
    if (!fontTexture_) {
      // The backend makes its objects at its first frame, an RGBA copy of the font atlas among them
      // (four bytes a pixel, megabytes to convert and upload, dropped at once for the one-byte
      // texture below): it is shown a one-pixel atlas instead.
      ImFontAtlas placeholder;
      placeholder.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(1));
      placeholder.TexPixelsAlpha8[0] = 0;
      placeholder.TexWidth = placeholder.TexHeight = 1;
      ImFontAtlas* const atlas = io.Fonts;
      io.Fonts = &placeholder;
      ImGui_ImplOpenGL3_NewFrame();
      io.Fonts = atlas;
    } else {
      ImGui_ImplOpenGL3_NewFrame();
    }
    io.DisplaySize = ImVec2(static_cast<float>(width_), static_cast<float>(height_));
    if (width_ > 0 && height_ > 0) {
      io.DisplayFramebufferScale =
          ImVec2(static_cast<float>(fbWidth_) / width_, static_cast<float>(fbHeight_) / height_);
    }
    const double now = glfwGetTime();
    io.DeltaTime =
        lastFrameTime_ > 0.0 ? std::max(static_cast<float>(now - lastFrameTime_), 1e-6f) : 1.0f / 60.0f;
    lastFrameTime_ = now;
    showCursor(ImGui::GetMouseCursor());  // the shape the last frame asked for
    input_.feed(io);
    if (!fontTexture_) uploadFonts();
  }

  void render(ImDrawData* drawData) override {
    SystemLibraryAllocations systemAllocations;
    glViewport(0, 0, fbWidth_, fbHeight_);
    const ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    glClearColor(bg.x, bg.y, bg.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
  }

  std::optional<Image> capture() override {
    Image img;
    img.width = fbWidth_;
    img.height = fbHeight_;
    if (img.width <= 0 || img.height <= 0) return std::nullopt;
    const size_t stride = static_cast<size_t>(img.width) * 4;
    std::vector<unsigned char> bottomUp(stride * img.height);
    SystemLibraryAllocations systemAllocations;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    // OpenGL counts rows from the bottom.
    img.rgba.resize(bottomUp.size());
    for (int y = 0; y < img.height; ++y)
      std::memcpy(&img.rgba[y * stride], &bottomUp[(img.height - 1 - y) * stride], stride);
    return img;
  }

  void present() override {
    SystemLibraryAllocations systemAllocations;
    glfwSwapBuffers(window_);
  }

  float contentScale() const override {
    float x = 1.0f, y = 1.0f;
    glfwGetWindowContentScale(window_, &x, &y);
    return x > 0.5f && x < 8.0f ? x : 1.0f;
  }

  void showMaximized() override {
    SystemLibraryAllocations systemAllocations;
    // On X11 GLFW turns this into the window-manager hint before the window is mapped.
    glfwMaximizeWindow(window_);
    glfwShowWindow(window_);
  }

  void raise() override {
    SystemLibraryAllocations systemAllocations;
    // Not shown yet: the first frame shows it anyway.
    if (!glfwGetWindowAttrib(window_, GLFW_VISIBLE)) return;
    if (glfwGetWindowAttrib(window_, GLFW_ICONIFIED)) glfwRestoreWindow(window_);
    glfwFocusWindow(window_);
    // A window manager that keeps the focus where it is marks the window instead.
    glfwRequestWindowAttention(window_);
  }

 private:
  static GlfwWindow& of(GLFWwindow* w) { return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w)); }

  // Set when it changes only: each call is a request to the X server.
  void showCursor(ImGuiMouseCursor cursor) {
    if (cursor == shownCursor_) return;
    shownCursor_ = cursor;
    if (cursor == ImGuiMouseCursor_None || ImGui::GetIO().MouseDrawCursor) {
      glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
      return;
    }
    GLFWcursor* shape = cursor >= 0 && cursor < ImGuiMouseCursor_COUNT ? cursors_[cursor] : nullptr;
    glfwSetCursor(window_, shape ? shape : cursors_[ImGuiMouseCursor_Arrow]);
    glfwSetInputMode(window_, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
  }

  // Every event that may change what is drawn is noted; input also goes to the queue, in order.
  void listen() {
    glfwSetWindowUserPointer(window_, this);
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.input_.mouseMove(static_cast<float>(x), static_cast<float>(y));
    });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      if (button < kMouseButtons) self.input_.mouseButton(button, action == GLFW_PRESS);
    });
    glfwSetScrollCallback(window_, [](GLFWwindow* w, double x, double y) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.input_.wheel(static_cast<float>(x), static_cast<float>(y));
    });
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      if (action == GLFW_REPEAT) return;  // ImGui repeats held keys itself
      const bool down = action == GLFW_PRESS;
      if (key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER)
        self.modifierDown_[key - GLFW_KEY_LEFT_SHIFT] = down;
      ImGuiKeyModFlags mods = ImGuiKeyModFlags_None;
      for (int k = GLFW_KEY_LEFT_SHIFT; k <= GLFW_KEY_RIGHT_SUPER; ++k)
        if (self.modifierDown_[k - GLFW_KEY_LEFT_SHIFT]) mods |= modifierOf(k);
      self.input_.key(keyIndex(key), down, mods);
    });
    glfwSetCharCallback(window_, [](GLFWwindow* w, unsigned int c) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.input_.character(c);
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.input_.focus(focused != 0);
    });
    glfwSetCursorEnterCallback(window_, [](GLFWwindow* w, int entered) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      // On entering, GLFW reports the position too.
      if (!entered) self.input_.mouseLeave();
    });
    glfwSetWindowSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.width_ = width;
      self.height_ = height;
    });
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int width, int height) {
      GlfwWindow& self = of(w);
      self.eventSeen_ = true;
      self.fbWidth_ = width;
      self.fbHeight_ = height;
    });
    // Moved, perhaps to a monitor of another rate.
    glfwSetWindowPosCallback(window_, [](GLFWwindow* w, int, int) { of(w).refreshRate_.reset(); });
    glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) { of(w).eventSeen_ = true; });
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int) { of(w).eventSeen_ = true; });
    glfwSetWindowContentScaleCallback(window_, [](GLFWwindow* w, float, float) { of(w).eventSeen_ = true; });
    glfwSetDropCallback(window_, [](GLFWwindow* w, int, const char**) { of(w).eventSeen_ = true; });
  }

  // The atlas as one byte of coverage per pixel, read as white with that alpha: what ImGui's RGBA
  // texture holds in a quarter of the memory (which the software renderer keeps in the heap).
  void uploadFonts() {
    ImGui_ImplOpenGL3_DestroyFontsTexture();  // the backend's own, if it made one
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    fontTexture_ = 0;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas->GetTexDataAsAlpha8(&pixels, &w, &h);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    static const GLint kWhiteWithCoverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kWhiteWithCoverage);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
    // Once the atlas is on the GPU its pixels are not needed in memory any more.
    atlas->ClearTexData();
  }

  GLFWwindow* window_;
  bool bound_ = false;  // ImGui's backends are bound to this window
  GLuint fontTexture_ = 0;
  // Set by every window event that may change what is drawn; a bare wake (glfwPostEmptyEvent) or a
  // timeout leaves it clear, so the loop can skip a frame that would show nothing new.
  bool eventSeen_ = false;
  InputQueue input_;
  bool modifierDown_[GLFW_KEY_RIGHT_SUPER - GLFW_KEY_LEFT_SHIFT + 1] = {};
  // Kept from GLFW's callbacks rather than asked every frame (each ask is a round trip to X).
  int width_ = 0, height_ = 0;
  int fbWidth_ = 0, fbHeight_ = 0;
  mutable std::optional<double> refreshRate_;
  double lastFrameTime_ = 0.0;
  GLFWcursor* cursors_[ImGuiMouseCursor_COUNT] = {};
  ImGuiMouseCursor shownCursor_ = ImGuiMouseCursor_COUNT;  // none set yet
};

}  // namespace

WindowResult openGlfwWindow(const std::string& title, int width, int height) {
  WindowResult result = openGlfwWindowUnbound(title, width, height);
  bindImGuiBackends(result);
  return result;
}

void bindImGuiBackends(WindowResult& opened) {
  if (!opened.window) return;
  if (!static_cast<GlfwWindow&>(*opened.window).bind()) {
    opened.window.reset();
    opened.handle = nullptr;
    opened.error = "the OpenGL 3.3 renderer could not start";
  }
}

float glfwDesktopScale() {
  SystemLibraryAllocations systemAllocations;
  if (!glfwInit()) return 1.0f;
  float x = 1.0f, y = 1.0f;
  if (GLFWmonitor* m = glfwGetPrimaryMonitor()) glfwGetMonitorContentScale(m, &x, &y);
  return x > 0.5f && x < 8.0f ? x : 1.0f;
}

WindowResult openGlfwWindowUnbound(const std::string& title, int width, int height) {
  SystemLibraryAllocations systemAllocations;
  WindowResult result;
  if (!glfwInit()) {
    result.error = glfwErrorText();
    return result;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* w = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!w) {
    result.error = glfwErrorText();
    glfwTerminate();
    return result;
  }
  glfwMakeContextCurrent(w);
  glfwSwapInterval(1);
  result.window = std::make_unique<GlfwWindow>(w);
  result.handle = w;
  return result;
}

}  // namespace vc
