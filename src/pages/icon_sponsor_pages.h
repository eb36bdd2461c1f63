#pragma once
// Two small pages: the app icon chooser (four pictures, a tap sends the icon's name to the launcher
// icon's channel) and the sponsor page (the emblem asks for a review, an appeal, the sponsor page's
// button).
#include <array>
#include <functional>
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
  std::string_view title() const override;
  void draw(Ui& ui) override;
  // What a tap on the tile does.
  void choose(std::size_t index);

 private:
  PagesEnv env_;
  IconTextures icons_;
};

class DonatePage final : public PageRoute {
 public:
  // `onClosed` runs when the page is left (the main page asks for a rebuild then).
  DonatePage(PagesEnv env, ReviewService& review, std::function<void()> onClosed = {});
  std::string_view title() const override { return {}; }  // no title bar: the page draws its own close
  void draw(Ui& ui) override;
  void closed() override {
    if (onClosed_) onClosed_();
  }
  // The emblem's tap: the prompt where there is one, else the store page; false when there is no
  // store page to open.
  bool requestReview();

 private:
  PagesEnv env_;
  ReviewService& review_;
  IconTextures icons_;
  std::function<void()> onClosed_;
};

}  // namespace vc
