#include "pages/route.h"

#include <imgui_internal.h>

#include <utility>

#include "engine/tables_colors.h"
#include "platform/localization.h"
#include "ui/dialog_stack.h"
#include "ui/keyboard_focus.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

RequestId PageRequests::get(std::string url, HttpCallback done) {
  auto id = std::make_shared<RequestId>(0);
  const RequestId sent = http_.get(std::move(url), [this, id, done = std::move(done)](const HttpResponse& r) {
    live_.erase(*id);
    done(r);
  });
  *id = sent;
  live_.insert(sent);
  return sent;
}

void PageRequests::cancelAll() {
  for (RequestId id : live_) http_.cancel(id);
  live_.clear();
}

std::uint32_t titleBarColorFor(int themeId) {
  return withContrast(themeForId(themeId).scheme.primary, kWhite, kTitleBarContrast);
}

std::uint32_t PageRoute::titleBarColor(const Ui& ui) const {
  return titleBarColorFor(ui.themeId());
}

ImGuiID PageRoutes::focusBelow() {
  if (returnTo_) return *std::exchange(returnTo_, std::nullopt);
  const ImGuiContext* g = ImGui::GetCurrentContext();
  return g ? g->NavId : 0;
}

void PageRoutes::pop() {
  if (pages_.empty()) return;
  // Popped one after another (clear), the focus goes back to where it was under the lowest.
  returnTo_ = pages_.back().below;
  pages_.back().page->closed();
  pages_.pop_back();
  if (changed_) changed_();
}

void PageRoutes::clear() {
  while (!pages_.empty()) pop();
}

std::string PageRoutes::windowName() const {
  // A fresh window per opening, so no scroll position or tab survives a pop.
  return pages_.empty() ? std::string() : "##page" + std::to_string(pages_.back().serial);
}

namespace {

// The back keys act only when nothing above the page (a dialog, a focused text field) takes them.
bool backKeyPressed(Ui& ui, bool popupWasOpen) {
  if (!ui.dialogs().empty()) return false;
  // An open popup (a picker, a drop-down) takes Escape for itself, also when ImGui's keyboard
  // navigation has already closed it in this frame.
  if (popupWasOpen || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) return false;
  const ImGuiIO& io = ImGui::GetIO();
  if (ImGui::IsMouseClicked(3)) return true;  // the mouse's back button
  if (io.WantTextInput) return false;
  if (takeEscape(0)) return true;
  if (!io.KeyAlt || !ImGui::IsKeyPressed(ImGuiKey_LeftArrow, false)) return false;
  showKeyboardRing();  // on the control the focus goes back to
  return true;
}

bool backButton(float barHeight) {
  const float size = barHeight * 0.8f;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool pressed = ImGui::InvisibleButton("back", {size, size});
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (ImGui::IsItemHovered()) dl->AddCircleFilled({pos.x + size / 2, pos.y + size / 2}, size / 2, 0x30FFFFFF);
  // A left arrow: a shaft and two barbs.
  const ImVec2 c{pos.x + size / 2, pos.y + size / 2};
  const float a = size * 0.28f;
  const float t = px(2.5f);
  dl->AddLine({c.x - a, c.y}, {c.x + a, c.y}, IM_COL32_WHITE, t);
  dl->AddLine({c.x - a, c.y}, {c.x - a * 0.1f, c.y - a * 0.9f}, IM_COL32_WHITE, t);
  dl->AddLine({c.x - a, c.y}, {c.x - a * 0.1f, c.y + a * 0.9f}, IM_COL32_WHITE, t);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tr("Back"));
  return pressed;
}

}  // namespace

bool PageRoutes::draw(Ui& ui) {
  if (returnTo_) {
    returnKeyboardFocus(*returnTo_);
    returnTo_.reset();
  }
  if (pages_.empty()) return false;
  PageRoute& page = *pages_.back().page;
  // Asked before the page draws: a popup that Escape closes in this frame keeps it to itself.
  const bool backKey = backKeyPressed(ui, popupWasOpen_);
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->WorkPos);
  ImGui::SetNextWindowSize(vp->WorkSize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // No background of its own: the window is cleared to the same colour before every frame, and a
  // software renderer pays for every pixel of a fill that covers the display.
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                 ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  ImGui::Begin(windowName().c_str(), nullptr, flags);
  ImGui::PopStyleVar(3);
  bool back = false;
  const std::string_view title = page.title();
  if (!title.empty()) {
    const float barH = px(kTitleBarHeight);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const std::uint32_t barColor = page.titleBarColor(ui);
    dl->AddRectFilled(origin, {origin.x + vp->WorkSize.x, origin.y + barH}, toImColor(barColor));
    ImGui::SetCursorScreenPos({origin.x + px(8), origin.y + barH * 0.1f});
    back = backButton(barH);
    // The app bar's title, 20, its line centred in the bar.
    ImGui::SetCursorScreenPos(
        {origin.x + px(8) + barH * 0.8f + px(16), origin.y + (barH - textLineHeight(kTitleText)) / 2});
    sizedText(title, kTitleText, kWhite);
    ImGui::SetCursorScreenPos(origin);
    page.drawTitleActions(ui, barH);
    const float footH = page.drawTitleBarFoot(ui, {origin.x, origin.y + barH}, vp->WorkSize.x, barColor);
    ImGui::SetCursorScreenPos({origin.x, origin.y + barH + footH});
  }
  ImGui::BeginChild("body", {0, 0}, false, ImGuiWindowFlags_NoBackground);
  page.draw(ui);
  // A page that scrolls inside a window of its own keeps the room there.
  if (!innerWindowKeptRoomForBar()) keepRoomForBar(ui.snackBars().shownReach());
  ImGui::EndChild();
  popupWasOpen_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
  ImGui::End();
  if (back || backKey) page.pop();
  if (page.popRequested()) pop();
  return true;
}

}  // namespace vc
