#include "pages/widget_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "pages/page_widgets.h"
#include "platform/app_widget_channel.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "platform/storage_messages.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {
constexpr std::uint32_t kErrorRed = 0xFFF44336;
constexpr std::uint32_t kNoteGrey = 0xFF5F5F5F;
constexpr float kRowHeight = 44.0f;
// The wheel's rows; the one in the selection band is magnified 1.3 times.
constexpr float kWheelText = 20.0f;
// The title bar's "Save" (medium weight: the regular face, the nearer of the two).
constexpr float kSaveText = 16.0f;
constexpr const char* kPickerId = "serverpicker";
// The help button's question mark.
constexpr float kHelpIcon = 24.0f;

// Counts UTF-8 characters: one mask dot each.
std::size_t characters(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void wipe(std::string& s) {
  std::fill(s.begin(), s.end(), '\0');
  s.clear();
}

// Makes the field hold at least `size` bytes; what it held is moved and its old room wiped.
void growField(std::vector<char>& field, std::size_t size) {
  if (size <= field.size()) return;
  std::vector<char> bigger(std::max(size, field.size() * 2), '\0');
  std::copy(field.begin(), field.end(), bigger.begin());
  std::fill(field.begin(), field.end(), '\0');
  field.swap(bigger);
}

// ImGui asks for more room when a paste or typing outgrows the field.
int resizeField(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag != ImGuiInputTextFlags_CallbackResize) return 0;
  auto& field = *static_cast<std::vector<char>*>(data->UserData);
  growField(field, static_cast<std::size_t>(data->BufSize));
  data->Buf = field.data();
  data->BufSize = static_cast<int>(field.size());
  return 0;
}
}  // namespace

int parseServerIndex(const std::optional<std::string>& stored) {
  if (!stored || stored->size() != 1 || (*stored)[0] < '0' || (*stored)[0] > '5') return 0;
  return (*stored)[0] - '0';
}

AppWidgetPage::AppWidgetPage(PagesEnv env) : env_(std::move(env)) {
  serverIndex = parseServerIndex(env_.services->prefs.getString(kServerPrefKey));
  if (!env_.credentials) {
    restored_ = true;
    return;
  }
  call_ = env_.credentials->lookup(kCookieName, [this](std::optional<std::string> value, std::string error) {
    call_ = 0;
    if (!error.empty())
      std::fprintf(stderr, "widget set-up: the cookie could not be read: %s\n", error.c_str());
    wipe(cookie_);
    cookie_ = value.value_or("");
    if (value) wipe(*value);
    std::fill(field_.begin(), field_.end(), '\0');
    growField(field_, cookie_.size() + 1);
    std::copy(cookie_.begin(), cookie_.end(), field_.begin());
    restored_ = true;
  });
}

AppWidgetPage::~AppWidgetPage() {
  if (call_ && env_.credentials) env_.credentials->cancel(call_);
  wipe(cookie_);
  std::fill(field_.begin(), field_.end(), '\0');
}

std::string_view AppWidgetPage::title() const {
  return tr("Setup Widget");
}

void AppWidgetPage::turnTo(int row) {
  wheelRow_ = std::clamp(row, 0, static_cast<int>(serverlist.size()) - 1);
}

void AppWidgetPage::save(Ui& ui) {
  if (saving_) return;
  std::fprintf(stderr, "Server: %s\n", std::string(server().name).c_str());
  Services& s = *env_.services;
  const Preferences::CallerTells tellsItself(s.prefs);
  if (!s.prefs.setString(kServerPrefKey, std::to_string(serverIndex))) {
    ui.snackBars().show({saveFailureMessage(tr("Could not save the chosen server"), s.prefs.lastFailure()),
                         kErrorRed, 8.0, true});
    return;
  }
  if (!env_.credentials) {
    ui.snackBars().show(
        {tr("No secure store for the cookie on this system; the cookie was not saved."), kErrorRed, 6.0});
    return;
  }
  saving_ = true;
  call_ = env_.credentials->store(kCookieName, cookie_, [this, &ui](std::string error) {
    call_ = 0;
    saving_ = false;
    if (!error.empty()) {
      std::fprintf(stderr, "widget set-up: the cookie could not be stored: %s\n", error.c_str());
      ui.snackBars().show(
          {tr("No secure store for the cookie on this system; the cookie was not saved."), kErrorRed, 6.0});
      return;
    }
    if (env_.widget && env_.widget->present()) {
      env_.widget->setAppWidgetCookie(cookie_);
      env_.widget->setAppWidgetServer(std::string(server().id));
      pop();
      return;
    }
    ui.snackBars().show({tr("Saved."), 0xFF323232, 4.0});
  });
}

void AppWidgetPage::drawTitleActions(Ui& ui, float barHeight) {
  const char* label = tr("Save");
  const float w = textWidth(label, kSaveText) + px(32);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float right = origin.x + ImGui::GetWindowWidth() - px(8);
  ImGui::SetCursorScreenPos({right - w, origin.y + (barHeight - px(40)) / 2});
  IdScope scope("save");
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::BeginDisabled(!restored_ || saving_);
  const bool pressed = ImGui::InvisibleButton(label, {w, px(40)});
  const bool hovered = ImGui::IsItemHovered();
  ImGui::EndDisabled();
  if (hovered) ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + w, pos.y + px(40)}, 0x30FFFFFF, px(4));
  drawText({pos.x + px(16), pos.y + (px(40) - textLineHeight(kSaveText)) / 2}, label, kSaveText,
           restored_ && !saving_ ? kWhite : withOpacity(kWhite, 0.5f));
  if (pressed) save(ui);
}

void AppWidgetPage::drawCookieField() {
  IdScope scope("cookie");
  sizedText("Cookie", 14, 0xFF616161);
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::SetNextItemWidth(width);
  // The field edits in place but shows nothing of its own: the text colour is clear and a dot is
  // drawn over each character. The password flag keeps copy and cut away from it.
  ImGui::PushStyleColor(ImGuiCol_Text, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {px(12), px(12)});
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_Password | ImGuiInputTextFlags_CallbackResize;
  // Typing waits for the restore, so nothing typed is overwritten by it.
  if (!restored_) flags |= ImGuiInputTextFlags_ReadOnly;
  // A new ID once restored: a field focused before then lets go of the (empty) text ImGui kept for it.
  ImGui::PushID(restored_ ? 1 : 0);
  const bool changed =
      ImGui::InputText("##cookie", field_.data(), field_.size(), flags, resizeField, &field_);
  ImGui::PopID();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRect(min, max, toImColor(ImGui::IsItemActive() ? 0xFF2196F3 : 0xFF9E9E9E), px(4), 0, px(1));
  if (changed) {
    wipe(cookie_);
    cookie_.assign(field_.data(), std::strlen(field_.data()));
  }
  // Where ImGui would put each masked character: the password font draws every one at '*' width.
  const float star = ImGui::GetFont()->GetCharAdvance('*');
  const float size = ImGui::GetFontSize();
  ImGui::PushClipRect(min, max, true);
  const std::size_t n = characters(cookie_);
  const float scroll =
      ImGui::IsItemActive() ? std::max(0.0f, star * static_cast<float>(n) - (max.x - min.x - px(24))) : 0.0f;
  // Only the dots inside the field: a pasted cookie may run to many thousands.
  const auto firstDot = static_cast<std::size_t>(std::max(0.0f, scroll / star - 1));
  const std::size_t lastDot = std::min(n, static_cast<std::size_t>((scroll + max.x - min.x) / star) + 2);
  for (std::size_t i = firstDot; i < lastDot; ++i) {
    const ImVec2 c{min.x + px(12) + star * (static_cast<float>(i) + 0.5f) - scroll, (min.y + max.y) / 2};
    dl->AddCircleFilled(c, size * 0.16f, toImColor(0xDD000000), 8);
  }
  ImGui::PopClipRect();
}

// The wheel is the server's list: turning it (the arrows, the mouse wheel) moves the row in its band;
// Enter, or a click on a row, takes that row and closes it; Escape or a click outside closes it and
// keeps the server chosen before. The focus goes back to the server button.
void AppWidgetPage::drawPicker() {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const float h = std::max(vp->WorkSize.y / 4, px(kRowHeight * 3));
  if (openPicker_) {
    ImGui::OpenPopup(kPickerId);
    openPicker_ = false;
    wheelRow_ = serverIndex;  // opens on the server chosen, as a dropdown's list does
  }
  ImGui::SetNextWindowPos({vp->WorkPos.x, vp->WorkPos.y + vp->WorkSize.y - h});
  ImGui::SetNextWindowSize({vp->WorkSize.x, h});
  ImGui::PushStyleColor(ImGuiCol_PopupBg, toImVec4(kWhite));
  const bool open = ImGui::BeginPopup(
      kPickerId, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleColor();
  pickerOpen_ = open;
  if (!open) return;
  const ImGuiIO& io = ImGui::GetIO();
  if (ImGui::IsWindowHovered() && io.MouseWheel != 0) turnTo(wheelRow_ + (io.MouseWheel < 0 ? 1 : -1));
  if (ImGui::IsKeyPressed(ImGuiKey_DownArrow)) turnTo(wheelRow_ + 1);
  if (ImGui::IsKeyPressed(ImGuiKey_UpArrow)) turnTo(wheelRow_ - 1);
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float row = px(kRowHeight);
  const float centre = pos.y + size.y / 2;
  const ImRect band({pos.x + px(16), centre - row / 2}, {pos.x + size.x - px(16), centre + row / 2});
  dl->AddRectFilled(band.Min, band.Max, toImColor(0x14000000), px(8));
  std::optional<int> taken;
  for (int i = 0; i < static_cast<int>(serverlist.size()); ++i) {
    const float y = centre + static_cast<float>(i - wheelRow_) * row;
    if (y < pos.y - row || y > pos.y + size.y + row) continue;
    const bool selected = i == wheelRow_;
    const float text = selected ? kWheelText * 1.3f : kWheelText;
    const std::string name(serverlist[static_cast<std::size_t>(i)].name);
    ImGui::SetCursorScreenPos({pos.x, y - row / 2});
    IdScope scope{WidgetId(i)};
    if (ImGui::InvisibleButton(name.c_str(), {size.x, row})) taken = i;
    // Up and Down turn the wheel, and the focus stays on the row it stops at: the band, ringed
    // while the keyboard is in use.
    keepArrowKeys(false);
    keepOwnFocusLook();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (selected && GImGui->NavWindow == window && GImGui->NavId != ImGui::GetItemID())
      ImGui::SetFocusID(ImGui::GetItemID(), window);
    if (selected && itemShowsFocus()) drawFocusRing(dl, band, px(8));
    const float w = textWidth(name, text);
    const float fade = std::max(0.25f, 1.0f - std::abs(static_cast<float>(i - wheelRow_)) * 0.3f);
    drawText({pos.x + (size.x - w) / 2, y - textLineHeight(text) / 2}, name, text, withOpacity(kBlack, fade));
  }
  if (taken) {
    focusServer_ = *taken != serverIndex;
    serverIndex = *taken;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void AppWidgetPage::draw(Ui& ui) {
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  const float margin = px(16);
  ImGui::SetCursorPos({margin, margin});
  ImGui::BeginGroup();
  ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x - margin);
  const float width = ImGui::GetContentRegionAvail().x - margin;
  ImGui::PushClipRect(
      ImGui::GetCursorScreenPos(),
      {ImGui::GetCursorScreenPos().x + width, ImGui::GetWindowPos().y + ImGui::GetWindowHeight()}, true);
  ImGui::BeginChild("form", {width, 0}, false, ImGuiWindowFlags_NoBackground);
  drawCookieField();
  ImGui::Dummy({0, px(12)});
  if (outlinedButton("server", server().name, {ImGui::GetContentRegionAvail().x, px(44)}, kBodyText, primary))
    openPicker_ = true;
  if (focusServer_) {
    // The button is named after the server, so a server taken from the wheel makes it a new control
    // to ImGui, which the focus goes to.
    focusServer_ = false;
    focusKeyboardOn(ImGui::GetItemID(), ImGui::GetCurrentWindow());
  }
  ImGui::Dummy({0, px(48)});
  const std::string& help = env_.services->settings.cookieHelpUrl;
  if (filledButton("help", tr("How to obtain cookie"), Icon::Help, primary,
                   {ImGui::GetContentRegionAvail().x, px(48)}, !help.empty(), kHelpIcon)) {
    openLinkQuietly(&env_.services->urls, tr(help));
  }
  // A greyed button says why.
  if (help.empty()) {
    ImGui::Dummy({0, px(8)});
    centredNote(tr("The cookie help page's address is not configured."), ImGui::GetContentRegionAvail().x,
                kBodyText, kNoteGrey);
  }
  drawPicker();
  keepRoomForBar(ui.snackBars().shownReach());
  ImGui::EndChild();
  ImGui::PopClipRect();
  ImGui::PopItemWidth();
  ImGui::EndGroup();
}

}  // namespace vc
