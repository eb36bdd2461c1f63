#include "pages/daziz_oder.h"

#include <algorithm>
#include <cstdio>

#include "engine/tables_game.h"
#include "pages/page_widgets.h"
#include "platform/http.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/services.h"
#include "platform/storage_messages.h"
#include "ui/font_weight.h"
#include "ui/snack_bars.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {
constexpr std::uint32_t kErrorRed = 0xFFF44336;

// Saved entries that are no build record are not shown; they stay in the file.
std::string unreadableSavedBuildsMessage(std::size_t count) {
  if (count == 1)
    return tr("One saved build could not be read and is not shown; it stays in the settings file.");
  return std::to_string(count) +
         tr(" saved builds could not be read and are not shown; they stay in the settings file.");
}

constexpr float kSectionTitleText = 20.0f;

// A section's title: bold, size 20.
void sectionTitle(std::string_view title) {
  const TextWeight bold(FontWeight::Bold);
  sizedText(title, kSectionTitleText);
}

constexpr float kFilterRowHeight = 40.0f;
}  // namespace

DazizOderPage::DazizOderPage(PagesEnv env) : env_(std::move(env)), requests_(env_.services->http) {
  askVerified();
  readSaved();
  askShared();
}

std::string_view DazizOderPage::title() const {
  return tr("Daziz Oder");
}

std::vector<std::string> DazizOderPage::filterValues() {
  std::vector<std::string> out{"ALL"};
  for (const CharacterInfo& c : characterinfo()) out.emplace_back(c.key);
  return out;
}

void DazizOderPage::setFilter(std::string value) {
  if (value == filter) return;
  filter = std::move(value);
  // Both lists keep their pages: the new filter's lists are asked for the same pages.
  askVerified();
  readSaved();
  askShared();
}

void DazizOderPage::setVerifiedPage(int page) {
  if (page == verifiedPage) return;
  verifiedPage = page;
  askVerified();
}

void DazizOderPage::setSharedPage(int page) {
  if (page == sharedPage) return;
  sharedPage = page;
  askShared();
}

void DazizOderPage::setSavedRefresh(int value) {
  if (value == savedRefresh) return;
  savedRefresh = value;
  readSaved();
}

void DazizOderPage::askVerified() {
  ask(verified_, true);
}

void DazizOderPage::askShared() {
  ask(shared_, false);
}

// The faces of a list are made anew, never edited in place: a face drawn after its list changed
// would read memory the list no longer owns, which the sanitizer run reports.
void DazizOderPage::makeFaces(Strip& strip) {
  std::vector<CardFace> faces;
  for (const DBuild& b : strip.items)
    if (showsSharedCard(b, env_)) faces.push_back(faceOf(b));
  strip.faces = std::move(faces);
}

void DazizOderPage::makeSavedFaces() {
  std::vector<CardFace> faces;
  for (auto it = saved_.items.rbegin(); it != saved_.items.rend(); ++it)
    if (showsSavedCard(it->build, filter)) faces.push_back(faceOf(it->build, it->position));
  savedFaces_ = std::move(faces);
}

void DazizOderPage::ask(Strip& strip, bool verifiedList) {
  const std::string& base = env_.services->settings.contentServiceUrl;
  strip.sequence = ++sequence_;
  strip.items.clear();
  strip.faces.clear();
  strip.error.clear();
  strip.reason.clear();
  if (base.empty()) {
    strip.status = Strip::Status::NotConfigured;
    return;
  }
  strip.status = Strip::Status::Loading;
  const std::string url =
      verifiedList ? verifiedListUrl(base, verifiedPage, filter) : sharedListUrl(base, sharedPage, filter);
  const std::uint64_t seq = strip.sequence;
  requests_.get(url, [this, &strip, seq, verifiedList](const HttpResponse& r) {
    if (seq != strip.sequence) return;  // a newer request of this strip is on its way
    ListReply<DBuild> reply = parseBuildList(r.status, r.body);
    if (reply.pageCount) (verifiedList ? verifiedPageCount : sharedPageCount) = *reply.pageCount;
    const char* what = verifiedList ? "verified builds" : "shared builds";
    if (reply.ok) {
      strip.status = Strip::Status::Loaded;
      strip.items = std::move(reply.items);
      makeFaces(strip);
      std::fprintf(stderr, "%s\n", loadSummary(what, strip.items.size(), reply.skipped).c_str());
    } else {
      strip.status = Strip::Status::Failed;
      strip.error = r.status == 0 && !r.error.empty() ? r.error : reply.error;
      strip.reason = failedLoadReason(r);
      logLine(std::string(what) + ": " + printable(strip.error));
    }
  });
}

void DazizOderPage::readSaved() {
  saved_ = readSavedBuilds(env_.services->prefs);
  makeSavedFaces();
  std::fprintf(stderr, "%s\n", loadSummary("saved builds", saved_.items.size(), saved_.skipped).c_str());
}

void DazizOderPage::act(Ui& ui, CardAction action, const CardFace& face) {
  Services& s = *env_.services;
  switch (action) {
    case CardAction::None:
      return;
    case CardAction::CopyPanel:
      s.clipboard.setText(*face.buildinfo);
      copiedsnackbar(ui.snackBars());
      return;
    case CardAction::OpenLink:
      if (!s.settings.buildPageUrl.empty())
        openLinkQuietly(&s.urls, std::string(tr(s.settings.buildPageUrl)) + face.id);
      return;
    case CardAction::DeletePanel: {
      // The face goes with the list it points into: take what the delete needs first.
      const int position = face.position;
      const std::string text = *face.buildinfo;
      DeleteResult d = deleteSavedBuild(s.prefs, position, text);
      if (d.failure) {
        ui.snackBars().show(
            {saveFailureMessage(tr("Could not delete the saved build"), *d.failure), kErrorRed, 8.0, true});
      }
      setSavedRefresh(savedRefresh + 1);
      return;
    }
  }
}

void DazizOderPage::drawStrip(Ui& ui, CardKind kind, Strip* strip) {
  const CardKindInfo& k = cardKind(kind);
  const float h = px(k.stripHeight);
  const float width = ImGui::GetContentRegionAvail().x;
  if (strip && strip->status != Strip::Status::Loaded) {
    IdScope scope(WidgetId(k.stripTitle));
    if (strip->status == Strip::Status::Loading) {
      spinner(ui, {width, h});
    } else if (strip->status == Strip::Status::NotConfigured) {
      failedBox("notconfigured", tr("The content service is not configured."), {width, h}, false);
    } else {
      ShortText message(tr("Failed to load"));
      if (!strip->reason.empty()) message << " " << strip->reason;
      if (failedBox("failed", message, {width, h})) ask(*strip, kind == CardKind::Verified);
    }
    return;
  }
  const std::vector<CardFace>& faces = strip ? strip->faces : savedFaces_;
  ImGui::BeginChild(k.stripTitle, {width, h}, false, ImGuiWindowFlags_HorizontalScrollbar);
  CardAction pressed = CardAction::None;
  std::size_t pressedAt = 0;
  // A list without builds (a filter with none, a page past the end) is an empty strip.
  if (faces.empty()) {
    ImGui::Dummy({width, h - px(20)});
  } else {
    // Only the cards in view (and one on either side) are drawn; the rest is empty room of the same
    // width. The first and the last card keep the places of their buttons wherever they are, so the
    // keyboard comes into the strip at its start (or, going back, its end) and scrolls from there; a
    // list of thousands costs no more a frame than a short one.
    const float pitch = px(kBuildCardWidth + kCardGap);
    const float scroll = ImGui::GetScrollX();
    const int count = static_cast<int>(faces.size());
    const int first = std::max(0, static_cast<int>(scroll / pitch) - 1);
    const int last = std::min(count - 1, static_cast<int>((scroll + width) / pitch) + 1);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float top = px(16);  // the verified badge reaches above a card
    const auto card = [&](int i, bool shown) {
      ImGui::SetCursorScreenPos({start.x + px(8) + pitch * static_cast<float>(i), start.y + top});
      const auto at = static_cast<std::size_t>(i);
      const CardAction a = shown ? drawBuildCard(kind, faces[at], env_) : placeBuildCardButtons(kind, faces[at]);
      if (a != CardAction::None) {
        pressed = a;
        pressedAt = at;
      }
    };
    if (first > 0) card(0, false);
    for (int i = first; i <= last; ++i) card(i, true);
    if (last < count - 1) card(count - 1, false);
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy({px(8) + pitch * static_cast<float>(faces.size()), h - px(20)});
  }
  ImGui::EndChild();
  if (pressed != CardAction::None) act(ui, pressed, faces[pressedAt]);
}

void DazizOderPage::draw(Ui& ui) {
  // Saved builds left out without a word would look lost: say so once, and again only if more
  // such entries turn up.
  if (saved_.skipped.size() > unreadableTold_) {
    unreadableTold_ = saved_.skipped.size();
    ui.snackBars().show({unreadableSavedBuildsMessage(unreadableTold_), kErrorRed, kOneDaySeconds, true});
  }
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  const float width = ImGui::GetContentRegionAvail().x;
  // Filter row: "ALL", then every character key in the table's order. The labels are refreshed in
  // place, so a frame keeps their storage.
  {
    const auto characters = characterinfo();
    filterItems_.resize(characters.size() + 1);
    int current = 0;
    for (std::size_t i = 0; i < filterItems_.size(); ++i) {
      const std::string_view value = i == 0 ? std::string_view("ALL") : characters[i - 1].key;
      filterItems_[i].code = static_cast<int>(i);
      filterItems_[i].label = tr(value);
      if (value == filter) current = static_cast<int>(i);
    }
    // The row is 40 high, the drop-down centred in it both ways.
    const float dw = px(240);
    const float rowTop = ImGui::GetCursorPosY();
    ImGui::SetCursorPos({std::max(0.0f, (width - dw) / 2),
                         rowTop + std::max(0.0f, (px(kFilterRowHeight) - ImGui::GetFrameHeight()) / 2)});
    if (auto chosen = dropdown("filter", filterItems_, current, dw)) {
      const auto at = static_cast<std::size_t>(*chosen);
      setFilter(std::string(at == 0 ? std::string_view("ALL") : characters[at - 1].key));
    }
    ImGui::SetCursorPosY(rowTop + px(kFilterRowHeight));
  }
  const float margin = px(16);
  ImGui::Indent(margin);
  ImGui::Dummy({0, px(8)});
  sectionTitle(tr("See verified builds"));
  drawStrip(ui, CardKind::Verified, &verified_);
  if (auto to = pager("verifiedpager", verifiedPage, verifiedPageCount, 320, primary, false))
    setVerifiedPage(*to);

  if (!saved_.items.empty()) {
    ImGui::Dummy({0, px(8)});
    sectionTitle(tr("See Your Saved builds"));
    drawStrip(ui, CardKind::Saved, nullptr);
  }

  ImGui::Dummy({0, px(8)});
  sectionTitle(tr("See how everyone builds their characters"));
  drawStrip(ui, CardKind::Shared, &shared_);
  if (auto to = pager("sharedpager", sharedPage, sharedPageCount, 320, primary, true)) setSharedPage(*to);
  ImGui::Dummy({0, px(24)});
  ImGui::Unindent(margin);
}

}  // namespace vc
