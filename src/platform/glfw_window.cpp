#include "platform/glfw_window.h"

#define GLFW_INCLUDE_NONE
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <cstring>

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

// Set by every window event that may change what is drawn; a bare wake (glfwPostEmptyEvent) or a
// timeout leaves it clear, so the loop can skip a frame that would show nothing new.
bool eventSeen = false;

void noteEvents(GLFWwindow* w) {
  // Installed before ImGui's backend, which calls these after its own handlers.
  glfwSetCursorPosCallback(w, [](GLFWwindow*, double, double) { eventSeen = true; });
  glfwSetMouseButtonCallback(w, [](GLFWwindow*, int, int, int) { eventSeen = true; });
  glfwSetScrollCallback(w, [](GLFWwindow*, double, double) { eventSeen = true; });
  glfwSetKeyCallback(w, [](GLFWwindow*, int, int, int, int) { eventSeen = true; });
  glfwSetCharCallback(w, [](GLFWwindow*, unsigned int) { eventSeen = true; });
  glfwSetWindowFocusCallback(w, [](GLFWwindow*, int) { eventSeen = true; });
  glfwSetCursorEnterCallback(w, [](GLFWwindow*, int) { eventSeen = true; });
  glfwSetFramebufferSizeCallback(w, [](GLFWwindow*, int, int) { eventSeen = true; });
  glfwSetWindowRefreshCallback(w, [](GLFWwindow*) { eventSeen = true; });
  glfwSetWindowIconifyCallback(w, [](GLFWwindow*, int) { eventSeen = true; });
  glfwSetWindowContentScaleCallback(w, [](GLFWwindow*, float, float) { eventSeen = true; });
  glfwSetDropCallback(w, [](GLFWwindow*, int, const char**) { eventSeen = true; });
}

std::string glfwErrorText() {
  const char* description = nullptr;
  int code = glfwGetError(&description);
  if (code == GLFW_NO_ERROR) return "unknown GLFW error";
  return description ? description : "GLFW error " + std::to_string(code);
}

class GlfwWindow final : public Window {
 public:
  explicit GlfwWindow(GLFWwindow* w) : window_(w) {}
  ~GlfwWindow() override {
    SystemLibraryAllocations systemAllocations;
    if (bound_) {
      if (fontTexture_) glDeleteTextures(1, &fontTexture_);
      ImGui_ImplOpenGL3_Shutdown();
      ImGui_ImplGlfw_Shutdown();
    }
    glfwDestroyWindow(window_);
    glfwTerminate();
  }

  bool bind() {
    SystemLibraryAllocations systemAllocations;
    ImGui_ImplGlfw_InitForOpenGL(window_, true);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
      ImGui_ImplGlfw_Shutdown();
      return false;
    }
    bound_ = true;
    return true;
  }

  bool shouldClose() const override { return glfwWindowShouldClose(window_); }

  bool waitEvents(double timeoutSeconds) override {
    SystemLibraryAllocations systemAllocations;
    eventSeen = false;
    if (timeoutSeconds < 0) {
      glfwWaitEvents();
    } else if (timeoutSeconds == 0) {
      glfwPollEvents();
    } else {
      glfwWaitEventsTimeout(timeoutSeconds);
    }
    return eventSeen;
  }

  void wake() override { glfwPostEmptyEvent(); }

  void setIcon(const Image& picture) override {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
      return;
    SystemLibraryAllocations systemAllocations;
    GLFWimage img{picture.width, picture.height, const_cast<unsigned char*>(picture.rgba.data())};
    glfwSetWindowIcon(window_, 1, &img);
  }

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
    // The backend makes its objects at the first frame, an RGBA copy of the font atlas among them.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    if (!fontTexture_) uploadFonts();
  }

  void render(ImDrawData* drawData) override {
    SystemLibraryAllocations systemAllocations;
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    const ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    glClearColor(bg.x, bg.y, bg.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
  }

  std::optional<Image> capture() override {
    Image img;
    glfwGetFramebufferSize(window_, &img.width, &img.height);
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

 private:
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
  noteEvents(w);
  result.window = std::make_unique<GlfwWindow>(w);
  result.handle = w;
  return result;
}

}  // namespace vc
