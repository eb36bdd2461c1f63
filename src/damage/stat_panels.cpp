// The parts the four stat panels share: labels, number texts and the walk over a legend table.
#include "damage/stat_panels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "damage/format.h"
#include "damage/stat_panel_rows.h"

namespace vc {

std::string PanelText::english() const {
  std::string out;
  out.reserve(key.size() + tail.size() + key2.size() + tail2.size());
  out.append(key).append(tail).append(key2).append(tail2);
  return out;
}

double StatBlock::segmentSum() const {
  double sum = 0.0;
  for (const BarSegment& b : segments) sum += b.value;
  return sum;
}

const StatBlock* StatPanel::block(std::string_view id) const {
  const PanelSection* s = section(id);
  return s != nullptr ? &*s->block : nullptr;
}

const PanelSection* StatPanel::section(std::string_view blockId) const {
  for (const PanelSection& s : sections) {
    if (s.block && s.block->id == blockId) return &s;
  }
  return nullptr;
}

namespace {

// TODO(infra): the number-text functions of damage/format.h replace these three once they land.
std::string withoutNegativeZero(std::string t) {
  if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("0.", 1) == std::string::npos) t.erase(0, 1);
  return t;
}
// Rounded to `decimals` (0 to 2) places; a value halfway on its exact binary value rounds away from
// zero.
std::string fixedText(double value, int decimals) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  const double scale = decimals == 0 ? 1.0 : decimals == 1 ? 10.0 : 100.0;
  const double scaled = magnitude * scale;
  std::string digits;
  if (scaled < 9e15 && scaled - std::floor(scaled) == 0.5) {
    const auto n = static_cast<long long>(std::floor(scaled)) + 1;
    const auto unit = static_cast<long long>(scale);
    digits = std::to_string(n / unit);
    if (decimals > 0) {
      std::string frac = std::to_string(n % unit);
      digits += "." + std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
    }
  } else {
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    digits.assign(buf, res.ptr);
  }
  return withoutNegativeZero(negative ? "-" + digits : digits);
}
// The shortest text that reads back to the same value, with at least one decimal.
std::string shortestText(double value) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string t(buf, res.ptr);
  if (t.find('.') == std::string::npos) t += ".0";
  return withoutNegativeZero(t);
}

}  // namespace

namespace statpanel {

std::string formatNumber(Num n, Form form) {
  if (!std::isfinite(n.value)) return "-";
  switch (form) {
    case Form::Text:
      return n.whole ? fixedText(n.value, 0) : shortestText(n.value);
    case Form::Dp0:
      return fixedText(n.value, 0);
    case Form::Dp1:
      return formatOneDecimal(n.value);
    case Form::Dp2:
      return fixedText(n.value, 2);
  }
  return "-";
}

PanelText shownLabel(const Label& label, S s) {
  std::string figure;
  if (label.figure != nullptr) {
    figure.append(label.open).append(formatNumber(label.figure(s), label.figureForm)).append(label.close);
  } else {
    figure.append(label.open).append(label.close);
  }
  if (label.key2.empty()) return {label.key, std::string(label.mid) + figure};
  return {label.key, std::string(label.mid), label.key2, figure};
}

void appendRows(StatBlock& block, S s, std::span<const Row> rows, int statScale, int rowBase) {
  struct Placed {
    int order;
    BarSegment segment;
  };
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int row = rowBase + static_cast<int>(i);
    const bool shown = r.shown(s);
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
        barShown = r.barShown(s);
        if (barShown) barValue = r.barValue(s).value;
        break;
    }
    if (!barShown) continue;
    // A segment placed later goes after the segment of the row it is moved to.
    const int order = 2 * (static_cast<int>(i) + r.barLater) + (r.barLater > 0 ? 1 : 0);
    placed.push_back({order, {row, r.color, barValue, statBarSegmentWidth(block.kind, barValue, statScale)}});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.order < b.order; });
  for (Placed& p : placed) block.segments.push_back(p.segment);
}

void addKeys(std::vector<std::string_view>& keys, std::span<const Row> rows) {
  for (const Row& r : rows) {
    keys.push_back(r.label.key);
    if (!r.label.key2.empty()) keys.push_back(r.label.key2);
  }
}

}  // namespace statpanel

std::span<const std::string_view> statPanelKeys() {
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
