// The Usual Buffs tile's spacing: a 10-high gap after each member row, kept on both sides of a
// hidden one; none between the Shenhe, Faruzan and Mika rows; the Bennett and Kujou Sara level
// pickers centred in a row 210 wide.
#include <gtest/gtest.h>

#include "mainpage/usual_buffs.h"
#include "options_tile_rig.h"

using namespace vc;

namespace {

constexpr float kColumn = 1200.0f;  // wide enough for each member on one line

float topOf(const HeadlessUi& h, std::string_view chip) {
  const auto item = h.item(std::string(chip) + "###chip");
  EXPECT_TRUE(item) << chip;
  return item ? item->rect.Min.y : 0.0f;
}

// A 10-high gap as the tile lays it out: the gap and the item spacing after it.
float oneGap() {
  return 10.0f + ImGui::GetStyle().ItemSpacing.y;
}

}  // namespace

TEST(UsualBuffsLayout, AHiddenRowLeavesBothItsGaps) {
  // The rows around each hidden one have the same make-up as it (a chip and a field; a chip and a
  // dropdown), so with the row hidden the distance grows by the second gap alone.
  struct Case {
    const char* character;  // hides the row
    const char* before;
    const char* hidden;
    const char* after;
  };
  const Case kCases[] = {
      {"baizhu", "Kazuha(talent)", "Baizhu(talent)", "Mona(burst)"},
      {"raiden", "Mona(burst)", "Raiden(skill)", "Gorou(skill:1 geo)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    OptionsRig rig(kColumn, drawUsualBuffsTile);
    rig.select("ganyu");
    const float shown = topOf(rig.h, c.after) - topOf(rig.h, c.hidden);
    rig.select(c.character);
    ASSERT_FALSE(rig.h.item(std::string(c.hidden) + "###chip"));
    const float hidden = topOf(rig.h, c.after) - topOf(rig.h, c.before);
    EXPECT_FLOAT_EQ(hidden - shown, oneGap());
  }
}

TEST(UsualBuffsLayout, NoGapsBetweenTheShenheFaruzanAndMikaRows) {
  OptionsRig rig(kColumn, drawUsualBuffsTile);
  // Yun Jin's and Shenhe's rows are alike (chips, a field, dropdowns), so are Baizhu's and
  // Faruzan's ends and Mona's and Mika's starts: each pair stands one gap apart.
  const float yunjinToShenhe = topOf(rig.h, "Shenhe(skill:press)") - topOf(rig.h, "Yun Jin(burst)");
  const float baizhuToMona = topOf(rig.h, "Mona(burst)") - topOf(rig.h, "Baizhu(talent)");
  EXPECT_FLOAT_EQ(topOf(rig.h, "Faruzan(burst)") - topOf(rig.h, "Shenhe(skill:press)"),
                  yunjinToShenhe - oneGap());
  EXPECT_FLOAT_EQ(topOf(rig.h, "Mika(Talent)") - topOf(rig.h, "Faruzan(burst)"), baizhuToMona - oneGap());
}

// Caption and dropdown stand in the middle of a row 210 wide: as much room on either side.
TEST(UsualBuffsLayout, BennettAndKujouLevelsSitCentredInARow210Wide) {
  OptionsRig rig(kColumn, drawUsualBuffsTile);
  const float spacing = 8.0f;  // between the items of a line
  struct Case {
    const char* caption;
    const char* dropdown;
    float rowRight;  // where the 210-wide row ends
  };
  // Bennett's line ends with the row and is centred in the column; Kujou's row is followed by a chip.
  const auto bennett = rig.h.item("Bennet(burst)###chip");
  const auto kujoC6 = rig.h.item("Kujo(C6)###chip");
  ASSERT_TRUE(bennett && kujoC6);
  const Case kCases[] = {
      {"Bennet Burst lv:", "bennetqlv", kColumn - bennett->rect.Min.x},
      {"Kujo Skill lv:", "kujoelv", kujoC6->rect.Min.x - spacing},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    const auto caption = rig.h.text(c.caption);
    const auto dropdown = rig.h.item(c.dropdown);
    ASSERT_TRUE(caption && dropdown);
    const float left = caption->pos.x - (c.rowRight - 210.0f);
    const float right = c.rowRight - dropdown->rect.Max.x;
    EXPECT_GT(right, 10.0f);
    EXPECT_NEAR(left, right, 1.0f);
  }
}
