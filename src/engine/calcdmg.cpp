#include "engine/calcdmg.h"

#include <array>

#include "engine/calcstate.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

// What an element adds of its own. Aggravate and spread are reaction flat damage (skipped for a hit
// with ignorereaction); Shenhe and Faruzan are party flat damage; Mika raises Physical CRIT DMG.
enum class ElementExtra { none, aggravate, spread, shenhe, faruzan, mika };

struct ElementRow {
  Element element;
  double EnemyResValues::*resmult;
  double ElementBonusValues::*bonus;
  ElementExtra extra;
};
constexpr ElementRow kElementRows[] = {
    {Element::pyro, &EnemyResValues::enemypyroresmult, &ElementBonusValues::allPyroDMGpercent,
     ElementExtra::none},
    {Element::hydro, &EnemyResValues::enemyhydroresmult, &ElementBonusValues::allHydroDMGpercent,
     ElementExtra::none},
    {Element::electro, &EnemyResValues::enemyelectroresmult, &ElementBonusValues::allElectroDMGpercent,
     ElementExtra::aggravate},
    {Element::cryo, &EnemyResValues::enemycryoresmult, &ElementBonusValues::allCryoDMGpercent,
     ElementExtra::shenhe},
    {Element::anemo, &EnemyResValues::enemyanemoresmult, &ElementBonusValues::allAnemoDMGpercent,
     ElementExtra::faruzan},
    {Element::geo, &EnemyResValues::enemygeoresmult, &ElementBonusValues::allGeoDMGpercent,
     ElementExtra::none},
    {Element::dendro, &EnemyResValues::enemydendroresmult, &ElementBonusValues::allDendroDMGpercent,
     ElementExtra::spread},
    {Element::physical, &EnemyResValues::enemyphysicalresmult, &ElementBonusValues::allPhysicalDMGpercent,
     ElementExtra::mika},
};

// Flat additions an attack type takes, in the order they are added.
enum class AttackExtra { yunjin, redhorn, moonglow, echo, foliar, hunter };

struct AttackTypeRow {
  AttackType type;
  double AttackTypeBonusValues::*bonus;  // null: the hit takes no attack-type bonus
  std::array<AttackExtra, 5> extras;
  int extraCount;
};
constexpr AttackTypeRow kAttackTypeRows[] = {
    {AttackType::normal,
     &AttackTypeBonusValues::allnormalatkDMGpercent,
     {AttackExtra::yunjin, AttackExtra::redhorn, AttackExtra::moonglow, AttackExtra::echo,
      AttackExtra::foliar},
     5},
    {AttackType::charged,
     &AttackTypeBonusValues::allchargedatkDMGpercent,
     {AttackExtra::redhorn, AttackExtra::hunter},
     2},
    {AttackType::plunge, &AttackTypeBonusValues::allplungeatkDMGpercent, {}, 0},
    {AttackType::skill, &AttackTypeBonusValues::allelementalskillDMGpercent, {AttackExtra::foliar}, 1},
    {AttackType::burst, &AttackTypeBonusValues::allelementalburstDMGpercent, {}, 0},
    {AttackType::other, nullptr, {}, 0},
};

// Both tables are indexed by the enum's value.
constexpr bool tablesInEnumOrder() {
  for (int i = 0; i < 8; ++i) {
    if (static_cast<int>(kElementRows[i].element) != i) return false;
  }
  for (int i = 0; i < 6; ++i) {
    if (static_cast<int>(kAttackTypeRows[i].type) != i) return false;
  }
  return true;
}
static_assert(tablesInEnumOrder());

const ElementRow& elementRow(Element e) {
  return kElementRows[static_cast<int>(e)];
}
const AttackTypeRow& attackTypeRow(AttackType t) {
  return kAttackTypeRows[static_cast<int>(t)];
}

// Elemental mastery as a what-if string raises it. A whole number, held as a real so that an EM near
// the integer limit (a record may carry any) neither wraps when raised nor in the products below.
double raisedEM(const CalcState& s, BonusString b) {
  const double em = s.allEM;
  if (b == BonusString::em100) return em + 100;
  if (b == BonusString::em23) return em + 23;
  return em;
}

double raisedATK(const CalcState& s, BonusString b) {
  if (b == BonusString::atk10) return s.allatk + s.basicatk * 10.0 / 100.0;
  if (b == BonusString::atk58) return s.allatk + s.basicatk * 5.8 / 100.0;
  return s.allatk;
}

// The reaction flat damage priced at the EM the bonus string asks for.
double reactionFlat(BonusString b, double plain, double em100, double em23) {
  if (b == BonusString::em100) return em100;
  if (b == BonusString::em23) return em23;
  return plain;
}

double attackExtra(const CalcState& s, AttackExtra extra, CritMode mode, BonusString b) {
  const double r = s.weaponref;  // whole, held as a real so its products cannot overflow
  switch (extra) {
    case AttackExtra::yunjin:
      if (!s.yunjinqOn) return 0.0;
      return s.yunjindef * (yunjinqlvtoratio.at(s.yunjinqlv) + yunjinpartynumtoratio.at(s.yunjinpartynum)) /
             100.0;
    case AttackExtra::redhorn:
      return s.weapon == "redhorn" ? s.alldef * (10 * r + 30) / 100.0 : 0.0;
    case AttackExtra::moonglow:
      return s.weapon == "moonglow" ? s.allHP * (0.5 + 0.5 * r) / 100.0 : 0.0;
    case AttackExtra::echo:
      if (!s.echo4On) return 0.0;
      if (mode == CritMode::c) return s.allatk * 70 / 100.0;
      if (mode == CritMode::exp) return s.allatk * 35.28 / 100.0;
      return 0.0;
    case AttackExtra::foliar:
      return s.weapon == "foliar" && s.foliarpassive2On ? (30 * r + 90) / 100.0 * raisedEM(s, b) : 0.0;
    case AttackExtra::hunter:
      return s.weapon == "hunter" && s.hunterpassive2On ? raisedEM(s, b) * (40 * r + 120) / 100.0 : 0.0;
  }
  return 0.0;
}

double hitPartValue(const CalcState& s, const BaseSectionItem& part, BonusString b) {
  switch (part.type()) {
    case StatWord::allatk:
      return part.ratio() / 100.0 * raisedATK(s, b);
    case StatWord::alldef:
      return part.ratio() / 100.0 * s.alldef;
    case StatWord::allHP:
      return part.ratio() / 100.0 * s.allHP;
    case StatWord::allEM:
      return part.ratio() / 100.0 * raisedEM(s, b);
    case StatWord::fix:
      return part.ratio();
    case StatWord::other:
      return 0.0;
  }
  return 0.0;
}

double critFactor(const CalcState& s, CritMode mode, double bonusCD, double bonusCR, BonusString b) {
  switch (mode) {
    case CritMode::nc:
      return 1.0;
    case CritMode::c:
      return 1.0 + (s.allCDpercent + bonusCD) / 100.0;
    case CritMode::exp: {
      double cd = s.allCDpercent + bonusCD;
      if (b == BonusString::cd10) cd += 10;
      if (b == BonusString::cd78) cd += 7.8;
      double cr = s.allCRpercent + bonusCR;
      if (b == BonusString::cr10) cr += 10;
      if (b == BonusString::cr39) cr += 3.9;
      const double rate = cr > 100 ? 100.0 : (cr < 0 ? 0.0 : cr);
      return 1.0 + (cd / 100.0) * rate / 100.0;
    }
  }
  return 1.0;
}

}  // namespace

HitPricer::HitPricer(const CalcState& s, Element element, AttackType attackType, const DamageOptions& o)
    : s_(s), o_(o), attackType_(attackType) {
  const ElementRow& er = elementRow(element);
  const AttackTypeRow& ar = attackTypeRow(attackType);
  const BonusString b = o.bonusstring;
  double bonusCD = o.alonebonusCD;
  double bonusCR = o.alonebonusCR;

  // 1. Element: RES multiplier, element bonus and the element's own additions.
  switch (er.extra) {
    case ElementExtra::none:
      break;
    case ElementExtra::aggravate:
      if (!o.ignorereaction) {
        elementBase_ += reactionFlat(b, s.aggravateflatdmg, s.aggravateflatdmgem100, s.aggravateflatdmgem23);
      }
      break;
    case ElementExtra::spread:
      if (!o.ignorereaction)
        elementBase_ += reactionFlat(b, s.spreadflatdmg, s.spreadflatdmgem100, s.spreadflatdmgem23);
      break;
    case ElementExtra::shenhe:
      if (s.shenheepressOn || s.shenheeholdOn)
        elementBase_ += s.shenheatk * shenheelvtoratio.at(s.shenheelv) / 100.0;
      break;
    case ElementExtra::faruzan:
      if (s.faruzantalentOn) elementBase_ += s.faruzanbasicatk * 32 / 100.0;
      break;
    case ElementExtra::mika:
      if (s.mikac6On) bonusCD += 60;
      break;
  }

  // 2. Only the echo set's addition to normal attacks hangs on the crit mode.
  for (int i = 0; i < ar.extraCount; ++i) {
    if (ar.extras[i] == AttackExtra::echo) baseHangsOnMode_ = s.echo4On;
  }

  // 3. The Catch raises the CRIT Rate of bursts.
  if (attackType == AttackType::burst && s.weapon == "catch") bonusCR += 4.5 + 1.5 * s.weaponref;

  // 4. Crit factor of each mode.
  for (CritMode mode : kCritModes) {
    crit_[static_cast<int>(mode)] = critFactor(s, mode, bonusCD, bonusCR, b);
  }

  // 6. Damage-bonus sum, up to the hit's own bonuses.
  m_ = 1 + s.*er.bonus / 100.0 + (ar.bonus ? s.*ar.bonus : 0.0) / 100.0 + s.allDMGpercent / 100.0;
  if (b == BonusString::dmg10) m_ += 0.1;

  // 7. DEF multiplier; the reduction is bounded to 0..100 so the denominator stays above 100 + level.
  const double defReduction = clampedDefReduction(s);
  const double defMult =
      (s.level + 100) /
      ((1 - defReduction / 100.0) * (s.enemylv + 100) * (1 - o.ignoreDef / 100.0) + 100 + s.level);
  dmres_ = defMult * (s.*er.resmult);
}

// 2 and 5: the attack type's flat additions, then the hit parts, added in this order to the
// element's own.
double HitPricer::base(std::span<const HitPart> hits, CritMode mode) const {
  const AttackTypeRow& ar = attackTypeRow(attackType_);
  const BonusString b = o_.bonusstring;
  double sum = elementBase_;
  for (int i = 0; i < ar.extraCount; ++i) sum += attackExtra(s_, ar.extras[i], mode, b);
  for (const HitPart& part : hits) {
    if (part) sum += hitPartValue(s_, *part, b);
  }
  return sum;
}

double HitPricer::bonusSum(std::span<const std::optional<double>> bonuses) const {
  double m = m_;
  for (const auto& extra : bonuses) {
    if (extra) m += *extra / 100.0;
  }
  return m;
}

// 8.
double HitPricer::damage(std::span<const HitPart> hits, std::span<const std::optional<double>> bonuses,
                         CritMode mode) const {
  return base(hits, mode) * bonusSum(bonuses) * dmres_ * crit_[static_cast<int>(mode)];
}

CritModeDamage HitPricer::everyMode(std::span<const HitPart> hits,
                                    std::span<const std::optional<double>> bonuses) const {
  const double m = bonusSum(bonuses);
  auto price = [&](double base, CritMode mode) { return base * m * dmres_ * crit_[static_cast<int>(mode)]; };
  if (baseHangsOnMode_) {
    return {price(base(hits, CritMode::nc), CritMode::nc), price(base(hits, CritMode::exp), CritMode::exp),
            price(base(hits, CritMode::c), CritMode::c)};
  }
  const double b = base(hits, CritMode::nc);
  return {price(b, CritMode::nc), price(b, CritMode::exp), price(b, CritMode::c)};
}

double calcDMG(const CalcState& s, std::span<const HitPart> hits,
               std::span<const std::optional<double>> bonuses, Element element, AttackType attackType,
               CritMode mode, const DamageOptions& o) {
  return HitPricer(s, element, attackType, o).damage(hits, bonuses, mode);
}

CritModeDamage calcDMGEveryMode(const CalcState& s, std::span<const HitPart> hits,
                                std::span<const std::optional<double>> bonuses, Element element,
                                AttackType attackType, const DamageOptions& o) {
  return HitPricer(s, element, attackType, o).everyMode(hits, bonuses);
}

}  // namespace vc
