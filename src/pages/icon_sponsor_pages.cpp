/*
 * Implements the app icon chooser and the sponsor page, which both draw their pictures through an
 * IconTextures that each page owns. IconTextures uploads a picture the first time at() asks for
 * its index, keeps it for later frames and frees all four slots when the page goes. The icon page
 * lays the pictures out two to a row and sends the tapped icon's name through the app icon channel
 * when one is present. The sponsor page draws its close button on a second draw-list channel and
 * the full-window background on the first. Below them come the emblem, which asks for a review or
 * falls back to the store listing, then the appeal and the sponsor link button.
 */
#include "pages/icon_sponsor_pages.h"

#include <algorithm>

#include "engine/tables_colors.h"
#include "pages/app_icons.h"
#include "pages/page_widgets.h"
#include "platform/app_icon_channel.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/review.h"
#include "platform/services.h"
#include "platform/url_launcher.h"
#include "ui/font_weight.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

// It is passed through tr() when drawn, so any change to this text also changes the key its
// translations are looked up by.
const char* const kSponsorAppeal =
    "We are individuals who are devoted into app making and exploring the game. Every cent of your donation "
    "will "
    "go directly to developing our free and excellent apps. Your generous support will help us create more "
    "value "
    "and make the world a better place.";

// Runs over all four slots, including any that at() never filled.
IconTextures::~IconTextures() {
  for (Texture& t : loaded_) textures_.free(t);
}

// Lazy upload: an empty slot is filled from appIconPicture on first request and reused after that.
// The index is not checked, so callers must keep it below four.
const Texture& IconTextures::at(std::size_t index) {
  Texture& t = loaded_[index];
  if (!t) t = textures_.upload(appIconPicture(index));
  return t;
}

// icons_ reads env_ after env_ has been moved into. That works only because env_ is declared
// before icons_ in both classes, and members are initialised in declaration order.
AppIconPage::AppIconPage(PagesEnv env) : env_(std::move(env)), icons_(env_.services->textures) {}

DonatePage::DonatePage(PagesEnv env, ReviewService& review, std::function<void()> onClosed)
    : env_(std::move(env)),
      review_(review),
      icons_(env_.services->textures),
      onClosed_(std::move(onClosed)) {}

std::string_view AppIconPage::title() const {
  return tr("Change App Icon");
}

void AppIconPage::choose(std::size_t index) {
  // Not awaited and not reported: the page shows no mark and stays open.
  if (env_.appIcon) env_.appIcon->changeIcon(std::string(appicontoimage[index].name));
}

namespace {
// The sponsor page's type: the title semi-bold, the appeal regular, the button's label bold.
constexpr float kSponsorTitleText = 25.0f;
constexpr float kSponsorAppealText = 18.0f;
constexpr float kSponsorButtonText = 30.0f;

// A picture filling a square with rounded corners over a faint shadow; a neutral tile without one.
void roundedPicture(ImDrawList* dl, const Texture& t, ImVec2 min, float side, float radius) {
  // The shadow is the same square shifted 2 right and 3 down. It is drawn first, so the picture or
  // the tile covers all of it except a sliver along two edges.
  const ImVec2 max{min.x + side, min.y + side};
  dl->AddRectFilled({min.x + px(2), min.y + px(3)}, {max.x + px(2), max.y + px(3)}, toImColor(0x22000000),
                    radius);
  if (t) {
    dl->AddImageRounded(t.id, min, max, {0, 0}, {1, 1}, IM_COL32_WHITE, radius);
  } else {
    dl->AddRectFilled(min, max, toImColor(0xFFE0E0E0), radius);
  }
}
}  // namespace

// Two tiles per row. Example at px = 1 with 1000 wide: avail is 968, side is min(476, 360) = 360,
// and x0 is start.x + 16 + (968 − 736) / 2 = start.x + 132, which centres the capped pair.
void AppIconPage::draw(Ui&) {
  const float gap = px(16);
  const float avail = ImGui::GetContentRegionAvail().x - 2 * gap;
  const float side = std::min((avail - gap) / 2, px(360));
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float x0 = start.x + gap + std::max(0.0f, (avail - (2 * side + gap)) / 2);
  for (std::size_t i = 0; i < appicontoimage.size(); ++i) {
    const ImVec2 min{x0 + static_cast<float>(i % 2) * (side + gap),
                     start.y + gap + static_cast<float>(i / 2) * (side + gap)};
    ImGui::SetCursorScreenPos(min);
    // Scoping by the icon's name keeps each tile's button id distinct and stable from frame to
    // frame.
    IdScope scope(WidgetId(std::string(appicontoimage[i].name)));
    if (ImGui::InvisibleButton(std::string(appicontoimage[i].name).c_str(), {side, side})) choose(i);
    roundedPicture(ImGui::GetWindowDrawList(), icons_.at(i), min, side, px(30));
  }
  // Moves the cursor below two rows, enough for four pictures. The Dummy makes the window's
  // content size reach that spot.
  ImGui::SetCursorScreenPos({start.x, start.y + gap + 2 * (side + gap)});
  ImGui::Dummy({0, 0});
}

// True only means the in-app prompt was asked for, not that it showed. Otherwise the result is
// whether the store listing opened.
bool DonatePage::requestReview() {
  if (review_.isAvailable()) {
    review_.requestReview();
    return true;
  }
  return review_.openStoreListing();
}

void DonatePage::draw(Ui& ui) {
  const Theme theme = themeForId(ui.themeId());
  // Uses the theme swatch's 700 shade, or a fixed colour for a theme without a swatch.
  const std::uint32_t background = theme.swatch ? theme.swatch->shade(700) : 0xFF1976D2;
  const ImVec2 wpos = ImGui::GetWindowPos();
  const ImVec2 wsize = ImGui::GetWindowSize();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The close button in the top right corner is the page's way back: the first control, as the
  // other pages' back arrow, and drawn over the content that scrolls under it.
  dl->ChannelsSplit(2);
  dl->ChannelsSetCurrent(1);
  {
    const float side = px(44);
    // Adding the scroll offsets pins the button to the visible top-right corner while the content
    // scrolls under it.
    ImGui::SetCursorPos({wsize.x - side - px(12) + ImGui::GetScrollX(), px(12) + ImGui::GetScrollY()});
    const ImVec2 cmin = ImGui::GetCursorScreenPos();
    IdScope scope("close");
    if (ImGui::InvisibleButton(tr("Close"), {side, side})) pop();
    if (ImGui::IsItemHovered())
      dl->AddCircleFilled({cmin.x + side / 2, cmin.y + side / 2}, side / 2, 0x30FFFFFF);
    drawIcon(dl, Icon::Close, {cmin.x + side / 2, cmin.y + side / 2}, side * 0.5f, kWhite);
  }
  // The background goes on channel 0, which is composed before channel 1. The button drawn above
  // therefore stays on top even though it was emitted first.
  dl->ChannelsSetCurrent(0);
  dl->AddRectFilled(wpos, {wpos.x + wsize.x, wpos.y + wsize.y}, toImColor(background));

  const float columnW = std::min(wsize.x - px(48), px(640));
  const float x = (wsize.x - columnW) / 2;
  ImGui::SetCursorPos({x, px(40)});
  ImGui::BeginGroup();
  // The emblem.
  {
    const float side = px(150);
    ImGui::SetCursorPosX(x + (columnW - side) / 2);
    const ImVec2 min = ImGui::GetCursorScreenPos();
    IdScope scope("emblem");
    // The && means requestReview runs only on a press, and the failure branch runs only when that
    // call returns false.
    if (ImGui::InvisibleButton("emblem", {side, side}) && !requestReview()) {
      // None configured is a note; an address the launcher refuses is a failed link.
      const std::string& store = review_.storeListingUrl();
      if (store.empty()) {
        ui.snackBars().show({tr("The app's store page is not configured."), SnackBar().background, 4.0, true});
      } else {
        logLine("Could not launch " + printable(store));
        linkFailedSnackBar(ui.snackBars(), launchRefusedText(&env_.services->urls, store));
      }
    }
    if (ImGui::IsItemHovered())
      ImGui::GetWindowDrawList()->AddCircleFilled({min.x + side / 2, min.y + side / 2}, side * 0.6f,
                                                  toImColor(0x22FFFFFF), 48);
    // The emblem is the second icon picture.
    roundedPicture(ImGui::GetWindowDrawList(), icons_.at(1), min, side, side * 0.2f);
  }
  ImGui::Dummy({0, px(16)});
  {
    const TextWeight semiBold(FontWeight::SemiBold);
    const char* title = tr("Sponsor the Project");
    // Centred; on a window too narrow for it, wrapped.
    ImGui::SetCursorPosX(x);
    centredNote(title, columnW, kSponsorTitleText, kWhite);
  }
  ImGui::Dummy({0, px(12)});
  const char* appeal = tr(kSponsorAppeal);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  drawWrappedText(at, appeal, kSponsorAppealText, columnW, kWhite);
  // drawWrappedText only paints, so this Dummy reserves the wrapped text's height for the layout.
  ImGui::Dummy(wrappedTextSize(appeal, kSponsorAppealText, columnW));
  ImGui::Dummy({0, px(24)});
  // The sponsor button: the desktop takes the path that opens the sponsor page.
  const std::string& url = env_.services->settings.sponsorPageUrl;
  {
    const TextWeight bold(FontWeight::Bold);
    const char* label = tr("Open Sponsor page");
    const float bw = std::min(columnW, textWidth(label, kSponsorButtonText) + px(48));
    ImGui::SetCursorPosX(x + (columnW - bw) / 2);
    // The button is disabled while no sponsor address is set.
    if (outlinedButton("sponsor", label, {bw, textLineHeight(kSponsorButtonText) + px(24)},
                       kSponsorButtonText, kWhite, !url.empty()))
      openLinkQuietly(&env_.services->urls, tr(url));
  }
  // The note explains the disabled button and appears only in that case.
  if (url.empty()) {
    ImGui::Dummy({0, px(8)});
    ImGui::SetCursorPosX(x);
    centredNote(tr("The sponsor page's address is not configured."), columnW, kBodyText,
                withOpacity(kWhite, 0.85f));
  }
  ImGui::Dummy({0, px(40)});
  ImGui::EndGroup();

  // Composes the two channels in order, putting the close button over the background and the
  // content.
  dl->ChannelsMerge();
}

}  // namespace vc
