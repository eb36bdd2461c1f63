#pragma once
// The Options panel alone on the headless harness, in a column as wide as the page's third column at
// 1600 pixels and tall enough to show every tile open. Each frame runs the stat pass first, as the
// page does, so the labels read what the pass computed.
#include <imgui.h>

#include <string>

#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/option_rows.h"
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

struct OptionsRig {
  explicit OptionsRig(float columnWidth = 400.0f) : h(rigOptions(columnWidth)) {
    h.setDraw([this, columnWidth](Ui& ui) {
      buildcalc(state);
      PageContext ctx(ui, page, hooks, snacks, ThemeColors{}, 1600.0f, 1000.0f, {});
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({columnWidth, 6000.0f});
      ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
      drawOptionsPanel(ctx, state, page);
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
  SnackBarHost snacks;
};

// The label an option row's control is drawn with: its shown text, then its ID after "##".
inline std::string controlLabel(const OptionRow& row, const CalcState& s, int choice = -1) {
  switch (row.kind) {
    case RowKind::SwitchChip:
    case RowKind::DisplayChip:
      return labelText(row.label, s) + "##" + std::string(row.name);
    case RowKind::ChoiceChips: {
      const std::string n = std::to_string(row.items.at(choice));
      return n + "##" + std::string(row.name) + "/" + n;
    }
    default:
      return "##" + std::string(row.name);
  }
}

}  // namespace vc
