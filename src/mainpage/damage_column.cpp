// The damage column: the selected character's normal-attack, skill and burst panels (tiles whose
// titles are rows with values and bars) and the reactions panel, drawn from the damage model.
#include "damage/damage_column.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <variant>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "mainpage/result_rows.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kGap = 10.0f;
constexpr float kText = 15.0f;
constexpr float kBarHeight = 20.0f;

// Translated texts live as long as the active localization, so a view is safe for the frame.
std::string_view translate(std::string_view key) {
  return tr(std::string(key));
}

void gap(float logical) {
  ImGui::Dummy({0.0f, px(logical)});
}

void drawTextBar(PageContext& ctx, const RowKey& key, const TextBarRow& row) {
  RowScope scope(key);
  selectableText(row.text, kText);
  statBarSegment(ctx.ui, "bar", row.color, row.barWidth);
}

void drawRow(PageContext& ctx, const RowKey& key, const ColumnRow& row) {
  const RowKey own{key.character, key.panel, row.number};
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, DamageRowValues>) {
          drawDamageRow(ctx, own, c);
        } else if constexpr (std::is_same_v<T, StatValueBar>) {
          drawStatValueBar(ctx, own, c);
        } else {
          drawTextBar(ctx, own, c);
        }
      },
      row.content);
}

void drawGroup(PageContext& ctx, const RowKey& panel, const ColumnGroup& g) {
  if (g.tile == 0) {
    for (const ColumnRow& r : g.rows) drawRow(ctx, panel, r);
    gap(kGap);
    return;
  }
  const std::size_t titleRows = std::min<std::size_t>(static_cast<std::size_t>(g.titleRows), g.rows.size());
  // A tile's open state is kept per character, panel and tile.
  RowScope scope(panel);
  const std::string id = "tile" + std::to_string(g.tile);
  const auto title = [&] {
    for (std::size_t i = 0; i < titleRows; ++i) {
      if (i > 0) gap(kGap);
      drawRow(ctx, panel, g.rows[i]);
    }
  };
  if (beginExpansionTile(id, g.startsOpen ? TileStart::Open : TileStart::Closed, title)) {
    for (std::size_t i = titleRows; i < g.rows.size(); ++i) {
      drawRow(ctx, panel, g.rows[i]);
      gap(kGap);
    }
    endExpansionTile();
  }
  gap(kGap);
}

void drawReactionRow(PageContext& ctx, const ReactionRow& row) {
  const RowKey key{"reactions", 0, row.number};
  if (row.three) {
    drawDamageRow(ctx, key, *row.three);
    gap(row.gapAfter);
    return;
  }
  // A plain row: the label, then each value line with its bar; it scrolls sideways when wider.
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  const float line = px(kText * 1.1f);
  float contentW = textWidth(row.label, kText);
  float contentH = line + spacing;
  for (std::size_t i = 0; i < row.lines.size(); ++i) {
    const ReactionLine& l = row.lines[i];
    contentW = std::max({contentW, textWidth(l.caption, kText) + textWidth(l.text, kText),
                         px(static_cast<float>(l.barWidth))});
    contentH += (i > 0 ? px(5.0f) + spacing : 0.0f) + line + spacing + px(kBarHeight) + spacing;
  }
  RowScope scope(key);
  if (beginSidewaysScroll("row", contentW + px(4.0f), contentH)) {
    selectableText(row.label, kText);
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
      const ReactionLine& l = row.lines[i];
      if (i > 0) gap(5.0f);
      ImGui::PushID(static_cast<int>(i));
      const ImVec2 pos = ImGui::GetCursorScreenPos();
      const float w = textWidth(l.caption, kText) + textWidth(l.text, kText);
      drawText(pos, l.caption, kText, kBlack);
      drawText({pos.x + textWidth(l.caption, kText), pos.y}, l.text, kText, l.color);
      offerCopy(pos, {pos.x + w, pos.y + px(kText)}, l.caption + l.text);
      ImGui::Dummy({w, line});
      statBarSegment(ctx.ui, "bar", l.color, l.barWidth);
      ImGui::PopID();
    }
  }
  ImGui::EndChild();
  gap(row.gapAfter);
}

}  // namespace

void drawDamageColumn(PageContext& ctx, CalcState& state, PageState& page) {
  const DamageColumnModel model = buildDamageColumn(state, page.dmgScale, translate);
  // Tiles and bars keep their state per character, panel and row.
  for (const DamagePanelModel& p : model.panels) {
    const RowKey panel{state.character, static_cast<int>(p.panel) + 1, 0};
    PanelBox box;
    panelTitle(tr(std::string(p.titleKey)));
    gap(kGap);
    for (const ColumnGroup& g : p.groups) drawGroup(ctx, panel, g);
  }
  PanelBox box;
  panelTitle(tr("Elemental Reactions Panel"));
  gap(kGap);
  for (const ReactionRow& r : model.reactions) drawReactionRow(ctx, r);
}

}  // namespace vc
