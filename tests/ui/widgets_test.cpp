// The widget kit driven like a user through the headless harness.
#include "ui/widgets.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/headless_ui.h"
#include "ui/overlays.h"
#include "ui/themes.h"

using namespace vc;

namespace {

struct Fields {
  std::string atk = "0";
  std::string rate = "0";
  std::string ratio = "100";
  int changes = 0;
};

void drawFields(Fields& f) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({600, 400});
  ImGui::Begin("fields", nullptr, ImGuiWindowFlags_NoDecoration);
  if (integerField("##atk", "Bonus atk:", f.atk, 4, 200)) ++f.changes;
  if (integerField("##rate", "Bonus Crit Rate%:", f.rate, 2, 200)) ++f.changes;
  if (decimalField("##ratio", "Normal Attack DMG%", f.ratio, 200)) ++f.changes;
  ImGui::End();
}

class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDraw([this](Ui&) { drawFields(f); });
    h.frame();
  }
  // Focuses a field, selects all and types over it.
  void typeInto(const char* id, std::string_view text) {
    ASSERT_TRUE(h.click(id));
    h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
    h.pressKey(ImGuiKey_Backspace);
    h.typeText(text);
  }
  HeadlessUi h;
  Fields f;
};

TEST_F(FieldsTest, IntegerFieldsTakeDigitsUpToTheirLength) {
  typeInto("##atk", "12a3x45");
  EXPECT_EQ(f.atk, "1234");
  typeInto("##rate", "987");
  EXPECT_EQ(f.rate, "98");
  typeInto("##atk", "");
  EXPECT_EQ(f.atk, "") << "cleared field stays empty";
}

TEST_F(FieldsTest, ATapOnEmptySpaceEndsTheEditingAndKeepsTheText) {
  typeInto("##atk", "12");
  ImGui::SetCurrentContext(h.context());
  ASSERT_TRUE(ImGui::GetIO().WantTextInput);
  h.click(ImVec2(500, 350));
  ImGui::SetCurrentContext(h.context());
  EXPECT_FALSE(ImGui::GetIO().WantTextInput);
  EXPECT_EQ(f.atk, "12");
}

TEST_F(FieldsTest, APasteIsCutAtTheFieldsLimit) {
  struct Case {
    const char* name;
    const char* field;
    const char* start;  // typed first
    const char* pasted;
    const char* shown;
  };
  const Case kCases[] = {
      {"four digits", "##atk", "", "12345", "1234"},
      {"after a digit", "##atk", "7", "12345", "7123"},
      {"letters dropped", "##rate", "", "x9y87", "98"},
      {"two decimals", "##ratio", "", "3.14159", "3.14"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    typeInto(c.field, c.start);
    h.setClipboard(c.pasted);
    h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
    const std::string& shown = std::string(c.field) == "##atk"    ? f.atk
                               : std::string(c.field) == "##rate" ? f.rate
                                                                  : f.ratio;
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(FieldsTest, DecimalFieldsKeepTwoDecimals) {
  typeInto("##ratio", "3.14159");
  EXPECT_EQ(f.ratio, "3.14");
  typeInto("##ratio", "");
  const int changes = f.changes;
  h.typeText(".");
  EXPECT_EQ(f.ratio, "") << "a point in an empty field is dropped";
  EXPECT_EQ(f.changes, changes) << "and calls no handler";
  h.typeText("12.");
  EXPECT_EQ(f.ratio, "12.");
}

TEST(Widgets, ChipsReportTapsAndTilesRememberTheirState) {
  HeadlessUi h;
  bool on = false;
  int taps = 0;
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 600});
    ImGui::Begin("tiles", nullptr, ImGuiWindowFlags_NoDecoration);
    if (filterChip("atk", "ATK", on)) on = !on;
    if (beginExpansionTile("weapon", "Weapon", TileStart::Open)) {
      if (choiceChip("one", "One", false)) ++taps;
      endExpansionTile();
    }
    if (beginExpansionTile("buffs", "Usual Buffs", TileStart::Closed)) {
      ImGui::TextUnformatted("inside buffs");
      endExpansionTile();
    }
    ImGui::End();
  });
  h.frame();
  ASSERT_TRUE(h.click("ATK"));
  EXPECT_TRUE(on);
  ASSERT_TRUE(h.click("One"));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(h.showsText("inside buffs"));
  ASSERT_TRUE(h.click("Usual Buffs"));
  EXPECT_TRUE(h.showsText("inside buffs"));
  ASSERT_TRUE(h.click("Weapon"));
  EXPECT_FALSE(h.item("One")) << "closed by the user";
  h.frame();
  EXPECT_FALSE(h.item("One")) << "and stays closed";
  EXPECT_TRUE(h.showsText("inside buffs"));
}

// A test window 600 wide at the top left corner.
void testWindow(const char* name, float width = 600, float height = 600) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({width, height});
  ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
}

TEST(Widgets, TwoChipsWithOneLabelBothReact) {
  HeadlessUi h;
  bool first = false, second = false;
  h.setDraw([&](Ui&) {
    testWindow("chips");
    // Two stack rows that both have a "1" chip.
    if (choiceChip("eulastack.1", "1", first)) first = !first;
    if (choiceChip("raidenstack.1", "1", second)) second = !second;
    ImGui::End();
  });
  h.frame();
  const auto chips = h.items("1");
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_NE(chips[0].id, chips[1].id);
  h.click(chips[1].center());
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  h.click(chips[0].center());
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

// A filter chip repeats its label above it while hovered; a choice chip ("1", "0.1s") shows a
// tooltip only when it is given one.
TEST(Widgets, OnlyFilterChipsAndChoiceChipsGivenOneShowATooltip) {
  HeadlessUi h;
  h.setDraw([&](Ui&) {
    testWindow("chips");
    ImGui::Dummy({0, 100});  // room for the tooltips above
    filterChip("on", "Strong-Willed", true);
    choiceChip("stack.1", "0.1s", true);
    choiceChip("theme.1", "ATK + 60%", false, {}, "ATK + 60%");
    ImGui::End();
  });
  h.frame();
  struct Case {
    const char* chip;
    bool tooltip;
  };
  for (const Case& c : {Case{"Strong-Willed", true}, Case{"0.1s", false}, Case{"ATK + 60%", true}}) {
    SCOPED_TRACE(c.chip);
    const auto chip = h.item(c.chip);
    ASSERT_TRUE(chip);
    h.moveMouse(chip->center());
    h.frame();
    h.frame();
    bool shown = false;
    for (const UiText& t : h.texts()) shown = shown || t.window.starts_with("##Tooltip");
    EXPECT_EQ(shown, c.tooltip);
  }
}

TEST(Widgets, ALongChipLabelWrapsAndTheChipIsAsTallAsItsText) {
  HeadlessUi h;
  const std::string label = "Elemental Burst DMG +20% while the shield of the party member holds";
  bool on = false;
  h.setDraw([&](Ui&) {
    testWindow("chips", 200);
    if (filterChip("shieldbonusOn", label, on)) on = !on;
    if (filterChip("short", "ATK", false)) on = !on;
    ImGui::End();
  });
  h.frame();
  const auto chip = h.item(label);
  ASSERT_TRUE(chip);
  const float avail = 200 - 2 * ImGui::GetStyle().WindowPadding.x;
  EXPECT_LE(chip->rect.GetWidth(), avail) << "it stays inside its space";
  const ImVec2 expected = chipSize(label, false, avail);
  EXPECT_FLOAT_EQ(chip->rect.GetHeight(), expected.y);
  // The label's lines and the one-line chip's padding above and below.
  const float lines = wrappedTextSize(label, 14, expected.x - 20).y;
  EXPECT_GT(lines, 2 * 14.0f) << "several lines";
  EXPECT_FLOAT_EQ(expected.y, lines + 14);
  const auto one = h.item("ATK");
  ASSERT_TRUE(one);
  EXPECT_FLOAT_EQ(one->rect.GetHeight(), 28) << "a label that fits keeps one line";
  ASSERT_TRUE(h.click(label));
  EXPECT_TRUE(on);
  EXPECT_TRUE(h.showsText(label)) << "drawn as one wrapped text";
}

TEST(Widgets, ACheckboxReportsTapsOnTheBoxAndOnItsLabel) {
  HeadlessUi h;
  bool ticked = true;
  int taps = 0;
  h.setDraw([&](Ui&) {
    testWindow("boxes");
    if (checkbox(&ticked, ticked, "use Nahida's EM as Highest")) {
      ticked = !ticked;
      ++taps;
    }
    ImGui::End();
  });
  h.frame();
  const auto box = h.item("use Nahida's EM as Highest");
  ASSERT_TRUE(box);
  h.click({box->rect.Min.x + 10, box->center().y});
  EXPECT_FALSE(ticked);
  h.click({box->rect.Max.x - 10, box->center().y});
  EXPECT_TRUE(ticked);
  EXPECT_EQ(taps, 2);
}

TEST(Widgets, ARealSliderReportsItsPositionAndShowsItsLabel) {
  HeadlessUi h;
  double value = 0;
  std::optional<double> moved;
  h.setDraw([&](Ui&) {
    testWindow("sliders");
    const std::string label = std::to_string(static_cast<int>(value));
    moved = realSlider("stat1atk", {0, 200}, value, label, 300, {}, "200");
    if (moved) value = *moved;
    ImGui::End();
  });
  h.frame();
  const auto track = h.item("stat1atk");
  ASSERT_TRUE(track);
  // The thumb's radius (8) in from either end.
  const float x0 = track->rect.Min.x + 8, x1 = track->rect.Max.x - 8;
  h.click({x0 + (x1 - x0) * 0.75f, track->center().y});
  EXPECT_NEAR(value, 150, 200.0 / (x1 - x0));
  EXPECT_TRUE(h.showsText(std::to_string(static_cast<int>(value)))) << "the label follows the value";
  h.drag({x0 + 10, track->center().y}, {track->rect.Max.x + 50, track->center().y});
  EXPECT_EQ(value, 200) << "the right end gives the maximum itself";
  EXPECT_TRUE(h.showsText("200"));
}

TEST(Widgets, ATileWithADrawnTitleOpensByClickEnterOrSpaceAndKeepsItsStateByID) {
  HeadlessUi h;
  int stacks = 1;
  bool chipOn = false;
  h.setDraw([&](Ui&) {
    testWindow("tiles");
    // The title: a row whose text changes and that holds a chip of its own.
    const bool open = beginExpansionTile("eula.burst", TileStart::Closed, [&] {
      selectableText("Lightfall Sword x" + std::to_string(stacks), 15);
      if (choiceChip("inner", "Inner", chipOn)) chipOn = !chipOn;
    });
    if (open) {
      ImGui::TextUnformatted("tile children");
      endExpansionTile();
    }
    ImGui::End();
  });
  h.frame();
  EXPECT_FALSE(h.showsText("tile children"));
  const auto title = h.text("Lightfall Sword x1");
  ASSERT_TRUE(title);
  h.click({title->pos.x + 5, title->pos.y + 5});
  EXPECT_TRUE(h.showsText("tile children")) << "opened by a click on its title";

  stacks = 2;
  h.frame();
  EXPECT_TRUE(h.showsText("Lightfall Sword x2"));
  EXPECT_TRUE(h.showsText("tile children")) << "the open state follows the ID, not the title";

  ASSERT_TRUE(h.click("Inner"));
  EXPECT_TRUE(chipOn);
  EXPECT_TRUE(h.showsText("tile children")) << "a tap on an item of the title is the item's";

  h.click({title->pos.x + 5, title->pos.y + 5});
  ASSERT_FALSE(h.showsText("tile children"));
  h.pressKey(ImGuiKey_Space);
  EXPECT_TRUE(h.showsText("tile children")) << "Space on the focused title";
  h.pressKey(ImGuiKey_Enter);
  EXPECT_FALSE(h.showsText("tile children")) << "Enter on the focused title";
}

TEST(Widgets, SelectableTextsOfferCopyOnARightClick) {
  HeadlessUi h;
  // A "%" in a label is text, never a format.
  const std::string title = "Crit Rate 50%d %s";
  h.setDraw([&](Ui&) {
    testWindow("texts");
    panelTitle(title);
    const LegendWidths legend = legendWidths("Weapon", "608");
    legendItemAt(ImGui::GetCursorScreenPos(), 0xFF2196F3, "Weapon", "608", legend);
    ImGui::Dummy({legend.item(), px(22.0f)});
    if (beginExpansionTile("usualbuffs", "Usual Buffs", TileStart::Closed)) endExpansionTile();
    ImGui::End();
  });
  h.frame();
  ASSERT_TRUE(h.showsText(title));
  for (const char* text : {"Crit Rate 50%d %s", "Weapon", "608", "Usual Buffs"}) {
    SCOPED_TRACE(text);
    const auto t = h.text(text);
    ASSERT_TRUE(t);
    EXPECT_FALSE(h.item("Copy")) << "no menu before the right click";
    h.click({t->pos.x + 3, t->pos.y + 3}, ImGuiMouseButton_Right);
    ASSERT_TRUE(h.click("Copy"));
    EXPECT_EQ(h.clipboard(), text);
  }
  EXPECT_TRUE(h.showsText("Usual Buffs"));
  EXPECT_FALSE(h.item("Copy")) << "the menu closes after copying";
}

// A line of a stated height holds its text's box in its middle, whatever the face's box: a legend
// item's two lines of 1.1 x 10 with the square centred on them, a tile's title row of 30. On a
// desktop of scale 2, where the face's box of the legend's texts is taller than their line.
TEST(Widgets, LegendLinesAndTileTitlesCentreTheirTexts) {
  constexpr float kScale = 2.0f;
  HeadlessUi h(HeadlessUi::Options{{600, 600}, {}, kScale});
  const ImVec2 legendAt{40, 100};
  h.setDraw([&](Ui&) {
    testWindow("lines");
    const LegendWidths legend = legendWidths("Weapon", "608");
    legendItemAt(legendAt, 0xFF2196F3, "Weapon", "608", legend);
    if (beginExpansionTile("usualbuffs", "Usual Buffs", TileStart::Closed)) endExpansionTile();
    ImGui::End();
  });
  h.frame();
  auto middle = [](const UiText& t) { return t.pos.y + t.size / 2; };
  const auto label = h.text("Weapon"), value = h.text("608");
  ASSERT_TRUE(label && value);
  const float line = kScale * kLegendLine;
  EXPECT_FLOAT_EQ(label->em, kScale * kLegendText);
  ASSERT_NE(label->size, line);
  EXPECT_NEAR(middle(*label), legendAt.y + line / 2, 0.01f);
  EXPECT_NEAR(middle(*value), legendAt.y + line * 1.5f, 0.01f);

  const auto title = h.text("Usual Buffs");
  const auto row = h.item("Usual Buffs###title");
  ASSERT_TRUE(title && row);
  EXPECT_FLOAT_EQ(title->em, kScale * 15.0f);
  EXPECT_FLOAT_EQ(row->rect.GetHeight(), kScale * 30.0f);
  EXPECT_NEAR(middle(*title), row->center().y, 0.01f);
}

// A panel title wider than its panel wraps at the panel's edge at its own size; one that fits does not.
TEST(Widgets, APanelTitleWiderThanItsPanelWraps) {
  HeadlessUi h;
  const std::string wide = "Elemental Reactions Panel";
  float avail = 0;
  h.setDraw([&](Ui&) {
    testWindow("titles", 160);
    avail = ImGui::GetContentRegionAvail().x;
    panelTitle("Short");
    panelTitle(wide, 1.1f);
    ImGui::End();
  });
  h.frame();
  const auto shortTitle = h.text("Short"), wideTitle = h.text(wide);
  ASSERT_TRUE(shortTitle && wideTitle);
  EXPECT_EQ(shortTitle->wrapWidth, 0.0f);
  EXPECT_FLOAT_EQ(wideTitle->em, 20.0f);
  EXPECT_GT(wideTitle->wrapWidth, 0.0f);
  EXPECT_LE(wideTitle->wrapWidth, avail);
}

TEST(Widgets, WrappingRowsAlignTheirLines) {
  // Items 60, 60 and 100 wide, 10 apart, in 150: two lines, the first 130 wide.
  struct Case {
    const char* name;
    RowAlign align;
    float x[3];
  };
  const Case kCases[] = {
      {"start", RowAlign::Start, {0, 70, 0}},
      {"centre", RowAlign::Centre, {10, 80, 25}},
      {"each line at the end", RowAlign::End, {20, 90, 50}},
      // The action column: lines start at one left edge, the block at the right-hand end.
      {"block at the end", RowAlign::EndBlock, {20, 90, 20}},
  };
  const float widths[] = {60, 60, 100};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto slots = layoutWrapRow(widths, 150, 10, c.align);
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(slots[i].line, i < 2 ? 0 : 1);
      EXPECT_FLOAT_EQ(slots[i].x, c.x[i]) << i;
    }
  }
}

// Rows nested deeper than any drawn before grow the pool of slot buffers while the outer rows are
// still placing their items; the outer rows must keep their own places.
TEST(Widgets, AnOuterWrapRowKeepsItsPlacesAcrossRowsNestedInsideIt) {
  HeadlessUi h;
  std::vector<float> outerX;
  std::function<void(int)> nested = [&](int depth) {
    const float widths[] = {20, 20};
    WrapRow row(widths);
    for (int i = 0; i < 2; ++i) {
      row.next();
      if (depth > 0 && i == 0) {
        nested(depth - 1);
      } else {
        ImGui::Dummy({20, 10});
      }
    }
    row.next();
  };
  h.setDraw([&](Ui&) {
    outerX.clear();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 400});
    ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoDecoration);
    const float widths[] = {100, 100, 100};
    const float left = ImGui::GetCursorScreenPos().x;
    WrapRow outer(widths);
    for (int i = 0; i < 3; ++i) {
      outer.next();
      outerX.push_back(ImGui::GetCursorScreenPos().x - left);
      if (i == 1) {
        ImGui::BeginGroup();
        nested(12);
        ImGui::EndGroup();
      } else {
        ImGui::Dummy({100, 10});
      }
    }
    outer.next();
    ImGui::End();
  });
  h.frame();
  ASSERT_EQ(outerX.size(), 3u);
  EXPECT_FLOAT_EQ(outerX[0], 0);
  EXPECT_FLOAT_EQ(outerX[1], px(110));
  EXPECT_FLOAT_EQ(outerX[2], px(220));
}

// A gap between two items is its size whatever item spacing ImGui puts after every item: 0 makes
// them touch, gaps in a row add up, and a gap that ends a group counts in the group's size. A row
// laid out by a SlotPlacer ends like one item.
TEST(Widgets, AGapBetweenTwoItemsIsItsSize) {
  struct Case {
    const char* name;
    float spacing;  // ImGui's item spacing
    std::vector<float> gaps;
    float expected;
  };
  const Case kCases[] = {
      {"10", 8, {10}, 10},
      {"5 under a spacing of 4", 4, {5}, 5},
      {"touching", 8, {0}, 0},
      {"no spacing", 0, {10}, 10},
      {"two add up", 4, {10, 10}, 20},
      {"smaller than the spacing, then more", 8, {2, 3}, 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HeadlessUi h;
    float groupBottom = 0, rowBottom = 0;
    h.setDraw([&](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, 600});
      ImGui::Begin("gaps", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8.0f, c.spacing});
      ImGui::Button("upper");
      for (float g : c.gaps) itemGap(g);
      ImGui::Button("lower");
      // A gap that ends a group.
      ImGui::BeginGroup();
      ImGui::Button("in the group");
      for (float g : c.gaps) itemGap(g);
      ImGui::EndGroup();
      groupBottom = ImGui::GetItemRectMax().y;
      // A wrapping row of two lines, then a gap and an item.
      const float widths[] = {300, 300};
      const std::vector<RowSlot> slots = layoutWrapRow(widths, 400, 10, RowAlign::Start);
      SlotPlacer place(slots);
      place.next();
      ImGui::Button("first line", {300, 20});
      place.next();
      ImGui::Button("second line", {300, 30});
      rowBottom = ImGui::GetItemRectMax().y;
      place.next();
      ImGui::Dummy({0, 0});
      for (float g : c.gaps) itemGap(g);
      ImGui::Button("under the row");
      ImGui::PopStyleVar();
      ImGui::End();
    });
    h.frame();
    const auto upper = h.item("upper"), lower = h.item("lower"), inGroup = h.item("in the group");
    const auto underRow = h.item("under the row");
    ASSERT_TRUE(upper && lower && inGroup && underRow);
    EXPECT_FLOAT_EQ(lower->rect.Min.y - upper->rect.Max.y, c.expected);
    EXPECT_FLOAT_EQ(groupBottom - inGroup->rect.Max.y, c.expected);
    EXPECT_FLOAT_EQ(underRow->rect.Min.y - rowBottom, c.expected);
  }
}

TEST(Widgets, BarsEaseInOverHalfASecond) {
  EXPECT_DOUBLE_EQ(easeIn(0), 0);
  EXPECT_DOUBLE_EQ(easeIn(1), 1);
  EXPECT_LT(easeIn(0.5), 0.5) << "ease-in starts slowly";
  EXPECT_NEAR(easeInOut(0.5), 0.5, 1e-6);

  HeadlessUi h;
  float target = 100;
  float shown = 0;
  h.setDraw([&](Ui& ui) {
    ImGui::Begin("bars");
    shown = animatedWidth(ui, ImGui::GetID("bar"), target);
    ImGui::End();
  });
  h.frame();
  EXPECT_FLOAT_EQ(shown, 100) << "a new bar shows its width at once";
  target = 200;
  h.frame();
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 200);
  h.setFrameTime(0.6f);
  h.frame();
  EXPECT_FLOAT_EQ(shown, 200);
}

// A bar whose colour changes (a character of another element) eases its colour like its width.
TEST(Widgets, BarsEaseTheirColourAsWellAsTheirWidth) {
  constexpr std::uint32_t kBlue = 0xFF2196F3, kRed = 0xFFF44336;
  HeadlessUi h;
  float width = 100;
  std::uint32_t color = kBlue;
  EasedBar shown;
  std::vector<ImU32> drawn;  // the colours the three damage bars were drawn in
  h.setDraw([&](Ui& ui) {
    ImGui::Begin("bars");
    shown = animatedBar(ui, ImGui::GetID("bar"), width, color);
    const double widths[3] = {10, 20, 30};
    const std::uint32_t colors[3] = {color, color, color};
    damageBars(ui, "row", widths, colors);
    drawn.clear();
    for (const ImDrawVert& v : ImGui::GetWindowDrawList()->VtxBuffer) drawn.push_back(v.col);
    ImGui::End();
  });
  h.frame();
  EXPECT_EQ(shown.color, kBlue) << "a new bar shows its colour at once";
  color = kRed;
  h.frame();
  EXPECT_FLOAT_EQ(shown.width, 100) << "the width stays";
  for (int shift : {16, 8, 0}) {
    const int c = static_cast<int>((shown.color >> shift) & 0xFF);
    const int lo = static_cast<int>(std::min((kBlue >> shift) & 0xFF, (kRed >> shift) & 0xFF));
    const int hi = static_cast<int>(std::max((kBlue >> shift) & 0xFF, (kRed >> shift) & 0xFF));
    EXPECT_GT(c, lo);
    EXPECT_LT(c, hi);
  }
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), toImColor(shown.color)), drawn.end())
      << "the damage bars are drawn in the colour on its way";
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), toImColor(kRed)), drawn.end());
  h.setFrameTime(0.6f);
  h.frame();
  EXPECT_EQ(shown.color, kRed);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), toImColor(kRed)), drawn.end());
}

}  // namespace

namespace {

// The most contrast any opaque shape but text of the last frame has against white.
double strongestAgainstWhite() {
  double best = 1.0;
  const ImDrawData* dd = ImGui::GetDrawData();
  for (int l = 0; dd && l < dd->CmdListsCount; ++l) {
    for (const ImDrawVert& v : dd->CmdLists[l]->VtxBuffer) {
      if ((v.col >> 24) != 0xFF || (v.col & 0xFFFFFF) == 0) continue;  // see-through, or the black label
      // ImGui keeps ABGR; the kit's colours are ARGB.
      const std::uint32_t argb =
          0xFF000000 | ((v.col & 0xFF) << 16) | (v.col & 0xFF00) | ((v.col >> 16) & 0xFF);
      best = std::max(best, contrastRatio(argb, kWhite));
    }
  }
  return best;
}

// Every theme's slider colour is pale; the grey one is nearly white. The thumb and the filled track
// must still stand out from the white panel.
TEST(SliderContrast, EveryThemeKeepsTracksAndThumbsVisible) {
  for (int id = 0; id <= 28; ++id) {
    SCOPED_TRACE(id);
    const std::uint32_t color = themeForId(id).scheme.secondary;
    HeadlessUi h;
    h.setDraw([&](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, 100});
      ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(kWhite));
      ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
      stopSlider("##lv", SliderRange{1, 90, 89}, 40, 300, SliderColors{color, withOpacity(color, 0.3f)});
      ImGui::End();
      ImGui::PopStyleColor();
    });
    h.frame();
    ImGui::SetCurrentContext(h.context());
    EXPECT_GE(strongestAgainstWhite(), kSliderContrast);
  }
}

// The room beside a slider's track holds its widest label (the value's or either end's) at the
// scale the slider is drawn at. The room is kept from frame to frame: a value off the range (an
// imported one) or another scale must measure anew.
TEST(Widgets, ASlidersTrackLeavesRoomForItsWidestLabelAtEachScale) {
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    HeadlessUi h(HeadlessUi::Options{{1000, 200}, {}, scale});
    int value = 40;
    h.setDraw([&](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1000, 200});
      ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
      stopSlider("##lv", SliderRange{1, 90, 89}, value, px(300.0f));
      ImGui::End();
    });
    for (int v : {40, 12345, 40}) {
      SCOPED_TRACE(v);
      value = v;
      h.frame();
      ImGui::SetCurrentContext(h.context());
      const auto widthOf = [](const std::string& t) { return textWidth(t, 14.0f); };
      const float room = std::max({widthOf(std::to_string(v)), widthOf("1"), widthOf("90")}) + px(10.0f);
      const auto track = h.item("##lv");
      ASSERT_TRUE(track);
      EXPECT_FLOAT_EQ(track->rect.GetWidth(), px(300.0f) - room);
    }
  }
}

}  // namespace

namespace {

// What one shape put into the window's draw list: its vertices and its indices from its first vertex.
struct DrawnShape {
  std::vector<ImDrawVert> vtx;
  std::vector<unsigned> idx;
};

bool operator==(const DrawnShape& a, const DrawnShape& b) {
  if (a.idx != b.idx || a.vtx.size() != b.vtx.size()) return false;
  for (std::size_t i = 0; i < a.vtx.size(); ++i) {
    const ImDrawVert &p = a.vtx[i], &q = b.vtx[i];
    if (p.pos.x != q.pos.x || p.pos.y != q.pos.y || p.uv.x != q.uv.x || p.uv.y != q.uv.y || p.col != q.col)
      return false;
  }
  return true;
}

}  // namespace

TEST(Widgets, ACachedShapeCopiesTheSameVerticesUntilItsKeyChanges) {
  HeadlessUi h;
  std::uint32_t color = 0xFF2196F3;
  float radius = 8.0f;
  int drawn = 0;
  DrawnShape last;
  h.setDraw([&](Ui&) {
    testWindow("shapes");
    ImGui::TextUnformatted("before");  // the shape lands after other vertices, not at index 0
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int v0 = dl->VtxBuffer.Size, i0 = dl->IdxBuffer.Size;
    const unsigned base = dl->_VtxCurrentIdx;
    ShapeKey key;
    key << radius << color;
    drawCachedShape(ImGui::GetID("shape"), key, [&] {
      ++drawn;
      dl->AddRectFilled({10, 40}, {200, 80}, toImColor(color), radius);
      for (int i = 0; i < 5; ++i)
        dl->AddCircleFilled({20.0f + 10.0f * static_cast<float>(i), 100}, 1.2f, toImColor(kBlack));
    });
    last.vtx.assign(dl->VtxBuffer.Data + v0, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
    last.idx.clear();
    for (int i = i0; i < dl->IdxBuffer.Size; ++i) last.idx.push_back(dl->IdxBuffer.Data[i] - base);
    ImGui::End();
  });
  h.frame();
  ASSERT_EQ(drawn, 1);
  const DrawnShape first = last;
  ASSERT_FALSE(first.vtx.empty());
  h.frame();
  h.frame();
  EXPECT_EQ(drawn, 1) << "the later frames copy";
  EXPECT_TRUE(last == first) << "the very same vertices and indices";

  color = 0xFFF44336;
  h.frame();
  EXPECT_EQ(drawn, 2) << "a new colour draws again";
  EXPECT_FALSE(last == first);
  radius = 2.0f;
  h.frame();
  EXPECT_EQ(drawn, 3) << "a new radius too";
  EXPECT_NE(last.vtx.size(), first.vtx.size());
  h.frame();
  EXPECT_EQ(drawn, 3);
}

// A kept shape put where it stood the frame before is left as it lies there; anything else that was
// drawn there in between (more vertices before it, a frame without it) must not show through.
TEST(Widgets, AKeptShapeIsWholeWhateverWasDrawnBeforeIt) {
  HeadlessUi h;
  int before = 1;     // dots drawn afresh ahead of the shape
  bool shown = true;  // whether the shape is drawn at all
  std::uint32_t beforeColour = kBlack;
  DrawnShape last;
  h.setDraw([&](Ui&) {
    testWindow("shapes");
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (int i = 0; i < before; ++i) {
      dl->AddCircleFilled({20.0f + 12.0f * static_cast<float>(i), 20}, 5.0f, toImColor(beforeColour));
    }
    if (!shown) {
      for (int i = 0; i < 2; ++i) dl->AddCircleFilled({30, 150}, 5.0f, toImColor(0xFFFF0000));
      ImGui::End();
      return;
    }
    const int v0 = dl->VtxBuffer.Size, i0 = dl->IdxBuffer.Size;
    const unsigned base = dl->_VtxCurrentIdx;
    ShapeKey key;
    key << 1;
    drawCachedShape(dl, key, [&] {
      dl->AddRectFilled({10, 40}, {200, 80}, toImColor(0xFF2196F3), 8.0f);
      dl->AddCircleFilled({60, 100}, 6.0f, toImColor(0xFF4CAF50));
    });
    last.vtx.assign(dl->VtxBuffer.Data + v0, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
    last.idx.clear();
    for (int i = i0; i < dl->IdxBuffer.Size; ++i) last.idx.push_back(dl->IdxBuffer.Data[i] - base);
    ImGui::End();
  });
  h.frame();
  const DrawnShape first = last;
  ASSERT_FALSE(first.vtx.empty());
  struct Step {
    int before;
    bool shown;
    std::uint32_t beforeColour;
  };
  const Step steps[] = {
      {1, true, kBlack},      // where it was
      {3, true, kBlack},      // further on, over what stood after its old place
      {1, true, kBlack},      // back where it was two frames ago
      {1, true, 0xFF9C27B0},  // the same place after other vertices of the same count
      {1, false, kBlack},     // a frame without it, its place drawn over
      {1, true, kBlack},      // back after that frame
      {0, true, kBlack},      // further back
      {1, true, kBlack},
  };
  for (const Step& step : steps) {
    before = step.before;
    shown = step.shown;
    beforeColour = step.beforeColour;
    h.frame();
    if (shown) {
      EXPECT_TRUE(last == first) << "after " << step.before << " dots";
    }
  }
}

namespace {
// Texts the kit copied rather than drew, counted on the way to the harness's own observer.
int gCopiedTexts = 0;
CopiedTextObserver gHarnessObserver = nullptr;
void countCopiedText(ImVec2 pos, std::string_view text, float wrapWidth, float fontSize, const ImFont* font) {
  ++gCopiedTexts;
  if (gHarnessObserver) gHarnessObserver(pos, text, wrapWidth, fontSize, font);
}
}  // namespace

TEST(Widgets, AnUnchangedTextCopiesItsGlyphsAndIsStillSeenByTheHarness) {
  HeadlessUi h;
  gHarnessObserver = setCopiedTextObserver(&countCopiedText);
  std::uint32_t color = kBlack;
  DrawnShape last;
  float fontSizeAfter = 0;
  h.setDraw([&](Ui&) {
    testWindow("texts");
    ImGui::SetWindowFontScale(1.5f);  // a scale left by someone else: each text sets its own
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int v0 = dl->VtxBuffer.Size, i0 = dl->IdxBuffer.Size;
    const unsigned base = dl->_VtxCurrentIdx;
    sizedText("A line of text", 15.0f, color);
    drawText({40, 60}, "Placed by hand", 12.0f, color);
    drawWrappedText({40, 90}, "A longer text that wraps inside a narrow column", 15.0f, 120.0f, color);
    fontSizeAfter = ImGui::GetFontSize();
    last.vtx.assign(dl->VtxBuffer.Data + v0, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
    last.idx.clear();
    for (int i = i0; i < dl->IdxBuffer.Size; ++i) last.idx.push_back(dl->IdxBuffer.Data[i] - base);
    ImGui::End();
  });
  auto seen = [&] {
    std::vector<std::tuple<std::string, float, float>> out;
    for (const UiText& t : h.texts()) out.emplace_back(t.text, t.wrapWidth, t.size);
    return out;
  };
  // The harness may run more than one ImGui frame for each of its frames.
  gCopiedTexts = 0;
  h.frame();
  const DrawnShape first = last;
  const auto firstTexts = seen();
  ASSERT_EQ(firstTexts.size(), 3u);
  const float drawnFontSizeAfter = fontSizeAfter;
  int before = gCopiedTexts;
  h.frame();
  const int copiedUnchanged = gCopiedTexts - before;
  EXPECT_GT(copiedUnchanged, 0) << "later frames copy";
  EXPECT_EQ(copiedUnchanged % 3, 0) << "all three each time";
  EXPECT_TRUE(last == first) << "the very same vertices and indices";
  EXPECT_EQ(seen(), firstTexts) << "the harness sees the copied texts as it saw the drawn ones";
  EXPECT_EQ(h.texts()[2].wrapWidth, 120.0f);
  EXPECT_EQ(fontSizeAfter, drawnFontSizeAfter) << "a copied text leaves the font as a drawn one does";

  color = 0xFFF44336;
  before = gCopiedTexts;
  h.frame();
  EXPECT_LT(gCopiedTexts - before, copiedUnchanged) << "a new colour draws again";
  EXPECT_FALSE(last == first);
  EXPECT_EQ(seen(), firstTexts);
  setCopiedTextObserver(gHarnessObserver);
}
