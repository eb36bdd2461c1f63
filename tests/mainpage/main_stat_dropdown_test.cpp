// The open main-stat list of the sands, goblet and circlet: the first three items (HP, ATK and DEF)
// in text size 15, the others in size 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

using namespace vc;

TEST(MainStatDropdown, TheFirstThreeItemsAreLargerThanTheRest) {
  struct Case {
    const char* dropdown;
    std::vector<std::string> items;
  };
  const Case kCases[] = {
      {"##mainstat3", {"HP%", "ATK%", "DEF%", "Elemental Mastery", "Energy Recharge%"}},
      {"##mainstat5",
       {"HP%", "ATK%", "DEF%", "Elemental Mastery", "Critical Rate%", "Critical Damage%", "Healing Bonus%"}},
  };
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dropdown);
    ASSERT_TRUE(rig.click(c.dropdown));
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE(c.items[i]);
      float size = 0;
      for (const UiText& t : rig.h.texts()) {
        if (t.text == c.items[i] && t.window.starts_with("##Combo")) size = t.em;
      }
      EXPECT_FLOAT_EQ(size, i < 3 ? 15.0f : 10.0f);
    }
    rig.h.pressKey(ImGuiKey_Escape);
  }
}
