#pragma once
// The damage of one hit in one crit mode, from the state that the last stat pass left. Reads the
// state, writes nothing, keeps nothing between calls.
#include <optional>
#include <span>

#include "engine/hit.h"
#include "engine/resistance.h"  // enemyresvtores: the one RES-to-multiplier rule

namespace vc {

struct CalcState;

// Any contiguous list of parts and bonuses will do (a HitList, or an array on the stack where the stat
// pass must not allocate).
double calcDMG(const CalcState& s, std::span<const HitPart> hits,
               std::span<const std::optional<double>> bonuses, Element element, AttackType attackType,
               CritMode mode, const DamageOptions& options = {});

// The same hit in all three crit modes at once, each equal to calcDMG's answer for that mode: the
// terms no crit mode changes are worked out once.
struct CritModeDamage {
  double noncrit;
  double exp;
  double crit;
};
// Prices hits of one element and attack type under one set of options: what no hit changes (the
// element's additions, crit factors, DEF and RES multipliers) is worked out once, for callers that
// price many hits of the same kind from one state (the stat pass's weapon extra hits). Each answer
// equals calcDMG's for the same hit. Reads the state when priced: keep it alive and unchanged in the
// fields the formula reads.
class HitPricer {
 public:
  HitPricer(const CalcState& s, Element element, AttackType attackType, const DamageOptions& options = {});
  double damage(std::span<const HitPart> hits, std::span<const std::optional<double>> bonuses,
                CritMode mode) const;
  CritModeDamage everyMode(std::span<const HitPart> hits,
                           std::span<const std::optional<double>> bonuses) const;

 private:
  double base(std::span<const HitPart> hits, CritMode mode) const;
  double bonusSum(std::span<const std::optional<double>> bonuses) const;

  const CalcState& s_;
  DamageOptions o_;
  AttackType attackType_;
  bool baseHangsOnMode_ = false;
  double elementBase_ = 0.0;  // the element's own flat additions
  double crit_[3] = {};       // by CritMode
  double m_ = 0.0;            // damage-bonus sum before the hit's own bonuses
  double dmres_ = 0.0;        // DEF multiplier times the RES multiplier
};

CritModeDamage calcDMGEveryMode(const CalcState& s, std::span<const HitPart> hits,
                                std::span<const std::optional<double>> bonuses, Element element,
                                AttackType attackType, const DamageOptions& options = {});

}  // namespace vc
