// The sub-stat editor through its controls: each change writes the state and rebuilds the page at
// once, a refused tick does neither, the dialog stays open until dismissed.
#include "gear/substat_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "gear/substat_row_order.h"
#include "gear/substat_rows.h"
#include "ui/page_state.h"

namespace vc {
namespace {

using namespace substat_rows;

class SubstatEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.setDraw([](Ui&) {});
    h_.watch(state_, page_);
  }
  void open(int piece) {
    h_.ui().dialogs().push<SubstatEditor>(piece);
    h_.frame();
  }
  // The r-th item of the dialog labelled `label` (each row draws one of each control).
  std::optional<UiItem> control(std::string_view label, int r) const {
    const auto all = h_.items(label);
    if (static_cast<std::size_t>(r) >= all.size()) return std::nullopt;
    return all[static_cast<std::size_t>(r)];
  }
  // The slider of row r: its track takes the label of the slider's ID scope.
  std::optional<UiItem> slider(int r) const { return control("slider", r); }
  // Presses a control and reports whether the page was asked for a rebuild.
  bool press(std::string_view label, int r) {
    const auto item = control(label, r);
    EXPECT_TRUE(item) << label << " " << r;
    if (!item) return false;
    // The row itself is pressed where none of its controls lies: its top right corner.
    const bool row = label == "row";
    h_.click(row ? ImVec2(item->rect.Max.x - 3.0f, item->rect.Min.y + 3.0f) : item->center());
    return h_.rebuildRequested();
  }

  HeadlessUi h_;
  CalcState state_;
  PageState page_;
};

TEST_F(SubstatEditorTest, FreshStartShowsTenUntickedRows) {
  open(1);
  EXPECT_TRUE(h_.showsText("Set artifact stats:"));
  EXPECT_TRUE(h_.showsText("ATK%:0.0"));
  EXPECT_TRUE(h_.showsText("Elemental Mastery:0"));
  EXPECT_EQ(h_.items("###checkbox").size(), 10u);
  EXPECT_EQ(selectedSubstats(state_, 1), 0);
}

TEST_F(SubstatEditorTest, StepSequencesThroughTheControls) {
  struct Step {
    const char* control;  // "###checkbox", "left", "right", "row"
    int row;
    bool rebuild;
  };
  struct Case {
    const char* name;
    int piece;
    std::vector<int> loaded;  // rows a record ticked
    std::vector<Step> steps;
    std::vector<int> ticked;
  };
  const Case kCases[] = {
      {"a fifth tick is refused without a rebuild; after an untick it is taken",
       1,
       {},
       {{"###checkbox", kAtkP, true},
        {"###checkbox", kCrP, true},
        {"###checkbox", kCdP, true},
        {"###checkbox", kErP, true},
        {"###checkbox", kHpP, false},
        {"###checkbox", kCrP, true},
        {"###checkbox", kHpP, true}},
       {kAtkP, kHpP, kCdP, kErP}},
      {"a record with four: the tick is refused",
       4,
       {kAtkP, kCrP, kCdP, kEm},
       {{"###checkbox", kDef, false}},
       {kAtkP, kCrP, kCdP, kEm}},
      {"a record with five: an untick is taken, a tick only below four",
       4,
       {kAtkP, kHpP, kCrP, kCdP, kEm},
       {{"###checkbox", kHpP, true},
        {"###checkbox", kDef, false},
        {"###checkbox", kEm, true},
        {"###checkbox", kDef, true}},
       {kAtkP, kCrP, kCdP, kDef}},
      {"arrows at their bounds still rebuild", 2, {}, {{"left", kDef, true}, {"left", kAtkP, true}}, {}},
      {"a row tap rebuilds and writes nothing", 3, {}, {{"row", kCdP, true}}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    state_ = CalcState{};
    for (int r : c.loaded) state_.*substatVars(c.piece, r).on = true;
    open(c.piece);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.control) + " " + std::to_string(step.row));
      const CalcState before = state_;
      EXPECT_EQ(press(step.control, step.row), step.rebuild);
      if (std::string_view(step.control) == "row") {
        EXPECT_TRUE(state_ == before);
      }
    }
    std::vector<int> ticked;
    for (int r = 0; r < kSubstatRowCount; ++r)
      if (state_.*substatVars(c.piece, r).on) ticked.push_back(r);
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(h_.ui().dialogs().size(), 1u);  // it never closes itself
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

TEST_F(SubstatEditorTest, ArrowsStepTheValueAndTheTextFollows) {
  state_.stat4CDpercent = 46.7;
  state_.stat4hp = 1793;
  open(4);
  EXPECT_TRUE(press("right", kCdP));
  EXPECT_DOUBLE_EQ(state_.stat4CDpercent, 46.8);
  EXPECT_TRUE(h_.showsText("Critical Damage%:46.8"));
  EXPECT_TRUE(press("right", kCdP));
  EXPECT_DOUBLE_EQ(state_.stat4CDpercent, 46.8);
  EXPECT_TRUE(press("right", kHp));
  EXPECT_TRUE(press("right", kHp));
  EXPECT_EQ(state_.stat4hp, 1794);
  EXPECT_EQ(state_.stat1CDpercent, 0.0);  // another piece's variables stay
}

TEST_F(SubstatEditorTest, SliderWritesTheRoundedPositionAndRebuilds) {
  open(1);
  const auto s = slider(kAtk);
  ASSERT_TRUE(s);
  // Dragged to its right end: the row's maximum, flat ATK 114.
  h_.drag(s->center(), {s->rect.Max.x + 50.0f, s->center().y});
  EXPECT_EQ(state_.stat1atk, 114);
  EXPECT_TRUE(h_.showsText("ATK:114"));
  EXPECT_EQ(page_.labelText, "user1");
  EXPECT_EQ(h_.ui().dialogs().size(), 1u);
}

TEST_F(SubstatEditorTest, AValueAboveTheMaximumOpensAndStepsDown) {
  state_.stat1atkpercent = 35.0;
  open(1);
  EXPECT_TRUE(h_.showsText("ATK%:35.0"));
  EXPECT_TRUE(press("right", kAtkP));
  EXPECT_DOUBLE_EQ(state_.stat1atkpercent, 35.0);
  EXPECT_TRUE(press("left", kAtkP));
  EXPECT_DOUBLE_EQ(state_.stat1atkpercent, 34.9);
}

TEST_F(SubstatEditorTest, DismissedWithoutARebuild) {
  open(5);
  const CalcState before = state_;
  h_.click(ImVec2(3, 3));
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_FALSE(h_.rebuildRequested());
  EXPECT_TRUE(state_ == before);
}

}  // namespace
}  // namespace vc
