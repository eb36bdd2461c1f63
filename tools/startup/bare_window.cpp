// The yardstick for tools/measure_startup.sh: a bare GLFW window with the same OpenGL context, size,
// swap interval and show sequence as the application's, clearing and swapping once. What the
// application takes beyond this (time to the first frame, resident memory) is its own cost; what
// this takes is the window system's and the GL driver's.
//
// With --draw it also draws one textured, blended, scissored triangle through a shader program like
// the UI renderer's: what any window that draws anything pays for the software renderer compiling
// its shaders.
//
// With --swap-60hz it goes on clearing and swapping 60 times a second, paced by its own clock as
// the application paces animation frames: the yardstick of tools/measure_busy_page.sh.
#define GLFW_INCLUDE_NONE
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const char* const kVertex = R"(#version 330 core
layout (location = 0) in vec2 Position;
layout (location = 1) in vec2 UV;
layout (location = 2) in vec4 Color;
uniform mat4 ProjMtx;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
  Frag_UV = UV;
  Frag_Color = Color;
  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
})";

const char* const kFragment = R"(#version 330 core
in vec2 Frag_UV;
in vec4 Frag_Color;
uniform sampler2D Texture;
layout (location = 0) out vec4 Out_Color;
void main() {
  Out_Color = Frag_Color * texture(Texture, Frag_UV.st);
})";

void drawTriangle(int w, int h) {
  auto compile = [](GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
  };
  GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  static unsigned char pixels[64 * 64 * 4];
  std::memset(pixels, 0xff, sizeof pixels);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  struct Vertex {
    float x, y, u, v;
    unsigned color;
  };
  const Vertex verts[3] = {
      {10, 10, 0, 0, 0xff0000ffu}, {200, 10, 1, 0, 0xff00ff00u}, {10, 200, 0, 1, 0xffff0000u}};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof verts, verts, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, w, h);
  glUseProgram(program);
  const float ortho[16] = {2.0f / w, 0, 0, 0, 0, -2.0f / h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
  glUniformMatrix4fv(glGetUniformLocation(program, "ProjMtx"), 1, GL_FALSE, ortho);
  glUniform1i(glGetUniformLocation(program, "Texture"), 0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main(int argc, char** argv) {
  const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
  const bool swap60 = argc > 1 && std::strcmp(argv[1], "--swap-60hz") == 0;
  if (!glfwInit()) return 1;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* w = glfwCreateWindow(1280, 800, "Vellocrest", nullptr, nullptr);
  if (!w) return 1;
  glfwMakeContextCurrent(w);
  glfwSwapInterval(1);
  int fw = 0, fh = 0;
  glfwGetFramebufferSize(w, &fw, &fh);
  glViewport(0, 0, fw, fh);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (draw) drawTriangle(fw, fh);
  glfwMaximizeWindow(w);
  glfwShowWindow(w);
  glfwSwapBuffers(w);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first-frame-realtime %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
  std::fflush(stdout);
  double next = glfwGetTime();
  while (!glfwWindowShouldClose(w)) {
    if (!swap60) {
      glfwWaitEvents();
      continue;
    }
    next += 1.0 / 60.0;
    const double now = glfwGetTime();
    if (next > now) {
      glfwWaitEventsTimeout(next - now);
    } else {
      glfwPollEvents();
      next = now;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(w);
  }
  glfwDestroyWindow(w);
  glfwTerminate();
  return 0;
}
