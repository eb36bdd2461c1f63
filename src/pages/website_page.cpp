#include "pages/website_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "platform/localization.h"
#include "platform/services.h"
#include "ui/font_weight.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"

namespace vc {

namespace {
// Dark enough to read on the page's white and on the grey of a missing banner.
constexpr std::uint32_t kNoteGrey = 0xFF5F5F5F;
// The site's name on its button: large bold type.
constexpr float kSiteNameText = 30.0f;

const WebsiteTab kTabs[] = {
    {"wiki", "Solmere Wiki", &Settings::wikiSiteUrl, &Settings::wikiBannerUrl, "Amber project", nullptr,
     false, 1.0f, 100.0f},
    {"wish", "Wish Counter", &Settings::wishCounterUrl, &Settings::wishCounterBannerUrl, nullptr,
     &Settings::wishCounterName, false, 0.5f, 0.0f},
    {"abyss", "Abyss Statistics", &Settings::abyssStatsUrl, &Settings::abyssStatsBannerUrl, "Akasha Database",
     nullptr, true, 0.5f, 0.0f},
};
}  // namespace

std::span<const WebsiteTab> websiteTabs() {
  return kTabs;
}

float bannerWidth(const WebsiteTab& tab, float screenHeight, float panelWidth) {
  return std::clamp(screenHeight * tab.heightShare - tab.heightCut, 0.0f, std::max(0.0f, panelWidth));
}

WebsitePage::WebsitePage(PagesEnv env)
    : env_(std::move(env)), requests_(env_.services->http), images_(requests_, env_.services->textures) {}

std::string_view WebsitePage::title() const {
  return tr("Solmere toolbox");
}

float WebsitePage::drawTitleBarFoot(Ui&, ImVec2 min, float width, std::uint32_t barColor) {
  std::array<std::string_view, std::size(kTabs)> labels;
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = tr(kTabs[i].label);
  if (const std::optional<int> chosen = tabBar("sites", labels, shown_, min, width, barColor))
    shown_ = *chosen;
  return tabBarHeight(labels);
}

void WebsitePage::draw(Ui& ui) {
  const Settings& settings = env_.services->settings;
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  const int count = static_cast<int>(std::size(kTabs));
  const WebsiteTab& tab = kTabs[shown_];
  IdScope scope(WidgetId(tab.id));
  // A sideways swipe (a drag of a fifth of the panel) moves to the neighbouring tab, which the next
  // frame shows: the tab bar above has been drawn already.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
      ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
    const float dx = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0).x;
    const float dy = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0).y;
    if (std::abs(dx) > ImGui::GetContentRegionAvail().x / 5 && std::abs(dx) > 2 * std::abs(dy)) {
      const int to = std::clamp(shown_ + (dx < 0 ? 1 : -1), 0, count - 1);
      if (to != shown_) {
        shown_ = to;
        ui.requestAnimationFrame();
      }
    }
  }
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const float screenH = ImGui::GetIO().DisplaySize.y / uiScale();
  const float w = px(bannerWidth(tab, screenH, avail.x / uiScale()));
  const std::string& banner = settings.*(tab.banner);
  const Texture* t = banner.empty() ? nullptr : images_.texture(banner);
  const float bannerH =
      t && t->width > 0 ? w * static_cast<float>(t->height) / static_cast<float>(t->width) : w * 0.4f;
  const std::string name = tab.buttonLabel ? (tab.translateButton ? std::string(tr(tab.buttonLabel))
                                                                  : std::string(tab.buttonLabel))
                                           : settings.*(tab.nameSetting);
  // The site's name in large bold type.
  float buttonW = 0;
  float buttonH = 0;
  {
    const TextWeight bold(FontWeight::Bold);
    buttonW = std::min(avail.x - px(32), textWidth(name, kSiteNameText) + px(48));
    buttonH = textLineHeight(kSiteNameText) + px(24);
  }
  // A site the settings do not give an address for has its button greyed and says why.
  const std::string& site = settings.*(tab.site);
  const char* siteNote = site.empty()       ? tr("This site's address is not configured.")
                         : !isHttpUrl(site) ? tr("This site's address in the settings is not a web address.")
                                            : nullptr;
  const float noteW = avail.x - px(32);
  const float noteH = siteNote ? px(12) + wrappedTextSize(siteNote, kBodyText, noteW).y : 0.0f;
  const float total = bannerH + px(24) + buttonH + noteH;
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max(0.0f, (avail.y - total) / 2));
  ImGui::SetCursorPosX((avail.x - w) / 2);
  if (banner.empty()) {
    // A grey box in the banner's place, saying what it stands for.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + w, pos.y + bannerH}, toImColor(0xFFE0E0E0),
                                              px(4));
    const char* bannerNote = tr("This site's banner picture is not configured.");
    const float textW = std::max(0.0f, w - px(24));
    const float textH = wrappedTextSize(bannerNote, kBodyText, textW).y;
    ImGui::SetCursorScreenPos({pos.x + px(12), pos.y + std::max(0.0f, (bannerH - textH) / 2)});
    centredNote(bannerNote, textW, kBodyText, kNoteGrey);
    ImGui::SetCursorScreenPos(pos);
    ImGui::Dummy({w, bannerH});
  } else {
    images_.draw(ui, banner, w, bannerH);
  }
  ImGui::Dummy({0, px(24)});
  ImGui::SetCursorPosX(std::max(0.0f, (avail.x - buttonW) / 2));
  // The sites open without asking the launcher first; an address that is not http(s) is no link. A
  // site that does not open is told on the console only.
  {
    const TextWeight bold(FontWeight::Bold);
    if (outlinedButton("open", name, {buttonW, buttonH}, kSiteNameText, primary, isHttpUrl(site)))
      openLinkQuietly(&env_.services->urls, site);
  }
  if (siteNote) {
    ImGui::Dummy({0, px(12)});
    ImGui::SetCursorPosX(px(16));
    centredNote(siteNote, noteW, kBodyText, kNoteGrey);
  }
}

}  // namespace vc
