// Textures: what the recording double keeps, and (under the test display) that the OpenGL store
// holds exactly the pixels it was given and leaves the renderer's binding alone.
#include "platform/texture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/glfw_window.h"
#include "ui/ui_context.h"

namespace vc {
namespace {

// Gives w*h pixels of (r, 20, 30, 255), so rgba holds w*h*4 bytes, and the first byte tells
// pictures apart.
Image solid(int w, int h, unsigned char r) {
  Image img{w, h, {}};
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, 20, 30, 255});
  return img;
}

// A picture goes up only when its width and height are positive and rgba holds exactly
// width*height*4 bytes; for 2 x 2 that is 16, so 15 and 17 are refused. The free check
// isUploadable and the double's upload must agree on every case, and only the one whole picture
// stays live.
TEST(Textures, OnlyWholePicturesGoUp) {
  struct Case {
    const char* name;
    Image image;
    bool ok;
  };
  const Case kCases[] = {
      {"2 x 3", solid(2, 3, 1), true},
      {"no width", Image{0, 3, {}}, false},
      {"negative height", Image{2, -1, {}}, false},
      {"too few bytes", Image{2, 2, std::vector<unsigned char>(15)}, false},
      {"too many bytes", Image{2, 2, std::vector<unsigned char>(17)}, false},
  };
  RecordingTextures textures;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isUploadable(c.image), c.ok);
    EXPECT_EQ(static_cast<bool>(textures.upload(c.image)), c.ok);
  }
  EXPECT_EQ(textures.live(), 1u);
}

// Freeing the handle makes it test false and drops its pixels. A second replace or free of it does
// nothing, so frees stays 1 and b is the one texture left live.
TEST(Textures, ReplaceKeepsTheIdAndFreeEmpties) {
  RecordingTextures textures;
  Texture a = textures.upload(solid(2, 2, 1));
  Texture b = textures.upload(solid(4, 1, 2));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.id, b.id);

  const ImTextureID id = a.id;
  EXPECT_TRUE(textures.replace(a, solid(3, 5, 9)));
  EXPECT_EQ(a.id, id);
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(a.height, 5);
  ASSERT_NE(textures.pixels(id), nullptr);
  EXPECT_EQ(textures.pixels(id)->rgba[0], 9);
  EXPECT_FALSE(textures.replace(a, Image{1, 1, {}})) << "a broken picture leaves the texture alone";
  EXPECT_EQ(a.width, 3);

  textures.free(a);
  EXPECT_FALSE(a);
  EXPECT_EQ(textures.pixels(id), nullptr);
  EXPECT_FALSE(textures.replace(a, solid(1, 1, 1)));
  textures.free(a);  // freeing twice does nothing
  EXPECT_EQ(textures.frees(), 1);
  EXPECT_EQ(textures.live(), 1u);
}

// A real window gives the OpenGL context. A texture of the renderer's own is bound first, so the
// test can check afterwards that uploads, replaces and frees restore that binding.
TEST(GlTextures, HoldExactlyThePixelsGiven) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  UiContext ui;
  WindowResult opened = openGlfwWindow("Vellocrest", 64, 64);
  ASSERT_TRUE(opened.window) << opened.error;
  GlTextures textures;
  GLuint rendererTexture = 0;
  glGenTextures(1, &rendererTexture);
  glBindTexture(GL_TEXTURE_2D, rendererTexture);

  // 3 pixels wide: rows of 9 bytes, which the default 4-byte unpack alignment would skew.
  Image picture{3, 2, {}};
  // The bytes 0, 7, 14, up to 161 make every pixel distinct, so a skewed row would show in the
  // comparison.
  for (int i = 0; i < 3 * 2 * 4; ++i) picture.rgba.push_back(static_cast<unsigned char>(i * 7));
  Texture t = textures.upload(picture);
  ASSERT_TRUE(t);
  // readBack binds the texture by its id and reads level 0 with pack alignment 1, so rows 3 pixels
  // wide come back unpadded. It then rebinds whatever was bound before.
  auto readBack = [](const Texture& tex) {
    std::vector<unsigned char> out(static_cast<size_t>(tex.width) * tex.height * 4);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(tex.id)));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return out;
  };
  EXPECT_EQ(readBack(t), picture.rgba);

  // The 5 x 4 picture replaces the 3 x 2 one, so the texture's storage must take the new size.
  const Image bigger = solid(5, 4, 200);
  EXPECT_TRUE(textures.replace(t, bigger));
  EXPECT_EQ(t.width, 5);
  EXPECT_EQ(readBack(t), bigger.rgba);

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), rendererTexture) << "the renderer's binding is left alone";
  textures.free(t);
  EXPECT_FALSE(t);
  // None of the calls above may have left an OpenGL error behind.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteTextures(1, &rendererTexture);
}

}  // namespace
}  // namespace vc
