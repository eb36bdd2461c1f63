// The elemental reactions panel: transformative reaction damages that the stat pass computed, as
// plain rows (one unscaled bar per value) or, for the bloom family and burning under Nahida's second
// constellation, as three-value rows that can crit.
#include <utility>

#include "damage/damage_column.h"
#include "damage/format.h"
#include "engine/tables_colors.h"

namespace vc {
namespace {

using C = CalcState;

struct ValueLineDef {
  std::string_view captionKey;
  double C::*damage = nullptr;
  const MaterialSwatch* swatch = nullptr;
  int shade = 0;  // 0: the swatch's primary colour
};

enum class Form { plain, canCrit };

struct ReactionDef {
  int number;
  StateTest shown;
  std::string_view key;
  double factor;             // printed in the label: factor x multiplier
  double C::*multiplier;     // null: the label carries `closing` alone
  std::string_view closing;  // "%)" or the whole suffix
  Form form;
  Few<ValueLineDef, 4> lines;
  std::string_view valueSuffix = {};  // after the value text
  float gapAfter = 10.0f;
};

constexpr bool c2(const C& s) {
  return s.nahidaconstellation2On2;
}

// The rows in display order. A row of the bloom family and burning shows three values under c2.
const ReactionDef kReactions[] = {
    {1,
     [](const C& s) { return s.oceanhued4On; },
     "Sea-Dyed Foam",
     0,
     nullptr,
     ":(30000HP)",
     Form::plain,
     {{"DMG", &C::seadyedfoamdmg, &kGrey, 400}}},
    {2,
     nullptr,
     "Superconduct",
     1,
     &C::superconductmultiplier,
     "%)",
     Form::plain,
     {{"DMG", &C::superconductdmg, &kLightBlue, 400}}},
    {3,
     nullptr,
     "Overloaded",
     4,
     &C::overloadedmultiplier,
     "%)",
     Form::plain,
     {{"DMG", &C::overloadeddmg, &kRed, 400}}},
    {4, nullptr, "Bloom", 4, &C::bloommultiplier, "%)", Form::canCrit, {{"DMG", &C::bloomdmg, &kGreen, 0}}},
    {6,
     [](const C& s) { return s.character == "nilou"; },
     "Bountiful Cores Bloom",
     4,
     &C::bountifulcoresmultiplier,
     "%)",
     Form::canCrit,
     {{"DMG", &C::bountifulcoresdmg, &kGreen, 0}}},
    {7,
     nullptr,
     "Hyperbloom",
     6,
     &C::hyperbloommultiplier,
     "%)",
     Form::canCrit,
     {{"DMG", &C::hyperbloomdmg, &kGreen, 0}}},
    {9,
     nullptr,
     "Burgeon",
     6,
     &C::burgeonmultiplier,
     "%)",
     Form::canCrit,
     {{"DMG", &C::burgeondmg, &kGreen, 0}}},
    {11,
     nullptr,
     "Electro-Charged",
     2.4,
     &C::electrochargedmultiplier,
     "% × 2)",
     Form::plain,
     {{"DMG", &C::electrochargeddmg, &kPurple, 400}},
     " × 2"},
    // Shattered and Swirl print their multiplier alone, without the reaction's factor.
    {12,
     nullptr,
     "Shattered",
     1,
     &C::shatteredmultiplier,
     "%)",
     Form::plain,
     {{"DMG", &C::shattereddmg, &kGrey, 400}}},
    {13,
     nullptr,
     "Swirl",
     1,
     &C::swirlmultiplier,
     "%)",
     Form::plain,
     {{"DMG on Cryo", &C::swirlcryodmg, &kLightBlue, 400},
      {"DMG on Pyro", &C::swirlpyrodmg, &kRed, 400},
      {"DMG on Hydro", &C::swirlhydrodmg, &kBlue, 400},
      {"DMG on Electro", &C::swirlelectrodmg, &kPurple, 400}}},
    {14,
     nullptr,
     "Burning",
     0.5,
     &C::burningmultiplier,
     "%)",
     Form::canCrit,
     {{"DMG", &C::burningdmg, &kRed, 0}}},
};

std::uint32_t colorOf(const ValueLineDef& l) {
  return l.shade == 0 ? l.swatch->primary() : l.swatch->shade(l.shade);
}

}  // namespace

std::vector<std::string_view> reactionKeys() {
  std::vector<std::string_view> keys;
  for (const ReactionDef& d : kReactions) {
    keys.push_back(d.key);
    for (const ValueLineDef& l : d.lines) keys.push_back(l.captionKey);
  }
  return keys;
}

std::vector<ReactionRow> reactionRows(const CalcState& s, int dmgScale, Translate tr) {
  std::vector<ReactionRow> rows;
  rows.reserve(std::size(kReactions));
  for (const ReactionDef& d : kReactions) {
    if (d.shown && !d.shown(s)) continue;
    ReactionRow row;
    row.number = d.number;
    row.gapAfter = d.gapAfter;
    std::string label = std::string(tr(d.key));
    label += d.multiplier ? ":(" + formatOneDecimal(d.factor * (s.*d.multiplier)) + std::string(d.closing)
                          : std::string(d.closing);
    const ValueLineDef& first = d.lines.items[0];
    if (d.form == Form::canCrit && c2(s)) {
      const double v = s.*first.damage;
      const MaterialSwatch& w = *first.swatch;
      row.three = damageRowFromValues(std::move(label), {w.shade(500), w.shade(700), w.shade(900)},
                                      {v, v * 1.2, v * 2}, dmgScale);
    } else {
      row.label = std::move(label);
      for (const ValueLineDef& l : d.lines) {
        const double v = s.*l.damage;
        // Plain reaction bars are damage / 50 whatever the page's damage scale.
        row.lines.push_back({std::string(tr(l.captionKey)) + ":",
                             formatOneDecimal(v) + std::string(d.valueSuffix), colorOf(l),
                             damageBarWidth(v, 10)});
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace vc
