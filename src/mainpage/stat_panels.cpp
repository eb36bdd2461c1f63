// The four stat panels of the third column: Basic (with the anchor the speed dial scrolls to),
// Crit, Damageplus and Reaction. What they show comes from damage/stat_panels.h; this file lays
// it out: a centred title, then per section a centred header and a block of legend and bar rows.
// Titles, headers and legend texts offer "Copy" on a right-click.
//
// The panels' models and their shown texts are built after a stat pass and kept in the page's
// cache (mainpage/panel_cache.h) for the frames that follow; only the bars' easing runs anew.
#include "damage/stat_panels.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calcstate.h"
#include "engine/tables_colors.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/panels.h"
#include "mainpage/result_rows.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kTitleSize = 20.0f;
constexpr float kHeaderSize = 15.0f;
constexpr float kInset = 10.0f;

// Writes a text as shown into `out`, whose buffer a rebuild reuses.
void setShownText(std::string& out, const PanelText& t) {
  out.assign(tr(std::string(t.key)));
  out += t.tail;
  if (!t.key2.empty()) {
    out += tr(std::string(t.key2));
    out += t.tail2;
  }
}

// A title or header as shown: its width at its size, measured once in a font and scale.
struct ShownLine {
  float width = 0.0f;
  void measure(std::string_view text, float size) { width = textWidth(text, size); }
};

// A title or header centred in the panel; one wider than the panel wraps at its edge, keeping its
// size, its lines starting at the left as a wrapped text's do.
void centredText(const std::string& text, float size, ShownLine& shown) {
  const float avail = ImGui::GetContentRegionAvail().x;
  if (shown.width <= avail) {
    centreNext(shown.width);
    selectableText(text, size);
    return;
  }
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  drawWrappedText(pos, text, size, avail);
  ImGui::Dummy({avail, wrappedTextSize(text, size, avail).y});
  offerCopy(text);
}

// Kokomi's fixed -100 CRIT Rate: white up to the line through the split point at right angles to
// the direction, blue 300 beyond it.
void drawKokomiLine(Ui& ui, ImVec2 pos) {
  const float w = animatedWidth(ui, ImGui::GetID("kokomi"), px(kKokomiLineWidth));
  const float sx = w / kKokomiLineWidth, sy = px(kKokomiLineHeight) / kKokomiLineHeight;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 box[4] = {
      {0, 0}, {kKokomiLineWidth, 0}, {kKokomiLineWidth, kKokomiLineHeight}, {0, kKokomiLineHeight}};
  auto side = [](ImVec2 p) {
    return (p.x - kKokomiSplitX) * kKokomiDirX + (p.y - kKokomiSplitY) * kKokomiDirY;
  };
  // The box cut to the blue side of the line (one pass of polygon clipping against a half-plane).
  std::array<ImVec2, 8> blue{};
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const ImVec2 a = box[i], b = box[(i + 1) % 4];
    const float fa = side(a), fb = side(b);
    if (fa >= 0) blue[n++] = a;
    if ((fa >= 0) != (fb >= 0)) {
      const float t = fa / (fa - fb);
      blue[n++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
  }
  for (int i = 0; i < n; ++i) blue[i] = {pos.x + blue[i].x * sx, pos.y + blue[i].y * sy};
  dl->AddRectFilled(pos, {pos.x + w, pos.y + px(kKokomiLineHeight)}, toImColor(0xFFFFFFFF));
  if (n >= 3) dl->AddConvexPolyFilled(blue.data(), n, toImColor(kBlue.shade(300)));
}

}  // namespace

// The four panels as drawn: their models with every text translated and composed.
struct StatPanelsShown {
  struct Section {
    std::optional<std::string> header;
    std::optional<StatBlock> block;     // its segments; its legend is in `items`
    std::vector<StatLegendItem> items;  // the block's legend, as shown
    float gapAfter = 0.0f;
    // Measured when first drawn in a font and scale, then kept with the texts.
    ShownLine headerShown;
    StatBarMeasures bar;
  };
  struct Panel {
    PanelCacheKey key;
    std::string_view titleKey;
    std::string title;
    std::vector<Section> sections;
    ShownLine titleShown;
    MeasuredIn measuredIn;  // of the title and headers; none after a fill
  };
  std::array<Panel, 4> panels;  // basic, crit, damageplus, reaction
};

namespace {

using ShownSection = StatPanelsShown::Section;
using ShownStatPanel = StatPanelsShown::Panel;

// Takes a new model, keeping the buffers of the last one's texts where it can.
void fill(ShownStatPanel& out, StatPanel model) {
  out.titleKey = model.title;
  out.title.assign(tr(std::string(model.title)));
  out.sections.resize(model.sections.size());
  for (std::size_t i = 0; i < model.sections.size(); ++i) {
    PanelSection& section = model.sections[i];
    ShownSection& shown = out.sections[i];
    if (section.header) {
      if (!shown.header) shown.header.emplace();
      setShownText(*shown.header, *section.header);
    } else {
      shown.header.reset();
    }
    shown.items.resize(section.block ? section.block->items.size() : 0);
    if (section.block) {
      for (std::size_t k = 0; k < shown.items.size(); ++k) {
        LegendEntry& e = section.block->items[k];
        shown.items[k].color = e.color;
        setShownText(shown.items[k].label, e.label);
        shown.items[k].value = std::move(e.value);
      }
      section.block->items.clear();
    }
    shown.block = std::move(section.block);
    shown.gapAfter = section.gapAfter;
    shown.bar.clear();
  }
  out.measuredIn = {};
}

// The title's and headers' widths at their own sizes, taken again only in another font or scale.
void measure(ShownStatPanel& panel) {
  const MeasuredIn now = MeasuredIn::now();
  if (panel.measuredIn == now) return;
  panel.titleShown.measure(panel.title, kTitleSize);
  for (ShownSection& section : panel.sections) {
    if (section.header) section.headerShown.measure(*section.header, kHeaderSize);
  }
  panel.measuredIn = now;
}

void drawBlock(PageContext& ctx, ShownSection& section, Offscreen offscreen) {
  const StatBlock& block = *section.block;
  static const StatBarUnderRow kokomi{kKokomiLineWidth, kKokomiLineHeight, drawKokomiLine};
  drawStatBar(ctx, block.id, section.items, block.segments, block.kokomiLine ? &kokomi : nullptr, offscreen,
              &section.bar);
}

// A block inset by 10 on every side, spanning the rest of the panel's width.
void drawInsetBlock(PageContext& ctx, ShownSection& section, Offscreen offscreen) {
  itemGap(kInset);
  ImGui::Indent(px(kInset));
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const float oldWorkMax = w->WorkRect.Max.x, oldContentMax = w->ContentRegionRect.Max.x;
  w->WorkRect.Max.x -= px(kInset);
  w->ContentRegionRect.Max.x -= px(kInset);
  drawBlock(ctx, section, offscreen);
  w->WorkRect.Max.x = oldWorkMax;
  w->ContentRegionRect.Max.x = oldContentMax;
  ImGui::Unindent(px(kInset));
  itemGap(kInset);
}

enum class Layout {
  InsetBlocks,     // Basic, Crit: every block in its own inset
  OneInsetColumn,  // Damageplus, Reaction: one inset around all sections
};

void drawPanel(PageContext& ctx, ShownStatPanel& panel, Layout layout, Offscreen offscreen) {
  measure(panel);
  PanelBox box;
  ImGui::PushID(panel.titleKey.data());
  centredText(panel.title, kTitleSize, panel.titleShown);
  itemGap(kInset);
  if (layout == Layout::OneInsetColumn) ImGui::Indent(px(kInset));
  // A block's items are keyed by its id, unique in its panel: no scope per section is needed.
  for (ShownSection& section : panel.sections) {
    if (section.header) centredText(*section.header, kHeaderSize, section.headerShown);
    if (section.block) {
      if (layout == Layout::InsetBlocks) {
        drawInsetBlock(ctx, section, offscreen);
      } else {
        drawBlock(ctx, section, offscreen);
      }
    }
    if (section.gapAfter > 0) itemGap(section.gapAfter);
  }
  if (layout == Layout::OneInsetColumn) {
    itemGap(kInset);
    ImGui::Unindent(px(kInset));
  }
  ImGui::PopID();
}

enum Slot { kBasic, kCrit, kDamageplus, kReaction };
using ModelFn = StatPanel (*)(const CalcState&, int);

// Draws a panel from the page's cache, building it first when a pass, the language or the stat
// scale changed since; without a cache, from a model built for this frame.
void drawCachedPanel(PageContext& ctx, const CalcState& state, const PageState& page, Slot slot,
                     ModelFn model, Layout layout) {
  if (ctx.panelCaches == nullptr) {
    ShownStatPanel fresh;
    fill(fresh, model(state, page.statScale));
    drawPanel(ctx, fresh, layout, Offscreen::Draw);
    return;
  }
  auto& shown = ctx.panelCaches->statPanels;
  if (!shown) shown = std::make_shared<StatPanelsShown>();
  ShownStatPanel& panel = shown->panels[slot];
  // Blocks out of view are left out only when the frame before drew the same blocks.
  Offscreen offscreen = Offscreen::Skip;
  if (!panel.key.matches(ctx, page.statScale, state.character)) {
    panel.key.set(ctx, page.statScale, state.character);
    fill(panel, model(state, page.statScale));
    offscreen = Offscreen::Draw;
  }
  drawPanel(ctx, panel, layout, offscreen);
}

}  // namespace

void drawBasicPanel(PageContext& ctx, CalcState& state, PageState& page) {
  drawCachedPanel(ctx, state, page, kBasic, basicPanel, Layout::InsetBlocks);
}
void drawCritPanel(PageContext& ctx, CalcState& state, PageState& page) {
  drawCachedPanel(ctx, state, page, kCrit, critPanel, Layout::InsetBlocks);
}
void drawDamageplusPanel(PageContext& ctx, CalcState& state, PageState& page) {
  drawCachedPanel(ctx, state, page, kDamageplus, damageplusPanel, Layout::OneInsetColumn);
}
void drawReactionPanel(PageContext& ctx, CalcState& state, PageState& page) {
  drawCachedPanel(ctx, state, page, kReaction, reactionPanel, Layout::OneInsetColumn);
}

}  // namespace vc
