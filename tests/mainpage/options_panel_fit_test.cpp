// The Options panel with every tile open, as wide as the page's third column at 1600, 1280 and 800
// pixels, in every language, for every character, weapon and set held in both slots: no control is
// drawn over another or past the panel's edge, and every number field's label stays whole inside its
// box, above the text typed into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "options_tile_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"

using namespace vc;

namespace {

// The columns the page gives the panel at 1600, 1280 and 800 pixels.
struct FitColumn {
  int page;
  float width;
};
constexpr FitColumn kColumns[] = {{1600, 412.0f}, {1280, 332.0f}, {800, 802.0f}};

// The whole panel with the tiles that start closed opened, as a user's taps leave them.
void everyTileOpen(PageContext& ctx, CalcState& s, PageState& page) {
  for (const char* tile : {"Usual Buffs", "Manual Adjusts"}) {
    ImGui::PushID(tile);
    ImGui::GetStateStorage()->SetInt(ImGui::GetID("open"), 2);
    ImGui::PopID();
  }
  drawOptionsPanel(ctx, s, page);
}

bool nested(const ImRect& a, const ImRect& b) {
  return a.Contains(b) || b.Contains(a);
}

// Overlapping by more than a rounding's worth.
bool meet(const ImRect& a, const ImRect& b) {
  constexpr float kSlack = 0.5f;
  return a.Min.x + kSlack < b.Max.x && b.Min.x + kSlack < a.Max.x && a.Min.y + kSlack < b.Max.y &&
         b.Min.y + kSlack < a.Max.y;
}

// A field's label: at its size, 11, or a whole size smaller where one line does not hold it; on more
// lines only at the least size, 9, each line drawn by itself as the interface's line-breaking rule
// broke it (none opening with a closing mark), not wrapped by ImGui, which knows no Chinese or
// Japanese lines.
void expectLabelLines(const std::vector<UiText>& lines, float room) {
  const float em = lines.front().em;
  for (const UiText& t : lines) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(t.wrapWidth, 0.0f);
    EXPECT_FALSE(t.text.starts_with(":") || t.text.starts_with("%") || t.text.starts_with("\xE3\x83\xBC"));
    if (em < kFieldLabelSize && lines.size() == 1) {
      EXPECT_GT(textWidth(t.text, em + 1.0f), room) << "it would fit at " << em + 1.0f;
    }
  }
  if (lines.size() > 1) {
    EXPECT_EQ(em, kFieldLabelFloor) << lines.front().text << ": more lines only at the least size";
  }
}

// What the panel shows for one subject, checked.
void expectTidy(const HeadlessUi& h, const PageState& page, const std::string& subject) {
  SCOPED_TRACE(subject);
  const auto title = h.item(std::string(tr("Character")) + "###title");
  ASSERT_TRUE(title);
  const float left = title->rect.Min.x, right = title->rect.Max.x;
  std::vector<UiItem> items;
  for (const UiItem& it : h.allItems()) {
    if (it.window == "column" && it.rect.GetWidth() > 0 && it.rect.GetHeight() > 0) items.push_back(it);
  }
  int controls = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiItem& a = items[i];
    // The tile titles span the panel; what stands in it is inside them or under them.
    EXPECT_GE(a.rect.Min.x, left - 0.5f) << a.label;
    EXPECT_LE(a.rect.Max.x, right + 0.5f) << a.label;
    ++controls;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const UiItem& b = items[j];
      if (nested(a.rect, b.rect) || !meet(a.rect, b.rect)) continue;
      ADD_FAILURE() << "\"" << a.label << "\" (" << a.rect.Min.x << "," << a.rect.Min.y << " to "
                    << a.rect.Max.x << "," << a.rect.Max.y << ") meets \"" << b.label << "\" ("
                    << b.rect.Min.x << "," << b.rect.Min.y << " to " << b.rect.Max.x << "," << b.rect.Max.y
                    << ")";
    }
  }
  EXPECT_GT(controls, 50);
  // Nor does any text reach past the panel's edge.
  for (const UiText& t : h.texts()) {
    if (t.window != "column" || t.em <= 0) continue;
    const float width =
        t.wrapWidth > 0 ? wrappedTextSize(t.text, t.em, t.wrapWidth).x : textWidth(t.text, t.em);
    EXPECT_GE(t.pos.x, left - 0.5f) << t.text;
    EXPECT_LE(t.pos.x + width, right + 0.5f) << t.text;
  }

  // Each number field's label inside its box, above the typed text's line.
  for (std::size_t i = 0; i + 1 < h.allItems().size(); ++i) {
    const UiItem& text = h.allItems()[i];
    const UiItem& box = h.allItems()[i + 1];
    if (box.label.find("##box") == std::string::npos) continue;
    const ImRect inner(box.rect.Min.x + 5.0f, box.rect.Min.y, box.rect.Max.x - 5.0f, text.rect.Min.y + 5.0f);
    std::vector<UiText> lines;
    for (const UiText& t : h.texts()) {
      if (!inner.Contains(ImVec2(t.pos.x + 0.5f, t.pos.y + 0.5f))) continue;
      lines.push_back(t);
      const ImVec2 size = t.wrapWidth > 0 ? wrappedTextSize(t.text, t.em, t.wrapWidth)
                                          : ImVec2(textWidth(t.text, t.em), textLineHeight(t.em));
      EXPECT_LE(t.pos.x + size.x, inner.Max.x + 0.01f)
          << t.text << " in a box " << box.rect.GetWidth() << " wide";
      EXPECT_LE(t.pos.y + size.y, inner.Max.y + 0.01f) << t.text << " over the typed text";
      EXPECT_GE(t.em, kFieldLabelFloor) << t.text;
      EXPECT_EQ(t.em, lines.front().em) << t.text << ": one size for the label's lines";
    }
    ASSERT_FALSE(lines.empty()) << text.label << ": its label";
    expectLabelLines(lines, inner.GetWidth());
  }
  (void)page;
}

}  // namespace

TEST(OptionsPanelFit, NothingMeetsAnotherOrThePanelsEdgeAndFieldLabelsStayWhole) {
  std::vector<std::string_view> characters, weapons, sets;
  for (const CharacterInfo& c : characterinfo()) characters.push_back(c.key);
  for (const WeaponCatalogueEntry& w : weaponCatalogue()) weapons.push_back(w.key);
  for (const SetListRow& r : artifactSetList()) sets.push_back(r.key);
  const std::size_t rounds = std::max({characters.size(), weapons.size(), sets.size()});
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start("en_US.UTF-8");
    ASSERT_TRUE(l10n.setLocale(locale));
    ActiveLocalization active(l10n);
    for (const FitColumn& column : kColumns) {
      SCOPED_TRACE(testing::Message() << locale << " at " << column.page);
      OptionsRig rig(column.width, everyTileOpen);
      // Each round shows another character, weapon and set, so every one of them is seen.
      for (std::size_t i = 0; i < rounds; ++i) {
        CalcState& s = rig.state;
        s.character = std::string(characters[i % characters.size()]);
        weaponstatcontrol(s, weapons[i % weapons.size()]);
        s.keepweaponOn = true;
        s.artifactAselect = s.artifactBselect = std::string(sets[i % sets.size()]);
        recomputeSetSwitches(s);
        rig.h.frame();
        expectTidy(rig.h, rig.page,
                   s.character + ", " + s.weapon + ", " + s.artifactAselect + " in both slots");
      }
    }
  }
}
