#pragma once
// The Panel Analysis blocks: for each analysed character, the hit whose expected damage a block
// analyses and its gain rows, each telling how much that damage grows with a fixed increment of one
// stat. One table holds all 22 blocks in the order the dialog tests them; blockRows() computes a
// block's rows from the state, and the dialog only draws them. Nothing here writes the state.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hit.h"

namespace vc {

struct CalcState;

// The kinds of gain rows: a label, one or two increments and what each adds.
enum class GainRowKind { atk, hp, def, critRate, critDamage, em, er, damageBonus, res, healingBonus };

struct GainRowKindDef {
  GainRowKind kind;
  std::string_view label;                      // translation key
  std::array<std::string_view, 2> increments;  // shown untranslated; the second is empty for a single row
  std::array<double, 2> steps;                 // a fraction of the base stat (ATK, HP, DEF) or points
};
const GainRowKindDef& gainRowKind(GainRowKind kind);

// The analysed hit as the damage formula's arguments; the crit mode is always the expectation.
struct TargetHit {
  HitList hits;
  BonusList bonuses;
  Element element = Element::physical;
  AttackType attackType = AttackType::other;
  DamageOptions options;  // alonebonusCR is the row builders' bonusCR
};

// What the shared inline formulas read of a block's hit: its crit rate and crit damage with the
// hit's own extras, the sum S = 1 + its DMG bonuses / 100, and the enemy RES of its element.
struct InlineHit {
  double critRate = 0.0;
  double critDamage = 0.0;
  double bonusSum = 1.0;
  int res = 0;
};

// A gain as the quotient it is computed from: raised / base x 100 - 100.
struct GainQuotient {
  double raised = 0.0;
  double base = 0.0;
};

// How a row gets its gain.
enum class GainFormula {
  builder,       // the damage formula with the row kind's bonus strings (ATK, crit, DMG bonus, EM)
  atkGrowth,     // (ATK + step x base ATK) / ATK, for a hit that scales with ATK alone
  critRate,      // F(CR + step, CD) / F(CR, CD), the rate capped at 100 and not floored
  critDamage,    // F(CR, CD + step) / F(CR, CD)
  bonusSum,      // (S + step / 100) / S
  res,           // RES multiplier at R - step over the one at R
  amplifyingEM,  // (1 + A(EM + step) + w) / (1 + A(EM) + w), the melt or vaporize multiplier
  tsubaER,       // the 4-piece "tsuba" burst bonus of a quarter of ER, all of the step or none
  own,           // the block's own formula
};
using OwnGain = GainQuotient (*)(const CalcState& s, double step);

struct GainRowDef {
  GainRowKind kind;
  GainFormula formula;
  OwnGain own = nullptr;
};

struct AnalysisBlockDef {
  std::span<const std::string_view> keys;  // the characters that show it
  // The target name: each piece translated, joined by the untranslated separator. Empty for the
  // block of the characters without an analysis.
  std::string_view target;
  std::string_view separator;
  std::string_view targetTail;
  float width = 500.0f;  // the box in logical pixels before it is scaled down
  float height = 500.0f;
  bool icon = true;
  TargetHit (*hit)(const CalcState& s) = nullptr;        // null where the hit's multiplier is not given
  InlineHit (*inlineHit)(const CalcState& s) = nullptr;  // null for the no-analysis block
  std::span<const GainRowDef> rows;
};

// The 22 blocks in the dialog's order.
std::span<const AnalysisBlockDef> analysisBlocks();
// The blocks the dialog shows for a character, in order: one, or two for "tartaglia".
std::vector<const AnalysisBlockDef*> blocksFor(std::string_view character);

// The text of a block's target: the translated pieces joined.
std::string targetName(const AnalysisBlockDef& block);

// One increment of a computed row; no gain when the hit deals no damage before it.
struct GainValue {
  std::string_view increment;
  std::optional<double> gain;
  bool operator==(const GainValue&) const = default;
};
struct GainRowValues {
  GainRowKind kind;
  std::string_view label;
  GainValue first;                  // drawn in black
  std::optional<GainValue> second;  // drawn in the theme's on-error colour
  bool operator==(const GainRowValues&) const = default;
};

// A block's rows, computed afresh from the state (gains unrounded).
std::vector<GainRowValues> blockRows(const CalcState& s, const AnalysisBlockDef& block);

// The shown gain: the translated "DMG", the signed gain with one decimal and "%", or "n/a".
std::string gainText(std::optional<double> gain);

// Every translation key the blocks hold (labels and target pieces), for the completeness check.
std::vector<std::string_view> analysisTranslationKeys();

}  // namespace vc
