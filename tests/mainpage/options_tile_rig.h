#pragma once
// The Options panel alone on the headless harness, in a column as wide as the page's third column at
// 1600 pixels and tall enough to show every tile open. Each frame runs the stat pass first, as the
// page does, so the labels read what the pass computed.
#include <imgui.h>

#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/option_rows.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "ui/overlays.h"
#include "ui/page_state.h"

namespace vc {

inline HeadlessUi::Options rigOptions(float columnWidth) {
  HeadlessUi::Options o;
  o.displaySize = {columnWidth + 40.0f, 6000.0f};
  return o;
}

// What the rig draws: the whole Options panel, or one tile's content alone (so another tile's chips,
// which share labels such as "3", do not stand in the way).
using OptionsContent = void (*)(PageContext&, CalcState&, PageState&);

struct OptionsRig {
  explicit OptionsRig(float columnWidth = 400.0f, OptionsContent content = drawOptionsPanel)
      : h(rigOptions(columnWidth)) {
    h.setDraw([this, columnWidth, content](Ui& ui) {
      buildcalc(state);
      PageContext ctx(ui, page, hooks, ThemeColors{}, 1600.0f, 1000.0f, {});
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({columnWidth, 6000.0f});
      ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
      content(ctx, state, page);
      ImGui::End();
    });
    h.watchPage(page);
    h.frame();
  }

  void select(const char* character) {
    state.character = character;
    h.frame();
  }

  HeadlessUi h;
  CalcState state;
  PageState page;
  PageActions hooks;
};

// The label the harness finds an option row's control by: the shown text of a chip or check box, else
// the row's name (the key its widget is drawn under). Choice chips are found with choiceChipItems.
inline std::string controlLabel(const OptionRow& row, const CalcState& s) {
  if (row.kind == RowKind::SwitchChip || row.kind == RowKind::DisplayChip || row.kind == RowKind::Checkbox) {
    return labelText(row.label, s);
  }
  return std::string(row.name);
}

// The chips labelled with a number, in drawing order: the choice chips of the shown block, row after
// row.
inline std::vector<UiItem> choiceChipItems(const HeadlessUi& h) {
  std::vector<UiItem> chips;
  for (const UiItem& it : h.allItems()) {
    const std::string_view shown = it.shownLabel();
    if (!shown.empty() && shown.find_first_not_of("0123456789") == std::string_view::npos &&
        it.label.ends_with("###chip")) {
      chips.push_back(it);
    }
  }
  return chips;
}

}  // namespace vc
