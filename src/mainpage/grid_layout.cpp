/*
 * Derives the page layout from a logical window width. A tier chooses each column's span, columns
 * pack into lines of 12 units, and the same width decides the column heights and which dial
 * entries show.
 */
#include "mainpage/grid_layout.h"

#include <algorithm>

namespace vc {

WidthTier widthTier(float width) {
  if (width < 576) return WidthTier::xs;
  if (width < 768) return WidthTier::sm;
  if (width < 992) return WidthTier::md;
  if (width < 1200) return WidthTier::lg;
  return WidthTier::xl;
}

std::vector<GridCell> layoutGrid(float width, std::span<const GridColumn> columns) {
  std::vector<GridCell> cells;
  layoutGrid(width, columns, cells);
  return cells;
}

void layoutGrid(float width, std::span<const GridColumn> columns, std::vector<GridCell>& cells) {
  const WidthTier tier = widthTier(width);
  const bool wide = tier == WidthTier::lg || tier == WidthTier::xl;
  cells.clear();
  cells.reserve(columns.size());
  int line = 0, used = 0;
  for (const GridColumn& c : columns) {
    const int span = wide ? c.spanWide : c.spanNarrow;
    if (used > 0 && used + span > 12) {
      ++line;
      used = 0;
    }
    cells.push_back(
        {line, width * static_cast<float>(used) / 12.0f, width * static_cast<float>(span) / 12.0f});
    used += span;
  }
}

float columnHeight(float windowHeight) {
  return std::max(windowHeight - 200.0f, 800.0f);
}

// The test is strict: at exactly 1200 the tier is already xl, yet the heights still follow
// content.
bool fixedColumnHeights(float width) {
  return width > 1200;
}

std::vector<DialEntry> dialEntries(float width) {
  std::vector<DialEntry> out;
  dialEntries(width, out);
  return out;
}

void dialEntries(float width, std::vector<DialEntry>& entries) {
  entries.clear();
  for (const DialEntry& e : kDialEntries) {
    if (!e.narrowOnly || width < 1200) entries.push_back(e);
  }
}

}  // namespace vc
