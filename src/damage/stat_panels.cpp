// The parts the four stat panels share: labels, number texts and the walk over a legend table.
#include "damage/stat_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"

namespace vc {

// Joins the four parts in the order they are shown, with every key left as written rather than
// translated. With key2 and tail2 empty the result is just key + tail. One reserve covers all four
// appends.
std::string PanelText::english() const {
  std::string out;
  out.reserve(key.size() + tail.size() + key2.size() + tail2.size());
  out.append(key).append(tail).append(key2).append(tail2);
  return out;
}

// Adds the raw segment values in the stat's own unit, not the drawn widths. An empty block sums to
// 0.
double StatBlock::segmentSum() const {
  double sum = 0.0;
  for (const BarSegment& b : segments) sum += b.value;
  return sum;
}

const StatBlock* StatPanel::block(std::string_view id) const {
  const PanelSection* s = section(id);
  // section returns only a section whose block is engaged, so the optional always holds a block at
  // this dereference.
  return s != nullptr ? &*s->block : nullptr;
}

const PanelSection* StatPanel::section(std::string_view blockId) const {
  // A linear scan in section order. Sections without a block are skipped, and the first block with
  // the id wins.
  for (const PanelSection& s : sections) {
    if (s.block && s.block->id == blockId) return &s;
  }
  return nullptr;
}

namespace statpanel {

std::string formatNumber(Num n, Form form) {
  // A non-finite value prints "-" whatever the form. In Text form I(20) prints "20" and D(14)
  // prints "14.0". Dp0 ignores the whole flag and rounds either kind.
  if (!std::isfinite(n.value)) return "-";
  switch (form) {
    case Form::Text:
      return n.whole ? formatWhole(n.value) : formatShortest(n.value);
    case Form::Dp0:
      return formatWhole(n.value);
    case Form::Dp1:
      return formatOneDecimal(n.value);
    case Form::Dp2:
      return formatFixed(n.value, 2);
  }
  return "-";
}

PanelText shownLabel(const Label& label, S s) {
  std::string figure;
  // open and close are kept even without a figure. L puts its suffix in mid instead, so L("2
  // Pyro", "%(25)") gives key "2 Pyro" and tail "%(25)".
  if (label.figure != nullptr) {
    figure.append(label.open).append(formatNumber(label.figure(s), label.figureForm)).append(label.close);
  } else {
    figure.append(label.open).append(label.close);
  }
  // Only a label with a second key needs the four-part text. {"Manual", ":", "ATK", "%(", figure,
  // ...} becomes key "Manual", tail ":", key2 "ATK" and tail2 "%(figure)".
  if (label.key2.empty()) return {label.key, std::string(label.mid) + figure};
  return {label.key, std::string(label.mid), label.key2, figure};
}

StatBlock makeBlock(std::string id, StatBarKind kind, S s, std::span<const Row> rows, int statScale) {
  StatBlock block;
  block.id = std::move(id);
  block.kind = kind;
  struct Placed {
    int order;
    BarSegment segment;
  };
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int row = static_cast<int>(i);
    const bool shown = r.shown(s);
    // value stays zero for a hidden row, so a Bar::Same row that is hidden builds no segment. The
    // row index stored on items and segments is the table position, not the place among shown
    // items.
    Num value{};
    if (shown) {
      value = r.value(s);
      block.items.push_back({row, r.color, shownLabel(r.label, s), formatNumber(value, r.form)});
    }
    bool barShown = false;
    double barValue = 0.0;
    switch (r.bar) {
      case Bar::Same:
        barShown = shown;
        barValue = value.value;
        break;
      case Bar::None:
        break;
      case Bar::Own:
        // An Own bar has its own guard, so a segment can appear without its item. barValue is read
        // only while that guard holds.
        barShown = r.barShown(s);
        if (barShown) barValue = r.barValue(s).value;
        break;
    }
    if (!barShown) continue;
    // A segment placed later goes after the segment of the row it is moved to.
    const int order = 2 * (static_cast<int>(i) + r.barLater) + (r.barLater > 0 ? 1 : 0);
    placed.push_back({order, {row, r.color, barValue, statBarSegmentWidth(block.kind, barValue, statScale)}});
  }
  // Stable, so segments moved onto the same row keep their table order. Example: row 3 with
  // barLater 2 gets order 2 × 5 + 1 = 11. That puts it after row 5's own segment at 10 and before
  // row 6's at 12.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.order < b.order; });
  for (Placed& p : placed) block.segments.push_back(p.segment);
  return block;
}

void addKeys(std::vector<std::string_view>& keys, std::span<const Row> rows) {
  for (const Row& r : rows) {
    keys.push_back(r.label.key);
    if (!r.label.key2.empty()) keys.push_back(r.label.key2);
  }
}

}  // namespace statpanel

std::span<const std::string_view> statPanelKeys() {
  // Built once on first call as a function-local static. Tables repeat keys such as "a1" and
  // "weapon", so the list is sorted and then deduplicated. The returned span points into that
  // static vector.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> k;
    statpanel::basicPanelKeys(k);
    statpanel::critPanelKeys(k);
    statpanel::damageplusPanelKeys(k);
    statpanel::reactionPanelKeys(k);
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    return k;
  }();
  return keys;
}

}  // namespace vc
