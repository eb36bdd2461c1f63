// The Character tile used as a player would, for every character: what it shows, what each control
// writes, and that nothing is lost when another character is chosen and back.
#include <gtest/gtest.h>

#include <string>

#include "engine/tables_game.h"
#include "mainpage/character_options.h"
#include "options_tile_rig.h"
#include "page_fixture.h"
#include "page_probe.h"

using namespace vc;

namespace {

bool shownFor(const OptionBlock& b, const CalcState& s) {
  return b.character == s.character;
}

// The state a control's writes should leave: `before` with the writes made and the stat pass rerun.
CalcState after(CalcState before, const std::function<void(CalcState&)>& writes) {
  writes(before);
  buildcalc(before);
  return before;
}

TEST(CharacterTile, ShowsExactlyTheSelectedCharactersBlocksUnderTheirHeadings) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  for (const CharacterInfo& c : characterinfo()) {
    SCOPED_TRACE(std::string(c.key));
    rig.select(std::string(c.key).c_str());
    EXPECT_TRUE(rig.h.showsText("Talents"));
    EXPECT_TRUE(rig.h.showsText("Constellation"));
    for (const OptionRow& r : reactionRows()) {
      EXPECT_EQ(rig.h.item(controlLabel(r, rig.state)).has_value(), rowShown(r, rig.state)) << r.name;
    }
    int choiceChips = 0;
    for (auto blocks : {talentBlocks(), constellationBlocks()}) {
      for (const OptionBlock& b : blocks) {
        for (const OptionRow& r : b.rows) {
          if (r.kind == RowKind::ChoiceChips) {
            if (shownFor(b, rig.state)) choiceChips += r.items.count;
            continue;
          }
          EXPECT_EQ(rig.h.item(controlLabel(r, rig.state)).has_value(), shownFor(b, rig.state))
              << b.character << " " << r.name;
        }
      }
    }
    EXPECT_EQ(static_cast<int>(choiceChipItems(rig.h).size()), choiceChips);
    // The talent heading stands above the constellation heading.
    const auto talents = rig.h.text("Talents");
    const auto constellation = rig.h.text("Constellation");
    ASSERT_TRUE(talents && constellation);
    EXPECT_LT(talents->pos.y, constellation->pos.y);
  }
}

// Every chip, choice chip, checkbox and the right end of every slider, clicked for its character,
// changes exactly the variables its handler writes.
TEST(CharacterTile, EveryControlClickedWritesExactlyItsVariables) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  auto check = [&](const OptionRow& r, const std::string& label,
                   const std::function<void(CalcState&)>& writes, bool rebuilds) {
    SCOPED_TRACE(label);
    const CalcState expected = after(rig.state, writes);
    auto it = rig.h.item(label);
    ASSERT_TRUE(it) << r.name;
    if (r.kind == RowKind::Slider) {
      // The right end of the track (the value label stands to its right).
      rig.h.click(ImVec2(it->rect.Max.x - 2.0f, it->center().y));
    } else {
      // Near the left end: a long label's chip may reach beyond the column.
      rig.h.click(ImVec2(it->rect.Min.x + 6.0f, it->center().y));
    }
    EXPECT_EQ(rig.state, expected);
    EXPECT_EQ(rig.h.rebuildRequested(), rebuilds);
  };
  for (auto blocks : {talentBlocks(), constellationBlocks()}) {
    for (const OptionBlock& b : blocks) {
      rig.select(std::string(b.character).c_str());
      for (const OptionRow& r : b.rows) {
        switch (r.kind) {
          case RowKind::SwitchChip: {
            const bool now = chipSelected(r, rig.state);
            check(
                r, controlLabel(r, rig.state),
                [&](CalcState& s) {
                  if (r.linkedChip) {
                    r.linkedChip(s, !now);
                  } else {
                    s.*r.flag = !now;
                  }
                },
                true);
            break;
          }
          case RowKind::DisplayChip:
            check(
                r, controlLabel(r, rig.state), [](CalcState&) {}, r.handler == HandlerKind::DisplayRebuild);
            break;
          case RowKind::ChoiceChips: {
            // This row's chips follow those of the choice rows above it in the block.
            std::size_t first = 0;
            for (const OptionRow* o = b.rows.data(); o != &r; ++o) {
              if (o->kind == RowKind::ChoiceChips) first += static_cast<std::size_t>(o->items.count);
            }
            for (int i = r.items.count - 1; i >= 0; --i) {
              const std::vector<UiItem> chips = choiceChipItems(rig.h);
              ASSERT_GT(chips.size(), first + i);
              const UiItem chip = chips[first + i];
              SCOPED_TRACE(std::string(r.name) + " chip " + std::to_string(r.items.at(i)));
              const CalcState expected = after(rig.state, [&](CalcState& s) { s.*r.count = r.items.at(i); });
              rig.h.click(chip.center());
              EXPECT_EQ(rig.state, expected);
              EXPECT_TRUE(rig.h.rebuildRequested());
            }
            break;
          }
          case RowKind::Slider: {
            const SliderRange range = sliderRange(r, rig.state);
            if (rig.state.*r.count == range.max) break;  // already at the end: no change to see
            check(
                r, controlLabel(r, rig.state),
                [&](CalcState& s) {
                  if (r.linkedSlider) {
                    r.linkedSlider(s, range.max);
                  } else {
                    s.*r.count = range.max;
                  }
                },
                true);
            break;
          }
          case RowKind::Checkbox:
            check(
                r, controlLabel(r, rig.state), [&](CalcState& s) { s.*r.flag = !(s.*r.flag); }, true);
            break;
          default:
            break;  // dropdowns and the field: below
        }
      }
    }
  }
  EXPECT_DOUBLE_EQ(rig.state.yelanadaptpercent, 50.0);

  // Every value set above survives a round of every character.
  const CalcState before = rig.state;
  for (const CharacterInfo& c : characterinfo()) rig.select(std::string(c.key).c_str());
  rig.select(before.character.c_str());
  // The inputs; talent multipliers of other characters keep the last pass's values by design.
  EXPECT_TRUE(static_cast<const BuildInputs&>(rig.state) == before);
  EXPECT_TRUE(static_cast<const OptionInputs&>(rig.state) == before);
  EXPECT_TRUE(static_cast<const SwitchInputs&>(rig.state) == before);
}

TEST(CharacterTile, DropdownsOfferTheirNumbersAndStoreTheChosenOne) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  struct Case {
    const char* character;
    const char* dropdown;
    const char* item;
    int CalcState::*count;
    int stored;
  };
  const Case kCases[] = {
      {"yelan", "yelanpartynum", "3", &CalcState::yelanpartynum, 3},
      {"yelan", "yelanc4enemycount", "4", &CalcState::yelanc4enemycount, 4},
      {"nahida", "nahidaqpyrocount", "2", &CalcState::nahidaqpyrocount, 2},
      {"nahida", "nahidac4enemycount", "3", &CalcState::nahidac4enemycount, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dropdown);
    rig.select(c.character);
    ASSERT_TRUE(rig.h.click(c.dropdown));
    // The open list holds the items; the last drawn item of that label is the list's.
    auto items = rig.h.items(c.item);
    ASSERT_FALSE(items.empty());
    rig.h.click(items.back().center());
    EXPECT_EQ(rig.state.*c.count, c.stored);
  }
  EXPECT_EQ(rig.state.nahidac4enemycount, 3);
  EXPECT_TRUE(rig.h.showsText("Constellation4: Nahida’s EM +140"));
}

TEST(CharacterTile, NahidasFieldTakesFourDigitsAndKeepsItsTextAcrossCharacters) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  rig.select("nahida");
  ASSERT_TRUE(rig.h.click("nahidapartyhighestem"));
  EXPECT_EQ(rig.page.nahidapartyhighestemController.text, "") << "empty at start";
  rig.h.typeText("0800");
  EXPECT_EQ(rig.state.nahidapartyhighestem, 800);
  rig.h.typeText("5");
  EXPECT_EQ(rig.page.nahidapartyhighestemController.text, "0800") << "a fifth digit is refused";
  EXPECT_EQ(rig.state.nahidapartyhighestem, 800);
  rig.h.typeText("x");
  EXPECT_EQ(rig.page.nahidapartyhighestemController.text, "0800") << "letters are refused";
  rig.h.click(ImVec2(5, 5));  // end the editing
  rig.select("ganyu");
  rig.select("nahida");
  EXPECT_EQ(rig.page.nahidapartyhighestemController.text, "0800");
  EXPECT_EQ(rig.state.nahidapartyhighestem, 800);
  ASSERT_TRUE(rig.h.click("nahidapartyhighestem"));
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.pressKey(ImGuiKey_Backspace);
  EXPECT_EQ(rig.state.nahidapartyhighestem, 0) << "cleared";
}

TEST(CharacterTile, KeyboardTogglesChipsAndStepsSliders) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  rig.select("eula");
  // A click focuses the slider (at its left end, which it already holds); Right and Left step it.
  auto slider = rig.h.item("eulaegrimheartstack");
  ASSERT_TRUE(slider);
  rig.h.click(ImVec2(slider->rect.Min.x + 4.0f, slider->center().y));
  ASSERT_EQ(rig.state.eulaegrimheartstack, 1);
  rig.h.pressKey(ImGuiKey_RightArrow);
  EXPECT_EQ(rig.state.eulaegrimheartstack, 2) << "to the next stop with another value";
  rig.h.pressKey(ImGuiKey_RightArrow);
  EXPECT_EQ(rig.state.eulaegrimheartstack, 2) << "at the end";
  rig.h.pressKey(ImGuiKey_LeftArrow);
  EXPECT_EQ(rig.state.eulaegrimheartstack, 1);

  auto glacial = rig.h.item("eulaqglacialstack");
  ASSERT_TRUE(glacial);
  rig.h.click(ImVec2(glacial->rect.Min.x + 4.0f, glacial->center().y));
  rig.h.pressKey(ImGuiKey_RightArrow);
  rig.h.pressKey(ImGuiKey_RightArrow);
  EXPECT_EQ(rig.state.eulaqglacialstack, 2);

  // Space on a focused chip toggles it.
  const OptionRow& grimheart1 = talentBlocks()[5].rows[0];
  ASSERT_EQ(grimheart1.name, "eulaegrimheart1On");
  auto chip = rig.h.item(controlLabel(grimheart1, rig.state));
  ASSERT_TRUE(chip);
  rig.h.click(chip->center());
  ASSERT_TRUE(rig.state.eulaegrimheart1On);
  rig.h.pressKey(ImGuiKey_Space);
  EXPECT_FALSE(rig.state.eulaegrimheart1On);
  rig.h.pressKey(ImGuiKey_Enter);
  EXPECT_TRUE(rig.state.eulaegrimheart1On);
}

TEST(CharacterTile, YelansSliderLabelsShowTheBonusItsSecondsGive) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  rig.select("yelan");
  auto slider = rig.h.item("yelanadaptseconds");
  ASSERT_TRUE(slider);
  rig.h.click(slider->center());
  rig.h.pressKey(ImGuiKey_LeftArrow);  // from the middle stop (7 s) to 6 s
  EXPECT_EQ(rig.state.yelanadaptseconds, 6);
  EXPECT_TRUE(rig.h.showsText("DMG Bonus: 22.0%"));
  // The value label beside the track shows the bonus, not the seconds.
  bool beside = false;
  for (const UiText& t : rig.h.texts()) beside |= t.text == "22.0" && t.pos.x > slider->rect.Max.x - 1.0f;
  EXPECT_TRUE(beside);
}

TEST(CharacterTile, ValuesSurviveChoosingAnotherCharacterAndBack) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  rig.select("ganyu");
  ASSERT_TRUE(rig.h.click(controlLabel(talentBlocks()[0].rows[0], rig.state)));
  ASSERT_TRUE(rig.h.click(controlLabel(talentBlocks()[0].rows[1], rig.state)));
  rig.select("eula");
  const OptionRow& grimheart2 = talentBlocks()[6].rows[0];
  ASSERT_EQ(grimheart2.name, "eulaegrimheart2On");
  ASSERT_TRUE(rig.h.click(controlLabel(grimheart2, rig.state)));
  const CalcState before = rig.state;
  rig.select("ganyu");
  EXPECT_TRUE(rig.state.ganyuundividedheartOn && rig.state.ganyuharmonyOn);
  EXPECT_TRUE(rig.state.eulaegrimheart2On) << "hidden, but kept";
  rig.select("eula");
  EXPECT_TRUE(static_cast<const OptionInputs&>(rig.state) == before);
  EXPECT_TRUE(static_cast<const SwitchInputs&>(rig.state) == before);
}

TEST(CharacterTile, ValuesAnImportLeftOutOfRangeShowAsTheyAreUntilTheUserActs) {
  OptionsRig rig(400.0f, drawCharacterOptionsTile);
  rig.state.cynoc2stack = 0;         // no chip has 0
  rig.state.yelanpartynum = 7;       // no item has 7
  rig.state.eulaqglacialstack = 99;  // beyond the end
  rig.select("cyno");
  EXPECT_TRUE(rig.h.showsText("Constellation2:Electro Damage + 0%"));
  rig.select("yelan");
  rig.select("eula");
  EXPECT_TRUE(rig.h.showsText("Glacial Illumination Stack: 99"));
  // The dropdown whose value no item has shows an empty box and offers every item.
  rig.select("yelan");
  ASSERT_TRUE(rig.h.click("yelanpartynum"));
  for (const char* item : {"1", "2", "3", "4"}) EXPECT_FALSE(rig.h.items(item).empty()) << item;
  rig.h.pressKey(ImGuiKey_Escape);
  EXPECT_EQ(rig.state.cynoc2stack, 0);
  EXPECT_EQ(rig.state.yelanpartynum, 7);
  EXPECT_EQ(rig.state.eulaqglacialstack, 99);
}

// A caption too long to leave a slider its room beside it takes a line of its own: on the page at
// 1280 and 1600 wide, in every language, no slider's caption meets its slider.
TEST(CharacterTile, NoSliderIsDrawnOverItsCaption) {
  for (const float width : {1280.0f, 1600.0f}) {
    for (const char* locale : {"en", "zh-CN", "ja"}) {
      SCOPED_TRACE(testing::Message() << width << " " << locale);
      MemoryPreferences prefs;
      PageRig rig(prefs, {width, 3000.0f});
      ASSERT_TRUE(rig.l10n.setLocale(locale));
      int sliders = 0;
      for (int theme = 0; theme < 29; ++theme) {
        const std::string_view character = themeidtocharacter(theme);
        std::vector<const OptionRow*> rows;
        for (auto blocks : {talentBlocks(), constellationBlocks()}) {
          for (const OptionBlock& b : blocks) {
            for (const OptionRow& r : b.rows) {
              if (b.character == character && r.kind == RowKind::Slider) rows.push_back(&r);
            }
          }
        }
        if (rows.empty()) continue;
        rig.themes.setThemeId(theme);
        rig.h.frame();
        ASSERT_EQ(rig.state.character, character);
        for (const OptionRow* r : rows) {
          SCOPED_TRACE(r->name);
          const auto slider = rig.h.item(r->name);
          const auto caption = rig.h.text(labelText(r->label, rig.state));
          ASSERT_TRUE(slider && caption);
          // Measured with the font it was drawn in: `size` is that font's line box, not the text's em.
          const ImRect captionRect = textRect(*caption);
          EXPECT_FALSE(captionRect.Overlaps(slider->rect))
              << caption->text << ": caption " << captionRect.Min.x << "," << captionRect.Min.y << " to "
              << captionRect.Max.x << "," << captionRect.Max.y << ", slider from " << slider->rect.Min.x
              << "," << slider->rect.Min.y;
          ++sliders;
        }
      }
      EXPECT_EQ(sliders, 10);
    }
  }
}

// A chip's label wraps through the interface's line breaker, on the page at 1280 wide: Hu Tao's
// constellation chip in Chinese breaks before "10%", not inside it; Yelan's talent chip in Japanese,
// whose sign stands apart from its number, breaks before the sign, not after it.
TEST(CharacterTile, AWrappedChipLabelKeepsItsNumberWhole) {
  struct Case {
    const char* locale;
    const char* character;
    const char* label;
    const char* whole;  // on one line
  };
  const Case kCases[] = {
      {"zh-CN", "hutao", "星座2：血梅香伤害提高生命值上限的10%", "10%"},
      {"ja", "yelan", "夜蘭のHP上限 + 6%/12%/18%/30%", "+ 6%/12%/18%/30%"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    MemoryPreferences prefs;
    PageRig rig(prefs, {1280.0f, 3000.0f});
    ASSERT_TRUE(rig.l10n.setLocale(c.locale));
    int theme = 0;
    while (themeidtocharacter(theme) != c.character) ++theme;
    rig.themes.setThemeId(theme);
    rig.h.frame();
    ASSERT_EQ(rig.state.character, c.character);
    const auto chip = rig.h.text(c.label);
    ASSERT_TRUE(chip);
    EXPECT_NE(chip->text.find('\n'), std::string::npos) << "the label wraps at this width: " << chip->text;
    EXPECT_NE(chip->text.find(c.whole), std::string::npos) << chip->text;
  }
}

}  // namespace
