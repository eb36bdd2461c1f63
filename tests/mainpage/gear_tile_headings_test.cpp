// The headings inside the Weapon, Artifact and Usual Buffs tiles and the captions of the option rows
// are selectable texts: a right click offers Copy, like every other text the page shows.
#include <gtest/gtest.h>

#include "mainpage/character_options.h"
#include "options_tile_rig.h"

using namespace vc;

TEST(GearTileHeadings, ARightClickCopiesEachHeadingAndCaption) {
  struct Case {
    OptionsContent tile;
    const char* text;
    const char* character = "ganyu";
  };
  const Case kCases[] = {
      {drawWeaponOptionsTile, "Weapon bonus"},
      {drawArtifactOptionsTile, "Artifact Bonus"},
      {drawUsualBuffsTile, "Elemental Resonance"},
      {drawUsualBuffsTile, "Character Buffs"},
      {drawUsualBuffsTile, "Weapon Buffs"},
      // Captions of dropdowns and sliders.
      {drawUsualBuffsTile, "Bennet Burst lv:"},
      {drawUsualBuffsTile, "Refinement:"},
      {drawCharacterOptionsTile, "Party Elemental Types", "yelan"},
      {drawCharacterOptionsTile, "Resolve Stack: 0", "raiden"},
      // Too long for its slider to stand beside it: on a line of its own.
      {drawCharacterOptionsTile, "Tricks of the Trouble-Maker:2% pyro per stack", "yoimiya"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    OptionsRig rig(400.0f, c.tile);
    rig.select(c.character);
    const auto text = rig.h.text(c.text);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->text, c.text);
    EXPECT_FALSE(rig.h.item("Copy"));
    rig.h.click({text->pos.x + 3, text->pos.y + 3}, ImGuiMouseButton_Right);
    ASSERT_TRUE(rig.h.click("Copy"));
    EXPECT_EQ(rig.h.clipboard(), c.text);
  }
}
