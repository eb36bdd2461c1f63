#include "builds/share.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "builds/actions.h"
#include "builds/record.h"
#include "engine/calcstate.h"
#include "platform/clipboard.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/settings.h"
#include "platform/url_launcher.h"
#include "ui/overlays.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 127.0.0.0/8 written as four decimal parts.
bool isLoopbackIpv4(std::string_view host) {
  int parts = 0;
  while (true) {
    const auto dot = host.find('.');
    const std::string_view part = host.substr(0, dot);
    if (!allDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255) return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host.remove_prefix(dot + 1);
  }
  return parts == 4;
}

// A string as a JSON string literal; text that is not UTF-8 cannot come from the record's sources,
// but is replaced rather than thrown on.
std::string jsonString(const std::string& s) {
  return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool isVisibleAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

void failedsnackbar(SnackBarQueue& snacks, const std::string& why) {
  snacks.show({std::string(tr("Failed to post ")) + why, kErrorRed, kOneDaySeconds, true});
}

constexpr float kMargin = 8.0f;
constexpr float kGap = 10.0f;
constexpr float kButtonHeight = 36.0f;
constexpr float kButtonIcon = 24.0f;
// The link: selectable, size 15 on lines 1.1 of its size. The buttons' labels take the size of button
// text, as no size is given for them.
constexpr float kLinkSize = 15.0f;
constexpr float kLinkLineHeight = 1.1f;
constexpr float kButtonText = kBodyText;

// A raised button as wide as the dialog: the icon and the label in white on the theme colour.
bool dialogButton(const char* key, const char* label, Icon icon, std::uint32_t color, float width) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const ImVec2 size(width, px(kButtonHeight));
  const std::string id = std::string(label) + "###" + key;
  const bool pressed = ImGui::InvisibleButton(id.c_str(), size);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const std::uint32_t fill = ImGui::IsItemHovered() ? withOpacity(color, 0.88f) : color;
  dl->AddRectFilled(pos + px(ImVec2(0, 2)), pos + size + px(ImVec2(0, 2)), toImColor(0x30000000), px(4.0f));
  dl->AddRectFilled(pos, pos + size, toImColor(fill), px(4.0f));
  const float textW = textWidth(label, kButtonText);
  const float contentW = px(kButtonIcon + 8.0f) + textW;
  const float left = pos.x + std::max(px(8.0f), (size.x - contentW) * 0.5f);
  drawIcon(dl, icon, ImVec2(left + px(kButtonIcon / 2), pos.y + size.y * 0.5f), px(kButtonIcon), kWhite);
  drawText(ImVec2(left + px(kButtonIcon + 8.0f), pos.y + (size.y - textLineHeight(kButtonText)) * 0.5f),
           label, kButtonText, kWhite);
  return pressed;
}

}  // namespace

bool tokenMayGoTo(std::string_view url) {
  if (!isHttpUrl(std::string(url))) return false;
  const auto schemeEnd = url.find("://");
  const std::string scheme = lower(url.substr(0, schemeEnd));
  std::string_view authority = url.substr(schemeEnd + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // "http://127.0.0.1@elsewhere/" goes to elsewhere.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  if (scheme == "https") return true;
  std::string_view host;
  if (authority.front() == '[') {
    host = authority.substr(0, authority.find(']') + 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  const std::string h = lower(host);
  return h == "localhost" || h == "[::1]" || isLoopbackIpv4(h);
}

std::optional<std::string> uploadRefusal(const Settings& settings) {
  if (settings.contentServiceUrl.empty() || settings.uploadToken.empty() || settings.buildPageUrl.empty()) {
    // One literal, so the check of translated keys finds it.
    // clang-format off
    return std::string(tr("Sharing is not set up: it needs the content service, the upload token and the build page address in the settings."));
    // clang-format on
  }
  if (!tokenMayGoTo(settings.contentServiceUrl))
    return std::string(tr("The build was not sent: the upload token goes only to an https address."));
  // It becomes a header line; a line break there would start a header of its own.
  if (!isVisibleAscii(settings.uploadToken))
    return std::string(tr("The build was not sent: the upload token in the settings is not valid."));
  return std::nullopt;
}

HttpRequest shareRequest(const CalcState& s, const Settings& settings) {
  std::string base = settings.contentServiceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  HttpRequest r;
  r.method = "POST";
  r.url = base + kSharePath;
  r.headers = {{"content-type", "application/json; charset=UTF-8"},
               {"Authorization", "Bearer " + settings.uploadToken}};
  // Written by hand: the two members in this order, the record text as one string.
  r.body = R"({"data":{"character":)" + jsonString(s.character) + R"(,"buildinfo":)" +
           jsonString(recordText(s)) + "}}";
  r.followRedirects = false;
  return r;
}

std::optional<std::string> shareReplyId(std::string_view body) {
  const auto j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return std::nullopt;
  const auto data = j.find("data");
  if (data == j.end() || !data->is_object()) return std::nullopt;
  const auto id = data->find("id");
  if (id == data->end()) return std::nullopt;
  if (id->is_number_unsigned()) return std::to_string(id->get<std::uint64_t>());
  if (id->is_string()) {
    const auto& text = id->get_ref<const std::string&>();
    if (allDigits(text) && text.size() <= 32) return text;
  }
  // Negative and fractional numbers, and everything else, are no id.
  return std::nullopt;
}

std::string shareLink(const Settings& settings, std::string_view id) {
  return std::string(tr(settings.buildPageUrl)) + std::string(id);
}

float ShareLinkDialog::width() const {
  const float room = ImGui::GetMainViewport()->Size.x / uiScale() - 32.0f;
  // The link, the dialog's margins and window padding.
  const float needed =
      (textWidth(link_, kLinkSize) + 2 * ImGui::GetStyle().WindowPadding.x) / uiScale() + 2 * kMargin + 8.0f;
  return std::max(std::min(needed, room), std::min(360.0f, room));
}

void ShareLinkDialog::draw(Ui& ui, CalcState&, PageState&) {
  const std::uint32_t primary = themeForId(ui.themeId()).scheme.primary;
  dialogTitle(tr("Share Link:"));
  itemGap(kMargin);
  ImGui::Indent(px(kMargin));
  const float width = ImGui::GetContentRegionAvail().x - px(kMargin);

  // Read-only, so the user can select any part of it and copy it with the usual keys and menu. The
  // field is the text's line alone, without a frame: its padding takes the face's box to the stated
  // line (here a pixel lower than the box, which stands in its middle).
  {
    const TextSize size(kLinkSize);
    needGlyphs(link_);
    ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0x00000000));
    ImGui::PushStyleVar(
        ImGuiStyleVar_FramePadding,
        ImVec2(0, (lineBoxHeight(kLinkSize, kLinkLineHeight) - textLineHeight(kLinkSize)) / 2));
    ImGui::SetNextItemWidth(width);
    ImGui::InputText("##sharelink", link_.data(), link_.size() + 1, ImGuiInputTextFlags_ReadOnly);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
  }
  itemGap(kGap);

  if (dialogButton("open", tr("Open Link"), Icon::Link, primary, width)) {
    openLink(ui.snackBars(), &urls_, link_, kOneDaySeconds);
  }
  itemGap(kGap);
  if (dialogButton("copy", tr("Copy Link"), Icon::Copy, primary, width)) {
    clipboard_.setText(link_);
    copiedsnackbar(ui.snackBars());
  }
  ImGui::Unindent(px(kMargin));
  itemGap(kMargin);
}

void sharebuild(const CalcState& s, const ShareContext& ctx) {
  SnackBarQueue& snacks = ctx.ui.snackBars();
  if (auto why = uploadRefusal(ctx.settings)) {
    std::fprintf(stderr, "share: not sent, the settings do not allow it\n");
    snacks.show({*why, kErrorRed, kOneDaySeconds, true});
    return;
  }
  const SnackBarId loading = snacks.show({tr("Loading....."), kLoadingBlue, kOneDaySeconds, true});
  ctx.http.send(shareRequest(s, ctx.settings), [&ui = ctx.ui, &settings = ctx.settings,
                                                &clipboard = ctx.clipboard, &urls = ctx.urls,
                                                loading](const HttpResponse& r) {
    ui.snackBars().hide(loading);
    // Status and length only: the body is the service's, and nothing here shows a header.
    if (r.status == 0) {
      std::fprintf(stderr, "share: no reply: %s\n", printable(r.error).c_str());
      failedsnackbar(ui.snackBars(), "(" + plainReason(r) + ")");
      return;
    }
    std::fprintf(stderr, "share: status %d, %zu bytes\n", r.status, r.body.size());
    // Any 2xx stored the build; a 201 reported as a failure would invite a second upload.
    if (r.status < 200 || r.status > 299) {
      failedsnackbar(ui.snackBars(), std::to_string(r.status));
      return;
    }
    const auto id = shareReplyId(r.body);
    if (!id) {
      failedsnackbar(ui.snackBars(), std::to_string(r.status) + " " + tr("(the reply holds no build id)"));
      return;
    }
    ui.dialogs().push<ShareLinkDialog>(shareLink(settings, *id), clipboard, urls);
  });
}

}  // namespace vc
