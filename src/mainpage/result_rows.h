#pragma once
// Drawing of the result rows whose values the damage subsystem computes (damage/rows.h): a damage
// row (label, "Non-Crit", "Expectation" and "Crit" with their values, three overlaid bars), a heal
// or shield row with one bar, and the stacked stat bars with their legends. Bar lengths follow the
// page's scales; the numbers never do.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "damage/rows.h"
#include "ui/widgets.h"

namespace vc {

struct CalcState;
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

// Draws a computed row; it scrolls sideways when it is wider than its space. Its texts are
// selectable.
void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row);
void drawStatValueBar(PageContext& ctx, const RowKey& key, const StatValueBar& bar);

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

enum class StatBarKind {
  Flat,     // ATK, DEF, elemental mastery (`buildstatbar`)
  Hp,       // HP (`buildstatbarhp`)
  Percent,  // percentages, not scaled (`buildstatbarpercent`)
};

double statBarSegmentWidth(StatBarKind kind, double value, int statScale);

// One source of a stat: its legend entry (`buildStatRow`) and its segment.
struct StatSource {
  std::uint32_t color;
  std::string label;
  std::string valueText;
  double value;
};

// A row of legend entries above a row of segments, in the same order and colours, in a sideways
// scroll view that fills the panel's width. The caller passes only the sources that contribute.
void drawStatBar(PageContext& ctx, const PageState& page, WidgetId id, StatBarKind kind,
                 std::span<const StatSource> sources);

}  // namespace vc
