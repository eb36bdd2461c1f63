#pragma once
// The Options panel alone on the headless harness, in a column as wide as the page's third column at
// 1600 pixels and tall enough to show every tile open. Each frame runs the stat pass first, as the
// page does, so the labels read what the pass computed.
#include <imgui.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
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

// The rectangle of the items drawn from the item labelled `from` up to the one labelled `to` (not
// included; empty: to the end), in drawing order: a line of option rows with its fields' boxes.
inline ImRect itemsFromTo(const HeadlessUi& h, std::string_view from, std::string_view to = {}) {
  ImRect r(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
  bool in = false;
  for (const UiItem& it : h.allItems()) {
    if (in && !to.empty() && (it.label == to || it.shownLabel() == to)) break;
    if (it.label == from || it.shownLabel() == from) in = true;
    if (in) r.Add(it.rect);
  }
  EXPECT_TRUE(in) << from;
  return r;
}

// A heading (a text) or a line of option rows (its items, from its first up to the next line's
// first), for measuring what stands between them.
struct LaidBlock {
  std::string text;
  std::string first;
  float lineHeight = 0;  // a heading on a line of a stated height (0: the face's line box)
};
inline LaidBlock headingBlock(std::string text, float lineHeight = 0) {
  return {std::move(text), {}, lineHeight};
}
inline LaidBlock lineBlock(std::string firstItem) {
  return {{}, std::move(firstItem)};
}

// The first item of each line the rows draw for `s`, in order.
inline std::vector<LaidBlock> lineBlocks(std::span<const OptionRow> rows, const CalcState& s) {
  std::vector<LaidBlock> lines;
  for (const OptionRow& r : rows) {
    if (!rowShown(r, s) || (r.sameLine && !lines.empty())) continue;
    const bool chip = r.kind == RowKind::SwitchChip || r.kind == RowKind::DisplayChip;
    if (r.kind == RowKind::ChoiceChips) {
      lines.push_back(lineBlock(choiceText(r, 0) + "###chip"));
    } else {
      lines.push_back(lineBlock(controlLabel(r, s) + (chip ? "###chip" : "")));
    }
  }
  return lines;
}

inline ImRect laidRect(const HeadlessUi& h, const std::vector<LaidBlock>& blocks, std::size_t i) {
  const LaidBlock& b = blocks[i];
  if (!b.text.empty()) {
    const auto t = h.text(b.text);
    EXPECT_TRUE(t) << b.text;
    if (!t) return ImRect();
    if (b.lineHeight <= 0) return ImRect(t->pos, {t->pos.x + 1.0f, t->pos.y + t->size});
    // The text's box stands in the middle of a line of the stated height; what follows the line
    // starts on a whole pixel, as every item does.
    const float line = t->em * b.lineHeight;
    const float top = t->pos.y + (t->size - line) * 0.5f;
    return ImRect({t->pos.x, top}, {t->pos.x + 1.0f, std::ceil(top + line)});
  }
  std::string next;
  for (std::size_t j = i + 1; j < blocks.size() && next.empty(); ++j) next = blocks[j].first;
  return itemsFromTo(h, b.first, next);
}

// gaps[i]: what stands between block i's bottom and block i + 1's top.
inline void expectGaps(const HeadlessUi& h, const std::vector<LaidBlock>& blocks,
                       const std::vector<float>& gaps) {
  ASSERT_EQ(gaps.size() + 1, blocks.size());
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    SCOPED_TRACE(blocks[i].text.empty() ? blocks[i].first : blocks[i].text);
    EXPECT_FLOAT_EQ(laidRect(h, blocks, i + 1).Min.y - laidRect(h, blocks, i).Max.y, gaps[i]);
  }
}

// A number field's box: the item drawn right after the field's text.
inline std::optional<ImRect> fieldBox(const HeadlessUi& h, std::string_view name) {
  const std::vector<UiItem>& items = h.allItems();
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].label == name) return items[i + 1].rect;
  }
  return std::nullopt;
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
