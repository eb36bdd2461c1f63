// The headings inside the Weapon, Artifact and Usual Buffs tiles are selectable texts: a right click
// offers Copy, like every other text the page shows.
#include <gtest/gtest.h>

#include "options_tile_rig.h"

using namespace vc;

TEST(GearTileHeadings, ARightClickCopiesEachHeading) {
  struct Case {
    OptionsContent tile;
    const char* heading;
  };
  const Case kCases[] = {
      {drawWeaponOptionsTile, "Weapon bonus"},     {drawArtifactOptionsTile, "Artifact Bonus"},
      {drawUsualBuffsTile, "Elemental Resonance"}, {drawUsualBuffsTile, "Character Buffs"},
      {drawUsualBuffsTile, "Weapon Buffs"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.heading);
    OptionsRig rig(400.0f, c.tile);
    const auto text = rig.h.text(c.heading);
    ASSERT_TRUE(text);
    EXPECT_FALSE(rig.h.item("Copy"));
    rig.h.click({text->pos.x + 3, text->pos.y + 3}, ImGuiMouseButton_Right);
    ASSERT_TRUE(rig.h.click("Copy"));
    EXPECT_EQ(rig.h.clipboard(), c.heading);
  }
}
