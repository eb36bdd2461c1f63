// The analysis blocks at their stated sizes in every language: the target line 20, the subtitle 10,
// the gain rows 15, each line inside its block and below the one before, for every character.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cfloat>
#include <string>
#include <vector>

#include "analysis/analysis_dialog.h"
#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"

using namespace vc;

namespace {

// A text's box as drawn: where it starts, as wide as its font lays it out and one line box high (or
// its wrapped lines').
ImRect textBox(const UiText& t) {
  const ImVec2 size = t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str());
  return {t.pos, {t.pos.x + size.x, t.pos.y + size.y}};
}

TEST(AnalysisLayout, EveryLineKeepsItsSizeInsideItsBlockInEveryLanguage) {
  for (const char* locale : {"en_US.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start(locale);
    ActiveLocalization active(l10n);
    HeadlessUi h({{1600, 1400}, {}, 1.0f});
    CalcState state;
    PageState page;
    h.setDraw([](Ui&) {});
    h.watch(state, page);
    for (const CharacterInfo& c : characterinfo()) {
      SCOPED_TRACE(std::string(locale) + " " + std::string(c.key));
      state = CalcState();
      state.character = std::string(c.key);
      buildcalc(state);
      _showSimpleDialogC(h.ui().dialogs());
      h.frame();
      const auto blocks = h.items(kAnalysisBlockLabel);
      ASSERT_FALSE(blocks.empty());
      for (const UiItem& block : blocks) {
        std::vector<UiText> lines;
        for (const UiText& t : h.texts())
          if (block.rect.Contains(t.pos)) lines.push_back(t);
        ASSERT_FALSE(lines.empty());
        float lineTop = -FLT_MAX, lineBottom = -FLT_MAX;
        for (const UiText& t : lines) {
          SCOPED_TRACE(t.text);
          EXPECT_TRUE(t.em == 20.0f || t.em == 15.0f || t.em == 10.0f) << "em " << t.em;
          const ImRect box = textBox(t);
          EXPECT_GE(box.Min.x, block.rect.Min.x);
          EXPECT_LE(box.Max.x, block.rect.Max.x);
          EXPECT_LE(box.Max.y, block.rect.Max.y);
          // A row's pieces share its line; a new line starts under the one before.
          if (t.pos.y != lineTop) {
            EXPECT_GE(box.Min.y, lineBottom - 0.01f);
            lineTop = t.pos.y;
          }
          lineBottom = std::max(lineBottom, box.Max.y);
        }
      }
      h.pressKey(ImGuiKey_Escape);
      ASSERT_TRUE(h.ui().dialogs().empty());
    }
  }
}

}  // namespace
