// The widget kit driven like a user through the headless harness.
#include "ui/widgets.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "app/headless_ui.h"
#include "ui/overlays.h"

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

}  // namespace
