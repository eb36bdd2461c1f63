/*
 * Builds the display rows for damage panels and cards. hitValues and loopValues call calcDMG once
 * for each crit mode (non-crit, expectation, crit), scaling by a multiplier or summing loop
 * entries. makeRow pairs the three values with colours and bar widths. The B builders size bars
 * against the page damage scale, while the C builders size them relative to the non-crit value.
 * The stat bars use their own divisors. Analysis rows compare expected damage with a stat raised
 * by a fixed increment against the base, giving a percentage gain or " n/a".
 */
#include "damage/rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "damage/format.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"

namespace vc {

namespace {

// A bar cannot be longer than a negative amount or an undefined one.
double nonNegativeWidth(double width) {
  // NaN and infinities fail isfinite and become 0, as does any negative or zero width.
  return std::isfinite(width) && width > 0.0 ? width : 0.0;
}

DamageRowValues makeRow(std::string label, std::uint32_t labelColor, const ThreeValues& values,
                        const std::array<std::uint32_t, 3>& colors, const std::array<double, 3>& widths) {
  DamageRowValues row;
  row.label = std::move(label);
  row.labelColor = labelColor;
  // Values are read by crit mode, while colours and widths are read by position. Callers must
  // therefore build those arrays in kCritModes order, as mainBarWidths and elementShades do.
  for (std::size_t i = 0; i < kCritModes.size(); ++i) {
    const CritMode m = kCritModes[i];
    row.columns[i] = {critModeLabel(m), values[m], formatOneDecimal(values[m]), colors[i], widths[i]};
  }
  return row;
}

// In non-crit, expectation, crit order, each scaled by the page damage scale.
std::array<double, 3> mainBarWidths(const ThreeValues& v, int dmgScale) {
  return {damageBarWidth(v.noncrit, dmgScale), damageBarWidth(v.expectation, dmgScale),
          damageBarWidth(v.crit, dmgScale)};
}

struct IncrementDef {
  std::string_view increment;
  BonusString bonusstring;
};
struct AnalysisDef {
  AnalysisStat stat;
  std::string_view caption;
  IncrementDef first;
  // Left empty when the stat has no second step; the Damage Bonus row has none, so its analysis
  // row shows a single increment.
  std::optional<IncrementDef> second;
};
// clang-format off
constexpr AnalysisDef kAnalysisRows[] = {
  {AnalysisStat::atk,         "ATK",          {"+10%", BonusString::atk10}, IncrementDef{"+5.8%", BonusString::atk58}},
  {AnalysisStat::critRate,    "Crit Rate",    {"+10%", BonusString::cr10},  IncrementDef{"+3.9%", BonusString::cr39}},
  {AnalysisStat::critDamage,  "Crit Damage",  {"+10%", BonusString::cd10},  IncrementDef{"+7.8%", BonusString::cd78}},
  {AnalysisStat::damageBonus, "Damage Bonus", {"+10%", BonusString::dmg10}, std::nullopt},
  {AnalysisStat::em,          "EM",           {"+100", BonusString::em100}, IncrementDef{"+23", BonusString::em23}},
};
// clang-format on

const AnalysisDef& analysisDef(AnalysisStat stat) {
  // Linear search. A stat missing from the table falls back to the ATK row.
  for (const auto& d : kAnalysisRows) {
    if (d.stat == stat) return d;
  }
  return kAnalysisRows[0];
}

}  // namespace

ThreeValues hitValues(const CalcState& s, const HitList& hits, const BonusList& bonuses, Element element,
                      AttackType attackType, double multiplier, const DamageOptions& options) {
  // Three separate calcDMG calls, one per crit mode, each multiplied afterwards by the same
  // multiplier.
  return {calcDMG(s, hits, bonuses, element, attackType, CritMode::nc, options) * multiplier,
          calcDMG(s, hits, bonuses, element, attackType, CritMode::exp, options) * multiplier,
          calcDMG(s, hits, bonuses, element, attackType, CritMode::c, options) * multiplier};
}

ThreeValues loopValues(const CalcState& s, const LoopList& entries, Element element, AttackType attackType) {
  ThreeValues sum;
  for (const LoopEntry& e : entries) {
    // Only the entry's ignorereaction flag is passed; every other option is left at its default.
    const DamageOptions options{.ignorereaction = e.ignorereaction};
    sum.noncrit += calcDMG(s, e.hits, e.bonuses, element, attackType, CritMode::nc, options) * e.multiplier;
    sum.expectation +=
        calcDMG(s, e.hits, e.bonuses, element, attackType, CritMode::exp, options) * e.multiplier;
    sum.crit += calcDMG(s, e.hits, e.bonuses, element, attackType, CritMode::c, options) * e.multiplier;
  }
  return sum;
}

std::array<std::uint32_t, 3> elementShades(Element element) {
  // Three shades of the element's swatch, ordered to match the three columns.
  const MaterialSwatch& swatch = elementtocolor(elementWord(element));
  return {swatch.shade(500), swatch.shade(700), swatch.shade(900)};
}

double damageBarWidth(double value, int dmgScale) {
  // damage / 50 × scale / 10. At 5000 damage and scale 10, the bar width is 100.
  return nonNegativeWidth(value / 50 * dmgScale / 10);
}

DamageRowValues damageRowB(const CalcState& s, std::uint32_t labelColor, std::string label,
                           const HitList& hits, const BonusList& bonuses, Element element,
                           AttackType attackType, double multiplier, int dmgScale,
                           const DamageOptions& options) {
  const ThreeValues v = hitValues(s, hits, bonuses, element, attackType, multiplier, options);
  return makeRow(std::move(label), labelColor, v, elementShades(element), mainBarWidths(v, dmgScale));
}

DamageRowValues loopDamageRowB(const CalcState& s, std::uint32_t labelColor, std::string label,
                               const LoopList& entries, Element element, AttackType attackType,
                               int dmgScale) {
  const ThreeValues v = loopValues(s, entries, element, attackType);
  return makeRow(std::move(label), labelColor, v, elementShades(element), mainBarWidths(v, dmgScale));
}

DamageRowValues damageRowFromValues(std::string label, const std::array<std::uint32_t, 3>& colors,
                                    const ThreeValues& values, int dmgScale) {
  return makeRow(std::move(label), kLabelBlack, values, colors, mainBarWidths(values, dmgScale));
}

StatValueBar statValueBar(std::string label, std::uint32_t color, double value, int dmgScale) {
  return {std::move(label), color, damageBarWidth(value, dmgScale)};
}

double statSegmentWidth(double value, int statScale) {
  // value / 7 × scale / 10, so 1400 at scale 10 gives 200.
  return nonNegativeWidth(value / 7 * statScale / 10);
}
double statSegmentWidthHP(double value, int statScale) {
  // HP uses a divisor of 75, so 15000 at scale 10 gives 200.
  return nonNegativeWidth(value / 75 * statScale / 10);
}
double statSegmentWidthPercent(double value) {
  // Percent bars ignore the scale: 50 gives 100.
  return nonNegativeWidth(value * 2);
}

double statBarSegmentWidth(StatBarKind kind, double value, int statScale) {
  switch (kind) {
    case StatBarKind::Flat:
      return statSegmentWidth(value, statScale);
    case StatBarKind::Hp:
      return statSegmentWidthHP(value, statScale);
    case StatBarKind::Percent:
      return statSegmentWidthPercent(value);
  }
  // Reached only for a value outside the three enumerators.
  return 0;
}

std::array<double, 3> cardBarWidths(const ThreeValues& v) {
  // A non-crit value that is not finite and positive gives three zero widths, avoiding a division
  // by zero. With non-crit 1000, expectation 1500 and crit 2000, the widths are 1×, 1.5× and 2×
  // kCardBarWidth.
  if (!(std::isfinite(v.noncrit) && v.noncrit > 0.0)) return {0.0, 0.0, 0.0};
  return {kCardBarWidth, nonNegativeWidth(v.expectation / v.noncrit * kCardBarWidth),
          nonNegativeWidth(v.crit / v.noncrit * kCardBarWidth)};
}

DamageRowValues damageRowC(const CalcState& s, std::string label, const HitList& hits,
                           const BonusList& bonuses, Element element, AttackType attackType,
                           double multiplier, const DamageOptions& options) {
  const ThreeValues v = hitValues(s, hits, bonuses, element, attackType, multiplier, options);
  return makeRow(std::move(label), 0xFFFFFFFF, v, elementShades(element), cardBarWidths(v));
}

DamageRowValues loopDamageRowC(const CalcState& s, std::string label, const LoopList& entries,
                               Element element, AttackType attackType) {
  const ThreeValues v = loopValues(s, entries, element, attackType);
  return makeRow(std::move(label), 0xFFFFFFFF, v, elementShades(element), cardBarWidths(v));
}

std::optional<double> analysisGain(double raised, double base) {
  // A zero or non-finite base, or a non-finite raised value, gives nullopt. A raised value of 1100
  // on a base of 1000 gives 10.
  if (base == 0.0 || !std::isfinite(raised) || !std::isfinite(base)) return std::nullopt;
  const double gain = raised / base * 100 - 100;
  if (!std::isfinite(gain)) return std::nullopt;
  return gain;
}

std::string analysisGainText(std::optional<double> gain) {
  if (!gain) return " n/a";
  const std::string number = formatOneDecimal(*gain);
  // Negative numbers already carry their minus sign, so only non-negative ones get a leading "+".
  return (number.starts_with('-') ? "" : "+") + number + "%";
}

AnalysisRowValues analysisRow(const CalcState& s, AnalysisStat stat, const HitList& hits,
                              const BonusList& bonuses, Element element, AttackType attackType,
                              double bonusCR) {
  const AnalysisDef& def = analysisDef(stat);
  // The EM row drops bonusCR from both the base call and the raised call, so the two are compared
  // on equal terms.
  const double cr = stat == AnalysisStat::em ? 0.0 : bonusCR;
  // The base is the expected value with alonebonusCD fixed at 0, the same as in every raised call.
  const double base = calcDMG(s, hits, bonuses, element, attackType, CritMode::exp,
                              {.alonebonusCD = 0.0, .alonebonusCR = cr});

  auto increment = [&](const IncrementDef& inc) {
    // Alhaitham's EM-scaled bonus follows the raised EM in the raised call only.
    BonusList raisedBonuses = bonuses;
    // For Alhaitham the bonus list is replaced by a single entry: min((allEM + add) × 0.1, 100).
    // At 300 EM with +100, that is 40.
    if (stat == AnalysisStat::em && s.character == "alhaitham") {
      const double add =
          inc.bonusstring == BonusString::em100 ? 100 : 23;  // real: EM may sit at the int limit
      raisedBonuses = {std::min((s.allEM + add) * 0.1, 100.0)};
    }
    const double raised = calcDMG(s, hits, raisedBonuses, element, attackType, CritMode::exp,
                                  {.alonebonusCD = 0.0, .alonebonusCR = cr, .bonusstring = inc.bonusstring});
    AnalysisIncrement out{inc.increment, inc.bonusstring, analysisGain(raised, base), {}};
    out.gainText = analysisGainText(out.gain);
    return out;
  };

  // The second increment is computed only for stats that define one.
  AnalysisRowValues row{def.caption, increment(def.first), std::nullopt};
  if (def.second) row.second = increment(*def.second);
  return row;
}

}  // namespace vc
