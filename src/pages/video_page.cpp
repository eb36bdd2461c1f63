/*
 * Shows a pager over a grid of video cards fetched from the content service. The constructor asks
 * for the page count and the first page's list, and setPage asks for a new list only when the page
 * number changes. askList clears what is shown, bumps sequence_ and sets the status, and a reply
 * is dropped once a newer ask has been made, so only the latest page's reply fills videos_. draw
 * shows a spinner, a note or a retry box until the list has loaded, then lays the cards out in
 * rows of columnsFor columns. cardHeight must add up exactly what drawCard draws, because each
 * card's box is painted before its content.
 */
#include "pages/video_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/services.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

// env_ is declared first, so it is already filled when requests_ and images_ read its services;
// images_ is handed requests_.
VideoPage::VideoPage(PagesEnv env)
    : env_(std::move(env)), requests_(env_.services->http), images_(requests_, env_.services->textures) {
  askPageCount();
  askList();
}

std::string_view VideoPage::title() const {
  return tr("Recommended Video");
}

// Each cell takes its width plus one spacing, and the row gets one spacing back. At scale 1, a
// width of 961 gives 962 / 321 = 2.99, so 2 columns; a width of 200 floors to 0 and is raised to
// 1.
int VideoPage::columnsFor(float width) {
  return std::max(1,
                  static_cast<int>(std::floor((width + px(kCellSpacing)) / px(kCellWidth + kCellSpacing))));
}

// Choosing the page already shown sends no request and keeps the current list.
void VideoPage::setPage(int value) {
  if (value == page) return;
  page = value;
  askList();
}

void VideoPage::askPageCount() {
  const std::string& base = env_.services->settings.contentServiceUrl;
  if (base.empty()) return;
  // The count is only stored or logged; a failed reply leaves pageCount as it was, 1 at first.
  requests_.get(videoPageCountUrl(base), [this](const HttpResponse& r) {
    ListReply<int> reply = parsePageCountReply(r.status, r.body);
    if (reply.pageCount) {
      pageCount = *reply.pageCount;
      std::fprintf(stderr, "video pages: %d\n", pageCount);
    } else {
      std::fprintf(stderr, "video pages: %s\n", reply.error.c_str());
    }
  });
}

void VideoPage::askList() {
  const std::string& base = env_.services->settings.contentServiceUrl;
  videos_.clear();
  error_.clear();
  reason_.clear();
  // The sequence advances even when the service is not configured, so a reply still running for an
  // earlier page is ignored.
  const std::uint64_t seq = ++sequence_;
  if (base.empty()) {
    status_ = Status::NotConfigured;
    return;
  }
  status_ = Status::Loading;
  requests_.get(videoListUrl(base, page), [this, seq](const HttpResponse& r) {
    if (seq != sequence_) return;  // an older page's reply
    ListReply<DVideo> reply = parseVideoList(r.status, r.body);
    if (reply.ok) {
      status_ = Status::Loaded;
      videos_ = std::move(reply.items);
      std::fprintf(stderr, "%s\n", loadSummary("videos", videos_.size(), reply.skipped).c_str());
    } else {
      status_ = Status::Failed;
      // A transport failure (status 0 with an error text) is logged in preference to the parser's
      // error.
      error_ = r.status == 0 && !r.error.empty() ? r.error : reply.error;
      reason_ = failedLoadReason(r);
      logLine("videos: " + printable(error_));
    }
  });
}

namespace {
// The card's texts: the title and the description are body text, the author smaller, in grey.
constexpr float kTitleText = kBodyText;
constexpr float kAuthorText = 12.0f;
constexpr float kDescriptionText = kBodyText;
constexpr std::uint32_t kAuthorGrey = 0xFF757575;
constexpr float kButtonHeight = 40.0f;
constexpr float kSmallGap = 8.0f;

// Selectable text wrapped at `width`, drawn at the cursor, which moves below it.
void wrappedSelectableText(std::string_view text, float size, float width, std::uint32_t argb) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 box = wrappedTextSize(text, size, width);
  drawWrappedText(at, text, size, width, argb);
  ImGui::Dummy({width, box.y});
  offerCopy(at, {at.x + width, at.y + box.y}, text);
}
}  // namespace

// Follows drawCard's order: padding, a 16:9 image, title, author, the video button, the
// description (only with a build link), the build button, padding. At width 320 and scale 1, the
// image's default height is 304 * 9 / 16 = 171.
float VideoPage::cardHeight(const DVideo& v, float width) {
  const float pad = px(8);
  const float inner = width - 2 * pad;
  float h = pad + images_.height(v.videoimagelink.value_or(""), inner, inner * 9.0f / 16.0f);
  if (v.title) h += wrappedTextSize(*v.title, kTitleText, inner).y;
  if (v.user) h += wrappedTextSize(*v.user, kAuthorText, inner).y;
  h += px(kSmallGap) + px(kButtonHeight);
  if (v.buildlink && v.description)
    h += px(kSmallGap) + wrappedTextSize(*v.description, kDescriptionText, inner).y;
  if (v.buildlink) h += px(kSmallGap) + px(kButtonHeight);
  return h + pad;
}

void VideoPage::drawCard(Ui& ui, const DVideo& v, std::size_t index, float width) {
  // The index keeps the buttons' IDs apart when several cards share a title.
  IdScope scope(WidgetId(static_cast<int>(index)));
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // The card's box first, as high as its content will be: the content is drawn over it in order.
  const float height = cardHeight(v, width);
  const ImVec2 end{origin.x + width, origin.y + height};
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The shadow is the same rounded box shifted 1 px right and 2 px down, drawn under the white
  // card.
  dl->AddRectFilled({origin.x + px(1), origin.y + px(2)}, {end.x + px(1), end.y + px(2)},
                    toImColor(0x22000000), px(8));
  dl->AddRectFilled(origin, end, IM_COL32_WHITE, px(8));
  const float pad = px(8);
  const float inner = width - 2 * pad;
  const float x = origin.x + pad;
  ImGui::SetCursorScreenPos({x, origin.y + pad});
  // Puts the cursor at the card's left edge, under the last item drawn, plus an optional gap.
  const auto next = [&](float gap = 0) { ImGui::SetCursorScreenPos({x, ImGui::GetItemRectMax().y + gap}); };
  images_.draw(ui, v.videoimagelink.value_or(""), inner, inner * 9.0f / 16.0f);
  next();
  if (v.title) {
    wrappedSelectableText(*v.title, kTitleText, inner, kBlack);
    next();
  }
  if (v.user) {
    wrappedSelectableText(*v.user, kAuthorText, inner, kAuthorGrey);
    next();
  }
  const auto link = [&](const char* id, const char* label, Icon icon, const std::optional<std::string>& url) {
    // A missing or non-http link leaves the button greyed, and a press on it opens nothing.
    const bool usable = url && isHttpUrl(*url);
    if (filledButton(id, tr(label), icon, primary, {inner, px(kButtonHeight)}, usable) && usable)
      openLinkQuietly(&env_.services->urls, *url);
  };
  next(px(kSmallGap));
  link("openvideo", "Open Video", Icon::Movie, v.videolink);
  if (v.buildlink && v.description) {
    next(px(kSmallGap));
    wrappedSelectableText(*v.description, kDescriptionText, inner, kBlack);
  }
  if (v.buildlink) {
    next(px(kSmallGap));
    link("openbuild", "Open Build", Icon::EditAttributes, v.buildlink);
  }
  // One dummy over the whole card, so the caller's GetItemRectMax reads the card's bottom edge.
  ImGui::SetCursorScreenPos(origin);
  ImGui::Dummy({width, height});
}

void VideoPage::draw(Ui& ui) {
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  ImGui::Dummy({0, px(8)});
  if (auto to = pager("pager", page, pageCount, 200, primary)) setPage(*to);
  ImGui::Dummy({0, px(8)});
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  if (status_ != Status::Loaded) {
    if (status_ == Status::Loading) {
      spinner(ui, {avail.x, px(80)});
    } else if (status_ == Status::NotConfigured) {
      failedBox("notconfigured", tr("The content service is not configured."), {avail.x, px(120)}, false);
    } else {
      ShortText message(tr("Failed to load"));
      if (!reason_.empty()) message << " " << reason_;
      // failedBox returns true when the retry control is pressed, which asks for the list again.
      if (failedBox("failed", message, {avail.x, px(120)})) askList();
    }
    return;
  }
  ImGui::BeginChild("grid", {0, 0}, false, ImGuiWindowFlags_NoBackground);
  const float margin = px(8);
  const float width = ImGui::GetContentRegionAvail().x - 2 * margin;
  // An empty list shows the note, and the loop below draws no rows.
  if (videos_.empty()) failedBox("empty", tr("No videos here yet."), {width, px(120)}, false);
  const int cols = columnsFor(width);
  const float spacing = px(kCellSpacing);
  // At width 961 with 2 columns and 1 px spacing, each cell is (961 - 1) / 2 = 480 wide.
  const float cell = (width - spacing * static_cast<float>(cols - 1)) / static_cast<float>(cols);
  const ImVec2 start = ImGui::GetCursorScreenPos();
  float rowTop = start.y + margin;
  for (std::size_t i = 0; i < videos_.size(); i += static_cast<std::size_t>(cols)) {
    float rowBottom = rowTop;
    for (int c = 0; c < cols && i + static_cast<std::size_t>(c) < videos_.size(); ++c) {
      ImGui::SetCursorScreenPos({start.x + margin + (cell + spacing) * static_cast<float>(c), rowTop});
      drawCard(ui, videos_[i + static_cast<std::size_t>(c)], i + static_cast<std::size_t>(c), cell);
      // The row ends at its tallest card, so the next row starts below every card of this one.
      rowBottom = std::max(rowBottom, ImGui::GetItemRectMax().y);
    }
    rowTop = rowBottom + spacing;
  }
  ImGui::SetCursorScreenPos({start.x, rowTop});
  ImGui::Dummy({0, margin});
  // The grid scrolls inside a child window, so the room for the snack bar is kept there.
  keepRoomForBar(ui.snackBars().shownReach());
  ImGui::EndChild();
}

}  // namespace vc
