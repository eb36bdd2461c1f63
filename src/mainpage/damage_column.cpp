// The damage column: the selected character's normal-attack, skill and burst panels (tiles whose
// titles are rows with values and bars) and the reactions panel, drawn from the damage model.
#include "damage/damage_column.h"

#include <imgui.h>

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

// Translated texts live as long as the active localization, so a view is safe for the frame.
std::string_view translate(std::string_view key) {
  return tr(std::string(key));
}

void gap(float logical) {
  ImGui::Dummy({0.0f, px(logical)});
}

// What "Copy" puts on the clipboard: the label, then the values as shown.
std::string copyText(const RowContent& content) {
  if (const auto* d = std::get_if<DamageRowValues>(&content)) {
    std::string out = d->label + "\n";
    for (std::size_t i = 0; i < d->columns.size(); ++i) {
      if (i > 0) out += " ";
      out.append(translate(d->columns[i].caption)).append(":").append(d->columns[i].text);
    }
    return out;
  }
  if (const auto* b = std::get_if<StatValueBar>(&content)) return b->label;
  return std::get<TextBarRow>(content).text;
}

// Right-click on the row just drawn offers "Copy".
void copyMenu(const std::string& text) {
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Right) && ImGui::IsMouseHoveringRect(min, max) &&
      ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
    ImGui::OpenPopup("copy");
  }
  if (ImGui::BeginPopup("copy")) {
    if (ImGui::MenuItem(tr("Copy"))) ImGui::SetClipboardText(text.c_str());
    ImGui::EndPopup();
  }
}

void drawTextBar(PageContext& ctx, const TextBarRow& row) {
  sizedText(row.text, kText);
  statBarSegment(ctx.ui, "bar", row.color, row.barWidth);
}

void drawRow(PageContext& ctx, const ColumnRow& row) {
  ImGui::PushID(row.number);
  ImGui::BeginGroup();
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, DamageRowValues>) {
          drawDamageRowHere(ctx, c);
        } else if constexpr (std::is_same_v<T, StatValueBar>) {
          drawStatValueBarHere(ctx, c);
        } else {
          drawTextBar(ctx, c);
        }
      },
      row.content);
  ImGui::EndGroup();
  copyMenu(copyText(row.content));
  ImGui::PopID();
}

void drawGroup(PageContext& ctx, const ColumnGroup& g) {
  if (g.tile == 0) {
    for (const ColumnRow& r : g.rows) drawRow(ctx, r);
    gap(kGap);
    return;
  }
  const std::size_t titleRows = std::min<std::size_t>(static_cast<std::size_t>(g.titleRows), g.rows.size());
  const std::string id = "tile" + std::to_string(g.tile);
  const auto title = [&] {
    for (std::size_t i = 0; i < titleRows; ++i) {
      if (i > 0) gap(kGap);
      drawRow(ctx, g.rows[i]);
    }
  };
  if (beginExpansionTile(id.c_str(), title, g.startsOpen ? TileStart::Open : TileStart::Closed)) {
    for (std::size_t i = titleRows; i < g.rows.size(); ++i) {
      drawRow(ctx, g.rows[i]);
      gap(kGap);
    }
    endExpansionTile();
  }
  gap(kGap);
}

void drawReactionRow(PageContext& ctx, const ReactionRow& row) {
  ImGui::PushID(row.number);
  if (row.three) {
    drawDamageRowHere(ctx, *row.three);
  } else {
    sizedText(row.label, kText);
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
      const ReactionLine& l = row.lines[i];
      if (i > 0) gap(5.0f);
      ImGui::PushID(static_cast<int>(i));
      const ImVec2 pos = ImGui::GetCursorScreenPos();
      drawText(pos, l.caption, kText, kBlack);
      drawText({pos.x + textWidth(l.caption, kText), pos.y}, l.text, kText, l.color);
      ImGui::Dummy({textWidth(l.caption, kText) + textWidth(l.text, kText), px(kText * 1.1f)});
      statBarSegment(ctx.ui, "bar", l.color, l.barWidth);
      ImGui::PopID();
    }
  }
  ImGui::PopID();
  gap(row.gapAfter);
}

}  // namespace

void drawDamageColumn(PageContext& ctx, CalcState& state, PageState& page) {
  const DamageColumnModel model = buildDamageColumn(state, page.dmgScale, translate);
  // Tiles and bars keep their state per character, panel and row.
  ImGui::PushID(state.character.c_str());
  for (const DamagePanelModel& p : model.panels) {
    ImGui::PushID(static_cast<int>(p.panel));
    PanelBox box;
    panelTitle(tr(std::string(p.titleKey)));
    gap(kGap);
    for (const ColumnGroup& g : p.groups) drawGroup(ctx, g);
    ImGui::PopID();
  }
  ImGui::PopID();
  {
    ImGui::PushID("reactions");
    PanelBox box;
    panelTitle(tr("Elemental Reactions Panel"));
    gap(kGap);
    for (const ReactionRow& r : model.reactions) drawReactionRow(ctx, r);
    ImGui::PopID();
  }
}

}  // namespace vc
