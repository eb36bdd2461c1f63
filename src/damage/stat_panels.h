#pragma once
// What the four stat panels of the page's third column show, as plain values: per panel its
// sections, each a header line and a block of legend items over a stacked bar. The main page only
// draws these (mainpage/stat_panels.cpp).
//
// Items and segments are two lists. Most items have one segment of the same value and colour, but
// not all: an item may have no segment (Kokomi's -100 CRIT Rate), a segment may be there without its
// item (a weapon ATK% of 0), three items may share one segment (Elegy / Freedom-Sworn), a segment
// may carry another value than its text (a reaction draws a fifth of its raise) and the bar may run
// in another order than the legend. Each item and segment carries the table row it comes from, so
// the drawing keys a segment's animation by its row.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "damage/rows.h"

namespace vc {

struct CalcState;

// A text as shown: tr(key) + tail + tr(key2) + tail2. Keys are translated, tails never are
// (":", " + ", "%(", ")" and the numbers). key2 is empty in all but a few texts.
struct PanelText {
  std::string_view key;
  std::string tail;
  std::string_view key2 = {};
  std::string tail2 = {};
  // The text with every key left in English.
  std::string english() const;
  bool operator==(const PanelText&) const = default;
};

struct LegendEntry {
  int row = 0;  // the row of the block's table
  std::uint32_t color = 0;
  PanelText label;
  std::string value;
  bool operator==(const LegendEntry&) const = default;
};

struct BarSegment {
  int row = 0;
  std::uint32_t color = 0;
  double value = 0.0;  // in the stat's own unit, before the bar's scale
  double width = 0.0;  // logical pixels: finite and never negative
  bool operator==(const BarSegment&) const = default;
};

struct StatBlock {
  std::string id;  // stable and unique in its panel: "atk", "cr", "dmg.pyro", "react.melt"
  StatBarKind kind = StatBarKind::Percent;
  std::vector<LegendEntry> items;
  std::vector<BarSegment> segments;
  // Kokomi's fixed -100 CRIT Rate, drawn as a third row under the bar.
  bool kokomiLine = false;
  double segmentSum() const;
};

struct PanelSection {
  std::optional<PanelText> header;  // size 15, centred
  std::optional<StatBlock> block;
  float gapAfter = 0.0f;  // logical pixels
};

struct StatPanel {
  std::string_view title;  // translation key
  std::vector<PanelSection> sections;
  // The block with this id, or null.
  const StatBlock* block(std::string_view id) const;
  const PanelSection* section(std::string_view blockId) const;
};

// Each reads what the last stat pass wrote and writes nothing. statScale (1..10) sets the widths of
// the ATK, DEF, elemental mastery and HP segments.
StatPanel basicPanel(const CalcState& s, int statScale);
StatPanel critPanel(const CalcState& s, int statScale);
StatPanel damageplusPanel(const CalcState& s, int statScale);
StatPanel reactionPanel(const CalcState& s, int statScale);

// The Kokomi line: a 200 x 20 bar, white up to the line through (155, 16.5) at right angles to
// (10, 3), blue 300 beyond it.
inline constexpr float kKokomiLineWidth = 200.0f;
inline constexpr float kKokomiLineHeight = 20.0f;
inline constexpr float kKokomiSplitX = 155.0f, kKokomiSplitY = 16.5f;
inline constexpr float kKokomiDirX = 10.0f, kKokomiDirY = 3.0f;

// Every translation key the four panels' tables can show, for the completeness check.
std::span<const std::string_view> statPanelKeys();

}  // namespace vc
