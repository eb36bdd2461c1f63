#pragma once
// Drawing of the result rows whose values the damage subsystem computes (damage/rows.h): a damage
// row (label, "Non-Crit", "Expectation" and "Crit" with their values, three overlaid bars), a heal
// or shield row with one bar, and the stacked stat bars with their legends. Bar lengths follow the
// page's scales; the numbers never do.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "damage/rows.h"
#include "damage/stat_panels.h"
#include "mainpage/panel_cache.h"
#include "ui/widgets.h"

namespace vc {

struct CalcState;
class Ui;
struct PageState;
class PageContext;

// What keys a result row: the character whose block holds it, its panel of the damage column and
// its number there. Labels repeat and change (stack counts); the key does not, so a row keeps its
// own scroll view and its bars ease from their old widths when the label changes.
struct RowKey {
  std::string_view character;
  int panel = 0;
  int row = 0;
};

// The ID scope of a row while it lives.
class RowScope {
 public:
  explicit RowScope(const RowKey& key);
  ~RowScope();
  RowScope(const RowScope&) = delete;
  RowScope& operator=(const RowScope&) = delete;
};

// Whether a row wholly outside the view may be left out of a frame, laid out as empty space of
// its size. Only on a frame that draws again what the frame before drew: its bars are already
// easing towards what it shows, and their easing follows the clock, so a row scrolled back into
// view shows what it would have shown had it been drawn all along.
enum class Offscreen { Draw, Skip };

// A result row's place: as wide as the space left and as tall as its content. A row wider than the
// space scrolls sideways (a scroll bar under it, Shift + wheel or a sideways wheel) and is clipped
// to it; it is drawn into the window itself, as a child window without padding would show it, so a
// column of rows costs no window per row. The row is an item "##row" of its ID scope (not
// navigable), which the harness finds it by; given a row key, it pushes that row's scope
// (RowScope) while it is drawn. Draw the content while it is true; it ends the row when it goes.
class RowView {
 public:
  RowView(const RowKey& key, float contentWidth, float contentHeight, Offscreen offscreen = Offscreen::Draw);
  // In the ID scope that stands.
  RowView(float contentWidth, float contentHeight, Offscreen offscreen = Offscreen::Draw);
  ~RowView();
  RowView(const RowView&) = delete;
  RowView& operator=(const RowView&) = delete;
  explicit operator bool() const { return open_; }

 private:
  // Lays out the row's room; false (and empty space in its place) for a row left out of view.
  bool placed(float contentWidth, float contentHeight, Offscreen offscreen);
  void begin();

  std::optional<RowScope> scope_;
  ImVec2 size_;
  bool wide_ = false;  // wider than its room
  ImGuiID id_ = 0;
  ImGuiID extentKey_ = 0;
  ImVec2 pos_, end_;       // the row's corners
  float contentLeft_ = 0;  // where its content starts, scrolled
  bool open_ = false;
};

// Widths of texts kept with the texts between frames: they hold while the texts are drawn in the
// font and display scale they were measured in (MeasuredIn).
class KeptWidths {
 public:
  // True when the widths must be measured now (the first time, or in another font or scale); the
  // caller measures them, and they are taken as measured now.
  bool stale();
  // The texts changed: measure them again when next drawn.
  void forget() { in_ = {}; }

 private:
  MeasuredIn in_;
};

// The texts a damage row shows besides its values: each caption translated and followed by ":", and
// the values line as one text for "Copy". A panel that keeps its rows between frames keeps these too,
// and with them the widths of the row's texts (its label, captions and values) once measured.
struct DamageRowTexts {
  std::array<std::string, 3> captions;
  std::string line;
  struct Widths {
    KeptWidths kept;
    float label = 0;
    std::array<float, 3> captions{};
    std::array<float, 3> values{};
  };
  mutable Widths widths;
};
DamageRowTexts damageRowTexts(const DamageRowValues& row);
// The same into `texts`, whose buffers a rebuild reuses.
void setDamageRowTexts(DamageRowTexts& texts, const DamageRowValues& row);

// Draws a computed row; it scrolls sideways when it is wider than its space. Its texts are
// selectable. `texts` are those of `row` (setDamageRowTexts).
void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row);
void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row,
                   const DamageRowTexts& texts, Offscreen offscreen = Offscreen::Draw);
void drawStatValueBar(PageContext& ctx, const RowKey& key, const StatValueBar& bar,
                      Offscreen offscreen = Offscreen::Draw);

// The page's row builders: compute with the damage subsystem, then draw.
void builddamagebarwithcritB(PageContext& ctx, const RowKey& key, const CalcState& s, const PageState& page,
                             std::uint32_t labelColor, std::string label, const HitList& hits,
                             const BonusList& bonuses, Element element, AttackType attackType,
                             double multiplier, const DamageOptions& options = {});
void buildloopdamagebarwithcritB(PageContext& ctx, const RowKey& key, const CalcState& s,
                                 const PageState& page, std::uint32_t labelColor, std::string label,
                                 const LoopList& entries, Element element, AttackType attackType);
void builddamagebarwithcrit(PageContext& ctx, const RowKey& key, const PageState& page, std::string label,
                            const std::array<std::uint32_t, 3>& colors, const ThreeValues& values);
void buildstatbarwithstat(PageContext& ctx, const RowKey& key, const PageState& page, std::string label,
                          std::uint32_t color, double value);

// ---- Stat bars ----------------------------------------------------------------------------------

// One legend entry as shown (`buildStatRow`): colour square, label above value.
struct StatLegendItem {
  std::uint32_t color;
  std::string label;
  std::string value;
};

// A row under the bar row, drawn by the caller at `pos` (window pixels).
struct StatBarUnderRow {
  float width = 0.0f;  // logical pixels
  float height = 0.0f;
  std::function<void(Ui& ui, ImVec2 pos)> draw;
};

// What a stat bar's layout takes from its legend texts and segments, measured once and kept beside
// them: whoever keeps a bar's items clears these when it takes new ones; the font and the scale are
// checked here.
struct StatBarMeasures {
  std::vector<LegendWidths> legend;  // one per legend item
  float contentWidth = 0.0f;         // window pixels: the wider row, and a little room
  MeasuredIn in;
  void clear() { in = {}; }
};

// A row of legend entries above a row of segments, both from the left, in a sideways scroll view
// that fills the panel's width (Shift + wheel or the scroll bar moves it). Items and segments are
// separate lists; each segment eases to its new width under the ID of its table row, so an item
// appearing before it does not make it start from its neighbour's width. Right-clicking a legend
// text offers "Copy".
// With `kept`, the measures are taken only when they are stale; without, every call.
void drawStatBar(PageContext& ctx, const std::string& id, std::span<const StatLegendItem> items,
                 std::span<const BarSegment> segments, const StatBarUnderRow* under = nullptr,
                 Offscreen offscreen = Offscreen::Draw, StatBarMeasures* kept = nullptr);

}  // namespace vc
