#pragma once
// Pictures on the GPU that ImGui can draw: RGBA pixels go up once into a texture and are drawn every
// frame by its ImTextureID (`ImGui::Image(t.id, size)`). The real store is OpenGL and needs the app's
// window open (its context current); tests without GL use the recording double.
#include <imgui.h>

#include <cstddef>
#include <map>
#include <vector>

#include "platform/window.h"

namespace vc {

// One uploaded picture. Empty (no id) when nothing was uploaded or it was freed.
struct Texture {
  ImTextureID id = nullptr;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return id != nullptr; }
};

// A picture that can go up: a positive size and width * height * 4 bytes.
bool isUploadable(const Image& image);

class Textures {
 public:
  virtual ~Textures() = default;
  // Uploads the picture; an empty Texture when it is not uploadable or the GPU refused it.
  virtual Texture upload(const Image& image) = 0;
  // Puts new pixels (of any size) into an existing texture, keeping its id. False, and the texture
  // unchanged, when the picture is not uploadable or `texture` is empty.
  virtual bool replace(Texture& texture, const Image& image) = 0;
  // Frees the texture and empties `texture`; an empty one is left alone.
  virtual void free(Texture& texture) = 0;
};

// OpenGL textures (linear filtering, edges clamped); every call leaves the GL state it found.
class GlTextures final : public Textures {
 public:
  Texture upload(const Image& image) override;
  bool replace(Texture& texture, const Image& image) override;
  void free(Texture& texture) override;
};

// Test double: keeps each live texture's pixels in memory and counts what happened.
class RecordingTextures final : public Textures {
 public:
  Texture upload(const Image& image) override;
  bool replace(Texture& texture, const Image& image) override;
  void free(Texture& texture) override;

  // The pixels a live texture holds now; null when there is no such texture.
  const Image* pixels(ImTextureID id) const;
  std::size_t live() const { return live_.size(); }
  int uploads() const { return uploads_; }
  int replacements() const { return replacements_; }
  int frees() const { return frees_; }

 private:
  std::map<ImTextureID, Image> live_;
  std::size_t nextId_ = 1;
  int uploads_ = 0;
  int replacements_ = 0;
  int frees_ = 0;
};

}  // namespace vc
