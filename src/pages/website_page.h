#pragma once
// Links to three outside game-database sites, one tab each: a banner picture and a button that opens
// the site in the browser.
#include <span>
#include <string>

#include "pages/page_widgets.h"
#include "pages/route.h"

namespace vc {

struct Settings;

// One tab: its label key, whose setting holds the site and its banner, and the button's label.
struct WebsiteTab {
  const char* id;
  const char* label;  // translation key
  std::string Settings::*site;
  std::string Settings::*banner;
  const char* buttonLabel;  // null: the setting below
  std::string Settings::*nameSetting;
  bool translateButton;
  float heightShare;  // banner width = screen height * share - cut
  float heightCut;
};
std::span<const WebsiteTab> websiteTabs();

// A banner's width from the screen's height, never wider than the panel and never below 0.
float bannerWidth(const WebsiteTab& tab, float screenHeight, float panelWidth);

class WebsitePage final : public PageRoute {
 public:
  explicit WebsitePage(PagesEnv env);
  std::string_view title() const override;
  // The tab bar, at the foot of the title bar.
  float drawTitleBarFoot(Ui& ui, ImVec2 min, float width, std::uint32_t barColor) override;
  void draw(Ui& ui) override;
  // The tab shown (0 on every opening).
  int tab() const { return shown_; }

 private:
  PagesEnv env_;
  int shown_ = 0;
  PageRequests requests_;
  NetworkImages images_;
};

}  // namespace vc
