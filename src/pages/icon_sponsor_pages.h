#pragma once
// Two small pages: the app icon chooser (four pictures, a tap sets the launcher icon) and the sponsor
// page (the emblem asks for a review, an appeal, the sponsor page's button).
#include <array>
#include <string>

#include "pages/route.h"
#include "platform/texture.h"

namespace vc {

class ReviewService;

// The sponsor page's appeal (its English text is its translation key).
extern const char* const kSponsorAppeal;

// Uploads the icon pictures once for a page and frees them with it.
class IconTextures {
 public:
  explicit IconTextures(Textures& textures) : textures_(textures) {}
  ~IconTextures();
  IconTextures(const IconTextures&) = delete;
  IconTextures& operator=(const IconTextures&) = delete;
  const Texture& at(std::size_t index);

 private:
  Textures& textures_;
  std::array<Texture, 4> loaded_{};
};

class AppIconPage final : public PageRoute {
 public:
  explicit AppIconPage(PagesEnv env);
  std::string title() const override;
  void draw(Ui& ui) override;
  // What a tap on the tile does.
  void choose(std::size_t index);

 private:
  PagesEnv env_;
  IconTextures icons_;
};

class DonatePage final : public PageRoute {
 public:
  DonatePage(PagesEnv env, ReviewService& review);
  std::string title() const override { return {}; }  // no title bar: the page draws its own close
  void draw(Ui& ui) override;
  // The emblem's tap: the prompt where there is one, else the store page.
  void requestReview();

 private:
  PagesEnv env_;
  ReviewService& review_;
  IconTextures icons_;
};

}  // namespace vc
