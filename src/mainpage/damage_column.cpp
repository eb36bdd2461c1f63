// The damage column: the selected character's normal-attack, skill and burst panels (tiles whose
// titles are rows with values and bars) and the reactions panel, drawn from the damage model.
// The model and its shown texts are built after a stat pass and kept in the page's cache
// (mainpage/panel_cache.h) for the frames that follow; only the bars' easing runs anew.
#include "damage/damage_column.h"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/panels.h"
#include "mainpage/result_rows.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

// The column as drawn: the model with every text translated and composed.
struct DamageColumnShown {
  struct Row {
    int number = 0;
    RowContent content;
    DamageRowTexts texts;  // for a three-value row
  };
  struct Group {
    int tile = 0;
    std::string id;  // the tile's key: "tile" and its number
    int titleRows = 1;
    bool startsOpen = false;
    float gapAfter = 10.0f;  // under a row that stands alone
    float gapBefore = 0.0f;
    std::vector<Row> rows;
  };
  struct Panel {
    int number = 0;  // its part of the rows' keys
    std::string title;
    std::vector<Group> groups;
  };
  struct Line {
    ReactionLine line;
    std::string copy;  // caption and value, for "Copy"
    mutable float captionW = 0, textW = 0;
  };
  struct Reaction {
    int number = 0;
    std::string label;
    std::vector<Line> lines;
    mutable KeptWidths kept;  // of the label and the lines' texts
    mutable float labelW = 0;
    std::optional<DamageRowValues> three;
    DamageRowTexts threeTexts;
    float gapAfter = 0.0f;
  };

  PanelCacheKey key;
  std::string character;
  std::vector<Panel> panels;
  std::string reactionsTitle;
  std::vector<Reaction> reactions;
};

namespace {

constexpr float kGap = 10.0f;
constexpr float kText = 15.0f;
constexpr float kBarHeight = 20.0f;

// Translated texts live as long as the active localization, so a view is safe for the frame.
std::string_view translate(std::string_view key) {
  return tr(std::string(key));
}

constexpr float kLineHeight = 1.1f;  // of a row's label or text line

// On a whole pixel, where ImGui would lay an item out.
float wholePixel(float y) {
  return ImFloor(y + 0.5f);
}

void drawTextBar(PageContext& ctx, const RowKey& key, const TextBarRow& row) {
  // The text on a line 1.1 times its size, the bar right under it; wider than the panel, it scrolls.
  const float barTop = wholePixel(lineBoxHeight(kText, kLineHeight));
  const float contentW =
      std::max(textWidth(row.text, kText), px(static_cast<float>(row.barWidth))) + px(4.0f);
  if (RowView view{key, contentW, barTop + px(kBarHeight)}) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    selectableText(row.text, kText, kBlack, kLineHeight);
    ImGui::SetCursorScreenPos({pos.x, pos.y + barTop});
    statBarSegment(ctx.ui, "bar", row.color, row.barWidth);
  }
}

using Shown = DamageColumnShown;

void drawRow(PageContext& ctx, const RowKey& key, const Shown::Row& row, Offscreen offscreen) {
  const RowKey own{key.character, key.panel, row.number};
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, DamageRowValues>) {
          drawDamageRow(ctx, own, c, row.texts, offscreen);
        } else if constexpr (std::is_same_v<T, StatValueBar>) {
          drawStatValueBar(ctx, own, c, offscreen);
        } else {
          drawTextBar(ctx, own, c);
        }
      },
      row.content);
}

// A tile's title rows, drawn by the tile inside its header.
struct TileTitle {
  PageContext& ctx;
  const RowKey& panel;
  const Shown::Group& group;
  std::size_t rows;
  Offscreen offscreen;
  void operator()() const {
    for (std::size_t i = 0; i < rows; ++i) {
      if (i > 0) itemGap(kGap);
      drawRow(ctx, panel, group.rows[i], offscreen);
    }
  }
};

void drawGroup(PageContext& ctx, const RowKey& panel, const Shown::Group& g, Offscreen offscreen) {
  if (g.gapBefore > 0) itemGap(g.gapBefore);
  if (g.tile == 0) {
    for (const Shown::Row& r : g.rows) drawRow(ctx, panel, r, offscreen);
    itemGap(g.gapAfter);
    return;
  }
  const TileTitle title{
      ctx, panel, g, std::min<std::size_t>(static_cast<std::size_t>(g.titleRows), g.rows.size()), offscreen};
  // A tile's open state is kept per character, panel and tile.
  RowScope scope(panel);
  // Handed over by reference: a std::function holding a single reference keeps it in place, where a
  // larger capture would be copied to the heap every frame.
  if (beginExpansionTile(g.id, g.startsOpen ? TileStart::Open : TileStart::Closed, [&title] { title(); })) {
    for (std::size_t i = title.rows; i < g.rows.size(); ++i) {
      drawRow(ctx, panel, g.rows[i], offscreen);
      itemGap(kGap);
    }
    endExpansionTile();
  }
  itemGap(kGap);
}

void drawReactionRow(PageContext& ctx, const Shown::Reaction& row, Offscreen offscreen) {
  const RowKey key{"reactions", 0, row.number};
  if (row.three) {
    drawDamageRow(ctx, key, *row.three, row.threeTexts, offscreen);
    itemGap(row.gapAfter);
    return;
  }
  // A plain row: the label, then each value line with its bar; it scrolls sideways when wider.
  if (row.kept.stale()) {
    row.labelW = textWidth(row.label, kText);
    for (const Shown::Line& l : row.lines) {
      l.captionW = textWidth(l.line.caption, kText);
      l.textW = textWidth(l.line.text, kText);
    }
  }
  // The label on a line 1.1 times its size; each value line (caption and value, no line height
  // of their own) on the face's line box with its bar right under it, 5 apart.
  const float labelH = lineBoxHeight(kText, kLineHeight);
  const float valueH = textLineHeight(kText);
  // Value line i's top and its bar's, on whole pixels, from the bottom of what stands above it.
  struct LineTops {
    float text, bar;
  };
  auto tops = [&](std::size_t i, float above) {
    const float text = wholePixel(above + (i > 0 ? px(5.0f) : 0.0f));
    return LineTops{text, wholePixel(text + valueH)};
  };
  float bottom = labelH;
  float contentW = row.labelW;
  for (std::size_t i = 0; i < row.lines.size(); ++i) {
    const Shown::Line& l = row.lines[i];
    bottom = tops(i, bottom).bar + px(kBarHeight);
    contentW = std::max({contentW, l.captionW + l.textW, px(static_cast<float>(l.line.barWidth))});
  }
  if (RowView view{key, contentW + px(4.0f), bottom, offscreen}) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    selectableText(row.label, kText, kBlack, kLineHeight);
    float above = labelH;
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
      const ReactionLine& l = row.lines[i].line;
      ImGui::PushID(static_cast<int>(i));
      const LineTops t = tops(i, above);
      above = t.bar + px(kBarHeight);
      const ImVec2 at(pos.x, pos.y + t.text);
      const float captionW = row.lines[i].captionW;
      const float w = captionW + row.lines[i].textW;
      drawText(at, l.caption, kText, kBlack);
      drawText({at.x + captionW, at.y}, l.text, kText, l.color);
      offerCopy(at, {at.x + w, at.y + valueH}, row.lines[i].copy);
      ImGui::SetCursorScreenPos({at.x, pos.y + t.bar});
      statBarSegment(ctx.ui, "bar", l.color, l.barWidth);
      ImGui::PopID();
    }
  }
  itemGap(row.gapAfter);
}

// Takes a new model, keeping the buffers of the last one's texts where it can.
void fill(Shown& out, const CalcState& state, int dmgScale) {
  DamageColumnModel model = buildDamageColumn(state, dmgScale, translate);
  out.character.assign(state.character);
  out.panels.resize(model.panels.size());
  for (std::size_t i = 0; i < model.panels.size(); ++i) {
    DamagePanelModel& p = model.panels[i];
    Shown::Panel& panel = out.panels[i];
    panel.number = static_cast<int>(p.panel) + 1;
    panel.title.assign(tr(std::string(p.titleKey)));
    panel.groups.resize(p.groups.size());
    for (std::size_t j = 0; j < p.groups.size(); ++j) {
      ColumnGroup& g = p.groups[j];
      Shown::Group& group = panel.groups[j];
      group.tile = g.tile;
      group.id.assign("tile").append(std::to_string(g.tile));
      group.titleRows = g.titleRows;
      group.startsOpen = g.startsOpen;
      group.gapAfter = g.gapAfter;
      group.gapBefore = g.gapBefore;
      group.rows.resize(g.rows.size());
      for (std::size_t k = 0; k < g.rows.size(); ++k) {
        Shown::Row& row = group.rows[k];
        row.number = g.rows[k].number;
        row.content = std::move(g.rows[k].content);
        if (const auto* values = std::get_if<DamageRowValues>(&row.content))
          setDamageRowTexts(row.texts, *values);
      }
    }
  }
  out.reactionsTitle.assign(tr("Elemental Reactions Panel"));
  out.reactions.resize(model.reactions.size());
  for (std::size_t i = 0; i < model.reactions.size(); ++i) {
    ReactionRow& r = model.reactions[i];
    Shown::Reaction& row = out.reactions[i];
    row.number = r.number;
    row.label = std::move(r.label);
    row.lines.resize(r.lines.size());
    for (std::size_t k = 0; k < r.lines.size(); ++k) {
      Shown::Line& line = row.lines[k];
      line.line = std::move(r.lines[k]);
      line.copy.assign(line.line.caption).append(line.line.text);
    }
    row.kept.forget();
    row.three = std::move(r.three);
    if (row.three) setDamageRowTexts(row.threeTexts, *row.three);
    row.gapAfter = r.gapAfter;
  }
}

void drawShown(PageContext& ctx, const Shown& shown, Offscreen offscreen) {
  // Tiles and bars keep their state per character, panel and row.
  for (const Shown::Panel& p : shown.panels) {
    const RowKey panel{shown.character, p.number, 0};
    PanelBox box;
    // With the 10-pixel gap under it; the normal-attack panel's title on a line 1.1 high.
    panelTitle(p.title, p.number == 1 ? 1.1f : 0.0f);
    for (const Shown::Group& g : p.groups) drawGroup(ctx, panel, g, offscreen);
  }
  PanelBox box;
  panelTitle(shown.reactionsTitle, 1.1f);
  for (const Shown::Reaction& r : shown.reactions) drawReactionRow(ctx, r, offscreen);
}

}  // namespace

void drawDamageColumn(PageContext& ctx, CalcState& state, PageState& page) {
  if (ctx.panelCaches == nullptr) {
    Shown fresh;
    fill(fresh, state, page.dmgScale);
    drawShown(ctx, fresh, Offscreen::Draw);
    return;
  }
  auto& shown = ctx.panelCaches->damageColumn;
  if (!shown) shown = std::make_shared<Shown>();
  // Rows out of view are left out only when the frame before drew the same rows.
  Offscreen offscreen = Offscreen::Skip;
  if (!shown->key.matches(ctx, page.dmgScale, state.character)) {
    shown->key.set(ctx, page.dmgScale, state.character);
    fill(*shown, state, page.dmgScale);
    offscreen = Offscreen::Draw;
  }
  drawShown(ctx, *shown, offscreen);
}

}  // namespace vc
