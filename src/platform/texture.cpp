/*
 * Puts RGBA images into OpenGL textures that ImGui draws, with an in-memory double behind the same
 * three calls. The GL path checks the image, makes a texture name, binds it through
 * BoundForUpload, sets filtering and wrapping, and sends the pixels; a GL error deletes the name
 * and yields an empty Texture. GL names and ImTextureIDs convert by packing the integer into the
 * pointer-sized id.
 */
#include "platform/texture.h"

#include <GL/gl.h>

#include <cstdint>

namespace vc {

bool isUploadable(const Image& image) {
  // The product is taken in size_t, so large sizes cannot overflow int; a 2 by 3 image needs
  // exactly 24 bytes, and 23 or 25 is refused.
  return image.width > 0 && image.height > 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

namespace {

ImTextureID toId(GLuint name) {
  // Through uintptr_t the integer name fits the pointer type; name 0 would become null, the empty
  // id.
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name));
}

GLuint toName(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
}

// Binds a texture for the upload and puts back whatever the renderer had bound and set.
class BoundForUpload {
 public:
  explicit BoundForUpload(GLuint name) {
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength_);
    glBindTexture(GL_TEXTURE_2D, name);
    // Alignment 1 and row length 0 match tightly packed RGBA rows, whatever the renderer left set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  ~BoundForUpload() {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_));
  }
  BoundForUpload(const BoundForUpload&) = delete;
  BoundForUpload& operator=(const BoundForUpload&) = delete;

 private:
  GLint previous_ = 0;
  GLint alignment_ = 4;
  GLint rowLength_ = 0;
};

bool sendPixels(const Image& image) {
  // Clears errors left by earlier calls, so the check below sees only this upload's.
  while (glGetError() != GL_NO_ERROR) {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  return glGetError() == GL_NO_ERROR;
}

}  // namespace

Texture GlTextures::upload(const Image& image) {
  if (!isUploadable(image)) return {};
  GLuint name = 0;
  glGenTextures(1, &name);
  if (name == 0) return {};
  bool ok = false;
  {
    BoundForUpload bound(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ok = sendPixels(image);
  }
  // A refused upload deletes the fresh name, so a failed upload holds no GPU texture.
  if (!ok) {
    glDeleteTextures(1, &name);
    return {};
  }
  return {toId(name), image.width, image.height};
}

bool GlTextures::replace(Texture& texture, const Image& image) {
  if (!texture || !isUploadable(image)) return false;
  BoundForUpload bound(toName(texture.id));
  // On failure the Texture's width and height are left as they were.
  if (!sendPixels(image)) return false;
  texture.width = image.width;
  texture.height = image.height;
  return true;
}

void GlTextures::free(Texture& texture) {
  if (!texture) return;
  const GLuint name = toName(texture.id);
  glDeleteTextures(1, &name);
  texture = {};
}

Texture RecordingTextures::upload(const Image& image) {
  if (!isUploadable(image)) return {};
  // Ids count from 1, so none is null and a returned Texture never looks empty; a freed id is not
  // handed out again.
  const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(nextId_++));
  live_[id] = image;
  ++uploads_;
  return {id, image.width, image.height};
}

bool RecordingTextures::replace(Texture& texture, const Image& image) {
  auto it = live_.find(texture.id);
  // A texture this double does not hold (freed, or from another store) is refused like an empty
  // one.
  if (!texture || it == live_.end() || !isUploadable(image)) return false;
  it->second = image;
  texture.width = image.width;
  texture.height = image.height;
  ++replacements_;
  return true;
}

void RecordingTextures::free(Texture& texture) {
  if (!texture) return;
  // frees_ counts only textures this double still held; an unknown id just empties the handle.
  if (live_.erase(texture.id) > 0) ++frees_;
  texture = {};
}

const Image* RecordingTextures::pixels(ImTextureID id) const {
  auto it = live_.find(id);
  return it == live_.end() ? nullptr : &it->second;
}

}  // namespace vc
