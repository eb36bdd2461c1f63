// Option rows as drawn: the sizes of their controls and spacings, measured from the items'
// rectangles.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainpage/usual_buffs.h"
#include "options_tile_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"

using namespace vc;

namespace {

constexpr float kOneLineColumn = 1200.0f;  // each member of the Usual Buffs on one line

// The text drawn on the line of `item` and starting between `fromX` and `toX`.
std::optional<UiText> textOnLine(const HeadlessUi& h, std::string_view text, const ImRect& item, float fromX,
                                 float toX) {
  for (const UiText& t : h.texts()) {
    if (t.text == text && t.pos.y >= item.Min.y - 5 && t.pos.y <= item.Max.y && t.pos.x >= fromX &&
        t.pos.x <= toX)
      return t;
  }
  return std::nullopt;
}

}  // namespace

TEST(OptionRowsDraw, DropdownsFieldsAndWrapsHaveTheirSizes) {
  OptionsRig rig(kOneLineColumn, drawUsualBuffsTile);
  // Every resonance selected: a selected chip shows its tick and fills its slot.
  for (bool CalcState::*on :
       {&CalcState::pyro2On, &CalcState::hydro2On, &CalcState::cryo2On, &CalcState::geo2On,
        &CalcState::dendro2On, &CalcState::dendro2p1On, &CalcState::dendro2p2On})
    rig.state.*on = true;
  rig.h.frame();

  // A dropdown is 50 wide and stands 10 after its caption.
  for (const char* name : {"bennetqlv", "monaqlv", "yunjinpartynum", "elegyfortheendref"}) {
    SCOPED_TRACE(name);
    const auto dropdown = rig.h.item(name);
    ASSERT_TRUE(dropdown);
    EXPECT_FLOAT_EQ(dropdown->rect.GetWidth(), 50.0f);
  }
  const auto mona = rig.h.item("monaqlv");
  const auto caption = textOnLine(rig.h, "Mona Burst lv:", mona->rect, 0.0f, mona->rect.Min.x);
  ASSERT_TRUE(caption);
  EXPECT_NEAR(mona->rect.Min.x - (caption->pos.x + textWidth(caption->text, 14.0f)), 10.0f, 0.01f);

  // A number field's box is 100 wide and 50 high (the item drawn right after its text), and its text
  // is of size 15 (the text's frame is as high as its line and its padding).
  for (const char* name : {"bennetbasicatk", "kazuhaem", "baizhuhp"}) {
    SCOPED_TRACE(name);
    const auto box = fieldBox(rig.h, name);
    const auto text = rig.h.item(name);
    ASSERT_TRUE(box && text);
    EXPECT_FLOAT_EQ(box->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(box->GetHeight(), 50.0f);
    EXPECT_NEAR(text->rect.GetHeight() - 2 * ImGui::GetStyle().FramePadding.y, textLineHeight(15.0f), 1e-3f);
  }

  // The resonance wrap: 10 between the chips of a line and 10 between its lines.
  const char* kChips[] = {"2 Pyro: ATK + 25%",      "2 Hydro: HP + 25%",
                          "2 Cryo: Crit Rate +15%", "2 Geo: DMG +15% Enemy GEO res -20%",
                          "2 Dendro: EM + 50",      "2 Dendro: EM + 20",
                          "2 Dendro: EM + 30"};
  int wrapped = 0;
  for (std::size_t i = 0; i + 1 < std::size(kChips); ++i) {
    SCOPED_TRACE(kChips[i]);
    const auto a = rig.h.item(std::string(kChips[i]) + "###chip");
    const auto b = rig.h.item(std::string(kChips[i + 1]) + "###chip");
    ASSERT_TRUE(a && b);
    if (b->rect.Min.y == a->rect.Min.y) {
      EXPECT_FLOAT_EQ(b->rect.Min.x - a->rect.Max.x, 10.0f);
    } else {
      EXPECT_FLOAT_EQ(b->rect.Min.y - a->rect.Max.y, 10.0f);
      ++wrapped;
    }
  }
  EXPECT_EQ(wrapped, 1) << "the row wraps once at this width";
}

// The dropdowns show their digits whole at the font's size (none is shrunk or wrapped to fit 50
// pixels), with the widest value chosen, in every language.
TEST(OptionRowsDraw, DropdownDigitsFitTheirBoxesInEveryLanguage) {
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start("en_US.UTF-8");
    ASSERT_TRUE(l10n.setLocale(locale));
    ActiveLocalization active(l10n);
    OptionsRig rig(400.0f, drawUsualBuffsTile);
    CalcState& s = rig.state;
    s.bennetqlv = s.kujoelv = s.monaqlv = s.raidenelv = s.gorouelv = s.yunjinqlv = s.shenheelv = s.shenheqlv =
        s.faruzanqlv = 13;
    rig.h.frame();
    const float natural = ImGui::GetFontSize();
    int dropdowns = 0;
    for (const BuffGroup& g : usualBuffGroups()) {
      for (const OptionRow& r : g.controls) {
        if (r.kind != RowKind::Dropdown) continue;
        SCOPED_TRACE(r.name);
        const auto box = rig.h.item(r.name);
        ASSERT_TRUE(box);
        const std::string value = std::to_string(s.*r.count);
        const auto shown = textOnLine(rig.h, value, box->rect, box->rect.Min.x, box->rect.Max.x);
        ASSERT_TRUE(shown);
        EXPECT_FLOAT_EQ(shown->size, natural);
        EXPECT_EQ(shown->wrapWidth, 0.0f);
        EXPECT_LE(shown->pos.x + textWidth(value, natural), box->rect.Max.x);
        ++dropdowns;
      }
    }
    EXPECT_EQ(dropdowns, 13);
  }
}
