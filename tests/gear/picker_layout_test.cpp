// The pickers' names at their stated size in every language: each is 20, whole, and stands inside its
// row and its box (the weapon's 200 beside the picture, the set's rest of the row after the picture
// and the gap), wrapping there rather than growing out of it or shrinking.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "gear/pickers.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"

namespace vc {
namespace {

struct Picker {
  const char* name;
  std::function<void(DialogStack&)> open;
  // Where a row's name may stand, from the row's left edge (full-size rows).
  float boxLeft, boxWidth;
};

TEST(PickerLayout, EveryNameIsWholeAtTwentyInsideItsBoxInEveryLanguage) {
  // The weapon row: picture 140 and box 200 spread evenly over 400; the set row: picture 100, gap 10.
  const Picker kPickers[] = {
      {"weapons of every type", [](DialogStack& d) { d.push<WeaponPicker>(); }, 20 + 140 + 20, 200},
      {"sets", [](DialogStack& d) { d.push<SetPicker>('A'); }, 100 + 10, 290},
  };
  for (const char* locale : {"en_US.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start(locale);
    ActiveLocalization active(l10n);
    // Tall enough that every row is in view.
    HeadlessUi h({{1600, 12000}, {}, 1.0f});
    CalcState state;
    state.character = "diy";
    PageState page;
    h.setDraw([](Ui&) {});
    h.watch(state, page);
    for (const Picker& p : kPickers) {
      SCOPED_TRACE(std::string(locale) + " " + p.name);
      p.open(h.ui().dialogs());
      h.frame();
      int rows = 0;
      for (const UiItem& row : h.allItems()) {
        if (row.label.find("###") == std::string::npos || row.window.find("rows") == std::string::npos)
          continue;
        ++rows;
        SCOPED_TRACE(row.label);
        ASSERT_NEAR(row.rect.GetWidth(), 400.0f, 0.5f) << "rows at full size";
        std::vector<UiText> inRow;
        for (const UiText& t : h.texts())
          if (row.rect.Contains(t.pos)) inRow.push_back(t);
        ASSERT_EQ(inRow.size(), 1u) << "the name, drawn once";
        const UiText& name = inRow.front();
        EXPECT_TRUE(name.reads(row.shownLabel())) << name.text << ": whole";
        EXPECT_EQ(name.em, 20.0f);
        const ImVec2 size = name.font->CalcTextSizeA(name.size, FLT_MAX, name.wrapWidth, name.text.c_str());
        EXPECT_GE(name.pos.x, row.rect.Min.x + p.boxLeft - 0.5f);
        EXPECT_LE(name.pos.x + size.x, row.rect.Min.x + p.boxLeft + p.boxWidth + 0.5f);
        EXPECT_GE(name.pos.y, row.rect.Min.y);
        EXPECT_LE(name.pos.y + size.y, row.rect.Max.y);
      }
      EXPECT_GE(rows, 27);
      h.pressKey(ImGuiKey_Escape);
      ASSERT_TRUE(h.ui().dialogs().empty());
    }
  }
}

}  // namespace
}  // namespace vc
