// The yardstick for tools/measure_startup.sh: a bare GLFW window with the same OpenGL context, size,
// swap interval and show sequence as the application's, clearing and swapping once. What the
// application takes beyond this (time to the first frame, resident memory) is its own cost; what
// this takes is the window system's and the GL driver's.
#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <ctime>

int main() {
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
  glfwMaximizeWindow(w);
  glfwShowWindow(w);
  glfwSwapBuffers(w);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first-frame-realtime %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
  std::fflush(stdout);
  while (!glfwWindowShouldClose(w)) glfwWaitEvents();
  glfwDestroyWindow(w);
  glfwTerminate();
  return 0;
}
