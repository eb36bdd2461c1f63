#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/main_page.h"
#include "platform/localization.h"
#include "ui/character_art.h"
#include "ui/overlays.h"
#include "ui/snack_bars.h"
#include "ui/text_lines.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kDrawerWidth = 304.0f;
// List tiles: a title of 16 over a subtitle of 12, 48 high with one line and 64 with two (the
// desktop's compact density), taller where a text wraps.
constexpr float kTileTitle = 16.0f;
constexpr float kOneLineTile = 48.0f;
constexpr float kTwoLineTile = 64.0f;
constexpr float kTilePadY = 8.0f;
constexpr float kSubtitleGap = 2.0f;
constexpr float kTitleLeft = 72.0f;  // the leading icon's room
constexpr float kTileEnd = 12.0f;
constexpr const char* kDrawerId = "##drawer";
constexpr float kSubtitleSize = 12.0f;
constexpr int kSubtitleMaxLines = 3;

struct Tile {
  const char* id;
  std::optional<Icon> icon;
  std::string_view character;  // leading art instead of an icon
  std::string_view title;      // translated texts, which live as long as their table
  std::string_view subtitle{};
  std::uint32_t subtitleColor = 0xFF757575;
};

// A subtitle as the tile shows it. It may be a notice of any length from the content service: a few
// lines of it, so the other entries stay in sight. The cut is made again only when the text, the
// room or the type changes: the drawer is drawn every frame, and a notice may be kilobytes.
std::string_view shownSubtitle(std::string_view text, float room) {
  struct Known {
    std::string text;
    float room = 0;
    const ImFont* font = nullptr;
    float size = 0;
    std::string cut;  // empty: the whole text is shown
  };
  static std::array<Known, 4> known;  // the tiles with a subtitle, and a language switched to
  static std::size_t next = 0;
  if (text.empty()) return text;
  // The font that lays the subtitle out: a new atlas or language gives it new glyph widths.
  const SizedFontUse use = fontAtSize(kSubtitleSize);
  const ImFont* font = use.font;
  const float size = use.fontSize;
  for (const Known& k : known) {
    if (k.room == room && k.font == font && k.size == size && k.text == text)
      return k.cut.empty() ? text : std::string_view(k.cut);
  }
  Known& k = known[next];
  next = (next + 1) % known.size();
  k.text.assign(text);
  k.room = room;
  k.font = font;
  k.size = size;
  k.cut.clear();
  const TextLines lines = cutToLines(text, kSubtitleSize, room, kSubtitleMaxLines);
  if (!lines.cut) return text;
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    if (i) k.cut += '\n';
    k.cut += lines.lines[i];
  }
  return k.cut;
}

// An entry that opens a page is given `pageOpener`: pressed, it keeps its id there, and drawn again
// once the page is left, it takes the focus back.
bool drawTile(const Tile& t, bool selected, const ThemeColors& theme, ImGuiID* pageOpener = nullptr) {
  const float w = ImGui::GetContentRegionAvail().x;
  // Texts wrap inside the tile (a long update notice, a long translation); the tile grows to hold them.
  const float room = std::max(px(40.0f), w - px(kTitleLeft + kTileEnd));
  const float titleH = wrappedTextSize(t.title, kTileTitle, room).y;
  const std::string_view subtitle = shownSubtitle(t.subtitle, room);
  const float subH = subtitle.empty() ? 0.0f : wrappedTextSize(subtitle, kSubtitleSize, room).y;
  const float textH = subtitle.empty() ? titleH : titleH + px(kSubtitleGap) + subH;
  const float h = std::max(px(subtitle.empty() ? kOneLineTile : kTwoLineTile), textH + px(2 * kTilePadY));
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  // Keyed by the entry, not its text.
  const bool pressed = ImGui::InvisibleButton((ShortText(t.title) << "###" << t.id).c_str(), {w, h});
  if (pageOpener) {
    const ImGuiID id = ImGui::GetItemID();
    if (*pageOpener == id) {
      *pageOpener = 0;
      focusKeyboardOn(id, ImGui::GetCurrentWindow());
      if (!ImGui::IsItemVisible()) ImGui::SetScrollHereY(0.5f);
    }
    if (pressed) *pageOpener = id;
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (selected) dl->AddRectFilled(pos, pos + ImVec2(w, h), toImColor(withOpacity(theme.secondary, 0.6f)));
  if (ImGui::IsItemHovered()) dl->AddRectFilled(pos, pos + ImVec2(w, h), toImColor(0x14000000));
  const ImVec2 lead(pos.x + px(28.0f), pos.y + h * 0.5f);
  if (!t.character.empty()) {
    drawCharacterIcon(dl, lead, px(15.0f), t.character);
  } else if (t.icon) {
    drawIcon(dl, *t.icon, lead, px(20.0f), 0xFF616161);
  }
  const float x = pos.x + px(kTitleLeft);
  const float top = pos.y + (h - textH) * 0.5f;
  drawWrappedText({x, top}, t.title, kTileTitle, room, kBlack);
  if (!subtitle.empty()) {
    drawWrappedText({x, top + titleH + px(kSubtitleGap)}, subtitle, kSubtitleSize, room, t.subtitleColor);
  }
  return pressed;
}

void divider(const ThemeColors& theme) {
  itemGap(5.0f);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float w = ImGui::GetContentRegionAvail().x;
  ImGui::GetWindowDrawList()->AddLine({pos.x + px(20.0f), pos.y}, {pos.x + w - px(20.0f), pos.y},
                                      toImColor(withOpacity(theme.primary, 0.5f)), px(1.0f));
  ImGui::Dummy({w, px(2.0f)});
}

void sectionTitle(const char* key, const ThemeColors& theme) {
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + px(22.0f));
  sizedText(tr(key), 14.0f, theme.primary);
  itemGap(5.0f);
}

}  // namespace

void MainPage::drawDrawer(PageContext& ctx, CalcState& state) {
  if (!drawerOpen_) return;
  if (!ImGui::IsPopupOpen(kDrawerId)) ImGui::OpenPopup(kDrawerId);
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->WorkPos);
  ImGui::SetNextWindowSize({std::min(px(kDrawerWidth), vp->WorkSize.x), vp->WorkSize.y});
  ImGui::PushStyleColor(ImGuiCol_PopupBg, toImColor(kWhite));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  const bool open = ImGui::BeginPopupModal(kDrawerId, nullptr,
                                           ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                               ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
  if (!open) {
    drawerOpen_ = false;
    return;
  }
  // What a tap here answers with (a link that did not open) shows over the drawer, not under it.
  letSnackBarsOver();
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const bool topmost = g.OpenPopupStack.Size <= g.BeginPopupStack.Size;
  if ((topmost && ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
       !ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) ||
      takeEscapeHere()) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    drawerOpen_ = false;
    pageOpener_ = 0;
    // The focus goes back to the button that opens the drawer; once more in the next frame, for a
    // click beside the drawer takes it away as ImGui ends this one.
    focusKeyboardOn(menuButton_, ImGui::FindWindowByName("##appbar"));
    focusMenuButton_ = true;
    settleFrames_ = 2;
    return;
  }
  const ThemeColors& theme = ctx.theme;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // A tapped entry's page or dialog opens after the drawer's own popup is closed for this frame,
  // so its popups do not nest inside the drawer's.
  std::function<void()> later;

  // 1. Header: the character's icon in a ring of the secondary colour.
  {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x;
    const ImVec2 c(pos.x + w * 0.5f, pos.y + px(8.0f + 43.0f));
    dl->AddCircleFilled(c, px(43.0f), toImColor(theme.secondary));
    drawCharacterIcon(dl, c, px(40.0f), state.character);
    ImGui::Dummy({w, px(8.0f + 86.0f + 8.0f)});
  }

  auto notifications = [&] {
    Tile t{"notifications",     Icon::Notifications,         {},
           tr("Notifications"), state.notificationemergency, 0xFFF44336};
    if (drawTile(t, false, theme)) later = hooks_.showNotifications;
  };
  // 2. The notices entry stands first while there is a headline, last otherwise.
  if (!state.notificationemergency.empty()) notifications();

  // 3. Home page, with the update notice.
  {
    Tile t{"website", Icon::Web, {}, tr("Official Website"), {}, 0xFF757575};
    const ShortText update = ShortText(tr("New version "))
                             << state.serverversion << tr(" is available,please update");
    if (state.newversionOn) {
      t.subtitle = update;
      t.subtitleColor = 0xFFF44336;
    } else {
      t.subtitle = tr("This is the latest version");
    }
    if (drawTile(t, false, theme)) {
      const std::string url = env_.homePageUrl.empty() ? std::string() : std::string(tr(env_.homePageUrl));
      openLink(ctx.snacks, env_.urls, url);
    }
  }
  // 4. Videos only while the Simplified Chinese table is in force.
  if (std::string_view(tr("Recommended Video")) == "推荐视频&专栏") {
    if (drawTile({"video", Icon::Movie, {}, tr("Recommended Video")}, false, theme, &pageOpener_))
      later = hooks_.openVideoPage;
  }
  if (drawTile({"dazizoder", Icon::Trophy, {}, tr("Daziz Oder")}, false, theme, &pageOpener_))
    later = hooks_.openDazizOder;
  if (drawTile({"toolbox", Icon::Toolbox, {}, tr("Solmere toolbox")}, false, theme, &pageOpener_)) {
    later = hooks_.openWebsitePage;
  }

  // Characters, in the table's order; spoilers only in unreleased mode.
  divider(theme);
  sectionTitle("character", theme);
  for (const CharacterInfo& info : characterinfo()) {
    if (info.spoiler && !state.unreleasedmodeOn) continue;
    const ShortText id = ShortText("character-") << info.key;
    Tile t{id.c_str(), std::nullopt, info.key, tr(info.key)};
    if (drawTile(t, state.character == info.key, theme)) {
      const std::string key(info.key);
      const int color = info.color;
      setLinked(ctx, [this, &state, key, color] {
        state.character = key;
        if (env_.setThemeId) env_.setThemeId(color);
      });
    }
  }

  divider(theme);
  sectionTitle("Languages", theme);
  struct Language {
    const char* name;
    const char* locale;
  };
  static constexpr Language kLanguages[] = {{"English", "en"}, {"简体中文", "zh-CN"}, {"日本語", "ja"}};
  for (const Language& l : kLanguages) {
    if (drawTile({l.locale, Icon::Language, {}, l.name}, false, theme)) {
      const char* locale = l.locale;
      ctx.requestRebuild([this, locale] {
        if (env_.setLocale) env_.setLocale(locale);
      });
    }
  }

  divider(theme);
  sectionTitle("Settings", theme);
  if (drawTile({"donate", Icon::Coffee, {}, tr("Buy Me a Coffee")}, false, theme, &pageOpener_))
    later = hooks_.openDonatePage;
  if (env_.iOS) {
    if (drawTile({"appicon", Icon::Phone, {}, tr("App Icon")}, false, theme, &pageOpener_))
      later = hooks_.openAppIconPage;
    if (drawTile({"widget", Icon::Tiles, {}, tr("Setup Widget")}, false, theme, &pageOpener_))
      later = hooks_.openAppWidgetPage;
  }
  if (state.notificationemergency.empty()) notifications();
  ImGui::Dummy({0, px(12.0f)});
  // A bar shows over the drawer: its last entries scroll clear of it.
  keepRoomForBar(ctx.ui.snackBars().shownReach());
  ImGui::EndPopup();
  runHook(later);
}

}  // namespace vc
