/*
 * Builds the gain-analysis blocks: for a character, a target hit and rows telling how much that
 * hit's damage rises when one stat is raised by a fixed step. kBlocks ties character keys to a
 * target name, a TargetHit function for rows priced by analysisRow, an InlineHit function for rows
 * priced here, and a table of rows. blockRows walks a block's rows. It sends each builder row to
 * analysisRow and every other row to inlineGain, which forms a raised-over-base quotient and hands
 * it to analysisGain. Row labels and step texts come from kRowKinds, and every shown name passes
 * through tr, whose keys analysisTranslationKeys lists.
 */
#include "analysis/analysis_blocks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "damage/rows.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"
#include "platform/localization.h"

namespace vc {

namespace {

// ---- Row kinds -------------------------------------------------------------------------------

// clang-format off
constexpr GainRowKindDef kRowKinds[] = {
  {GainRowKind::atk,          "ATK",             {"+10%", "+5.8%"}, {0.1, 0.058}},
  {GainRowKind::hp,           "HP",              {"+10%", "+5.8%"}, {0.1, 0.058}},
  {GainRowKind::def,          "DEF",             {"+10%", "+7.3%"}, {0.1, 0.073}},
  {GainRowKind::critRate,     "Crit Rate",       {"+10%", "+3.9%"}, {10.0, 3.9}},
  {GainRowKind::critDamage,   "Crit Damage",     {"+10%", "+7.8%"}, {10.0, 7.8}},
  {GainRowKind::em,           "EM",              {"+100", "+23"},   {100.0, 23.0}},
  {GainRowKind::er,           "Energy Recharge", {"+10%", "+6.5%"}, {10.0, 6.5}},
  {GainRowKind::damageBonus,  "Damage Bonus",    {"+10%", ""},      {10.0, 0.0}},
  {GainRowKind::res,          "RES debuff",      {"+10%", ""},      {10.0, 0.0}},
  {GainRowKind::healingBonus, "Healing Bonus",   {"+10%", ""},      {10.0, 0.0}},
};
// clang-format on

std::optional<AnalysisStat> builderStat(GainRowKind kind) {
  // analysisRow can price only these five kinds. A builder row of any other kind keeps no gain,
  // because blockRows needs both a target and a stat.
  switch (kind) {
    case GainRowKind::atk:
      return AnalysisStat::atk;
    case GainRowKind::critRate:
      return AnalysisStat::critRate;
    case GainRowKind::critDamage:
      return AnalysisStat::critDamage;
    case GainRowKind::damageBonus:
      return AnalysisStat::damageBonus;
    case GainRowKind::em:
      return AnalysisStat::em;
    default:
      return std::nullopt;
  }
}

// ---- Shared pieces of the formulas -------------------------------------------------------------

double pct(double v) {
  // Percent points to a fraction: 15 becomes 0.15.
  return v / 100.0;
}

// The expected-crit factor: the rate capped at 100 but, unlike the damage formula, not raised to 0.
double critFactor(double cr, double cd) {
  // Example: rate 50 and damage 100 give 1 + (1 × 50) / 100 = 1.5. A rate of 130 counts as 100 and
  // gives 2.0, while a negative rate pulls the factor below 1.
  return 1.0 + (cd / 100.0 * std::min(cr, 100.0)) / 100.0;
}

// A(x) = 25x / (9(x + 1400)), both products whole numbers in 64 bits: a build record may carry any
// integer EM, and 25x overflows 32 bits.
double amplifyingA(std::int64_t x) {
  // Example: x = 100 gives 2500 / (9 × 1500) = 2500 / 13500 ≈ 0.185.
  return static_cast<double>(25 * x) / static_cast<double>(9 * (x + 1400));
}

// RES lowered by a step without wrapping below the smallest integer.
int lowered(int res, int step) {
  // Example: res 10 and step 10 give 0. A res so close to INT_MIN that res − step would overflow
  // is pinned to INT_MIN instead.
  return res < INT_MIN + step ? INT_MIN : res - step;
}

// Yun Jin's flat Normal Attack damage while her burst is on; a talent level or party count off the
// tables counts nothing at all rather than half a sum.
double yunjinFlat(const CalcState& s) {
  // Both lookups must succeed. Example: DEF 2000 with found values 10 and 5 gives 2000 × 15 / 100
  // = 300.
  if (!s.yunjinqOn) return 0.0;
  const auto q = yunjinqlvtoratio.find(s.yunjinqlv);
  const auto p = yunjinpartynumtoratio.find(s.yunjinpartynum);
  if (!q || !p) return 0.0;
  return s.yunjindef * (*q + *p) / 100.0;
}

// The echo 4-piece flat Normal Attack damage as the expectation counts it.
double echoFlat(const CalcState& s) {
  // Example: total ATK 2000 gives 2000 × 35.28 / 100 = 705.6 flat damage.
  return s.echo4On ? s.allatk * 35.28 / 100.0 : 0.0;
}

// The 4-piece "tsuba" burst bonus that an ER step adds, in points: a quarter of the step while the
// raised quarter stays below the cap of 75, else nothing.
double tsubaStep(const CalcState& s, double step) {
  // Example: ER 200 and a step of 10 give 210 / 4 = 52.5 < 75, so 2.5 points. At ER 300 the raised
  // quarter is 77.5, past the cap, so the step counts nothing; there is never a partial share.
  return s.tsuba4On && (s.allERpercent + step) / 4.0 < 75.0 ? step / 4.0 : 0.0;
}

double sumOf(double element, double attack, double all, double extra = 0.0) {
  // All parts are percent points, and the result is 1 + their sum / 100: 46.6, 20 and 0 give
  // 1.666.
  return 1.0 + pct(element) + pct(attack) + pct(all) + pct(extra);
}

// ---- Target hits -------------------------------------------------------------------------------

HitList atkHit(double ratio) {
  // A one-term hit: the ratio applied to total ATK.
  return {BaseSectionItem(ratio, StatWord::allatk)};
}

// Nahida: the EM-scaled DMG bonus (absent up to 200 EM) and crit rate of Tri-Karma Purification.
std::optional<double> nahidaBonus(double em) {
  // Example: EM 400 gives (400 − 200) × 0.1 = 20 points. EM 1000 and above reach the cap of 80.
  if (em <= 200) return std::nullopt;
  return std::min((em - 200) * 0.1, 80.0);
}
double nahidaCritRate(double em) {
  // Example: EM 400 gives 6 points of crit rate, and the cap of 24 is reached at EM 1000.
  return em > 200 ? std::min((em - 200) * 0.03, 24.0) : 0.0;
}
std::optional<double> nahidaPyroBonus(const CalcState& s) {
  // Only a count of 1 or 2 picks a bonus. Any other count, or nahidaqillusoryheartOn off, adds no
  // entry.
  if (!s.nahidaqillusoryheartOn) return std::nullopt;
  if (s.nahidaqpyrocount == 1) return s.nahidaq1pyrobonus;
  if (s.nahidaqpyrocount == 2) return s.nahidaq2pyrobonus;
  return std::nullopt;
}
HitList nahidaTerms(const CalcState& s) {
  // Two terms that the damage formula sums: one on total ATK, one on total EM.
  return {BaseSectionItem(s.nahidaetrikarmaatkratio, StatWord::allatk),
          BaseSectionItem(s.nahidaetrikarmaemratio, StatWord::allEM)};
}

// clang-format off
TargetHit ganyuHit(const CalcState& s) { return {atkHit(s.ganyufrostflakeratio), {}, Element::cryo, AttackType::charged, {}}; }
TargetHit yoimiyaHit(const CalcState& s) {
  // The skill's value scales the first Normal Attack ratio: a ratio of 60 with 150 makes 90.
  return {atkHit(s.normalatk1hitratio * s.yoimiyaefiredancebonus / 100), {}, Element::pyro, AttackType::normal, {}};
}
TargetHit ayakaHit(const CalcState& s) { return {atkHit(s.ayakaqsoumetsucuttingratio), {}, Element::cryo, AttackType::burst, {}}; }
TargetHit hutaoHit(const CalcState& s) {
  // The element follows hutaoeparamitaOn, and hutaoInline picks the same element and RES.
  return {atkHit(s.chargedatkratio), {}, s.hutaoeparamitaOn ? Element::pyro : Element::physical, AttackType::charged, {}};
}
TargetHit eulaHit(const CalcState& s) {
  // The ratio grows per stack: base 300, 50 per stack and 10 stacks give 800. eulac4On adds a
  // 25-point bonus entry, matched in eulaInline.
  return {atkHit(s.eulaqlightfallbaseratio + s.eulaqlightfallperstackratio * s.eulaqglacialstack),
          {s.eulac4On ? 25.0 : 0.0}, Element::physical, AttackType::burst, {}};
}
TargetHit ittoHit(const CalcState& s) {
  // The DEF term is 35 percent of DEF only with ittobloodlineOn; otherwise it is a zero term.
  return {{BaseSectionItem(s.ittokesagiricomboratio, StatWord::allatk),
           BaseSectionItem(s.ittobloodlineOn ? 35.0 : 0.0, StatWord::alldef)},
          {}, s.ittoqroyaldescentOn ? Element::geo : Element::physical, AttackType::charged, {}};
}
TargetHit xiaoHit(const CalcState& s) {
  return {atkHit(s.highplungeratio), {}, s.xiaoqbaneOn ? Element::anemo : Element::physical, AttackType::plunge, {}};
}
TargetHit yaeHit(const CalcState& s) {
  // With yaec6On the hit passes ignoreDef 60; otherwise it passes 0.
  return {atkHit(s.yaeesesshousakuraratio), {}, Element::electro, AttackType::skill,
          {.ignoreDef = s.yaec6On ? 60.0 : 0.0}};
}
TargetHit nahidaHit(const CalcState& s) {
  // Both bonuses and the crit rate are read at the current total EM. nahidaEM rebuilds them at a
  // raised EM.
  return {nahidaTerms(s), {nahidaPyroBonus(s), nahidaBonus(s.allEM)}, Element::dendro, AttackType::skill,
          {.alonebonusCR = nahidaCritRate(s.allEM)}};
}
TargetHit keqingHit(const CalcState& s) { return {atkHit(s.keqingqlastattackratio), {}, Element::electro, AttackType::burst, {}}; }
TargetHit alhaithamHit(const CalcState& s) {
  // The bonus entry is a tenth of total EM, capped at 100 points from EM 1000.
  return {{BaseSectionItem(s.alhaithamqfieldatkratio, StatWord::allatk),
           BaseSectionItem(s.alhaithamqfieldemratio, StatWord::allEM)},
          {std::min(s.allEM * 0.1, 100.0)}, Element::dendro, AttackType::burst, {}};
}
TargetHit fischlHit(const CalcState& s) { return {atkHit(s.fischleozratio), {}, Element::electro, AttackType::skill, {}}; }
TargetHit wandererHit(const CalcState& s) {
  return {atkHit(s.normalatk1hitratio * s.wandererefushoudanratio / 100), {}, Element::anemo, AttackType::normal, {}};
}
TargetHit ayatoHit(const CalcState& s) {
  // The second term, on total HP, is the per-stack value times the stack count.
  return {{BaseSectionItem(s.ayatoeshunsuiken2hitratio, StatWord::allatk),
           BaseSectionItem(s.ayatoenamisenbonus * s.ayatoenamisenstack, StatWord::allHP)},
          {s.ayatoc1On ? 40.0 : 0.0}, Element::hydro, AttackType::normal, {}};
}
TargetHit pyronadoHit(const CalcState& s) { return {atkHit(s.xianglingqpyronadoratio), {}, Element::pyro, AttackType::burst, {}}; }
TargetHit havocHit(const CalcState& s) { return {atkHit(s.tartagliaqhavocmeleeratio), {}, Element::hydro, AttackType::burst, {}}; }
TargetHit ragingTideHit(const CalcState& s) {
  return {atkHit(s.tartagliaeragingtide1hitratio), {}, Element::hydro, AttackType::normal, {}};
}
TargetHit xingqiuHit(const CalcState& s) { return {atkHit(s.xingqiuqraincutterratio), {}, Element::hydro, AttackType::burst, {}}; }
TargetHit yelanHit(const CalcState& s) {
  return {{BaseSectionItem(s.yelanqexquisitethrowratio, StatWord::allHP)}, {}, Element::hydro, AttackType::burst, {}};
}
TargetHit kokomiHit(const CalcState& s) {
  // The HP term is nonzero only with kokomiqnereidsOn, where 15 percent of the healing bonus adds
  // to its ratio. kokomiHPRatio repeats this for the rows.
  return {{BaseSectionItem(s.normalatk1hitratio, StatWord::allatk),
           BaseSectionItem(s.kokomiqnereidsOn ? s.kokomiqnormalatkbonus + 0.15 * s.allHBpercent : 0.0, StatWord::allHP)},
          {}, Element::hydro, AttackType::normal, {}};
}
// clang-format on

// ---- What the inline rows read of each hit ------------------------------------------------------

// clang-format off
InlineHit cryoRes(const CalcState& s) { return {.res = s.enemycryores}; }
// Like cryoRes, these fill only RES. In their blocks every other row is a builder row or reads the
// state directly, so only the RES row reads the hit.
InlineHit pyroRes(const CalcState& s) { return {.res = s.enemypyrores}; }
InlineHit electroRes(const CalcState& s) { return {.res = s.enemyelectrores}; }
InlineHit dendroRes(const CalcState& s) { return {.res = s.enemydendrores}; }
InlineHit anemoRes(const CalcState& s) { return {.res = s.enemyanemores}; }
// Serves the block that has no rows.
InlineHit noHit(const CalcState&) { return {}; }

InlineHit raidenInline(const CalcState& s) {
  // The burst crit rate adds to the general rate, as the target is a burst hit.
  return {s.allCRpercent + s.elementalburstCRpercent, s.allCDpercent,
          sumOf(s.allElectroDMGpercent, s.allelementalburstDMGpercent, s.allDMGpercent), s.enemyelectrores};
}
InlineHit hutaoInline(const CalcState& s) {
  // Element and RES follow hutaoeparamitaOn, as in hutaoHit.
  const bool pyro = s.hutaoeparamitaOn;
  return {s.allCRpercent, s.allCDpercent,
          sumOf(pyro ? s.allPyroDMGpercent : s.allPhysicalDMGpercent, s.allchargedatkDMGpercent, s.allDMGpercent),
          pyro ? s.enemypyrores : s.enemyphysicalres};
}
InlineHit eulaInline(const CalcState& s) {
  return {s.allCRpercent + s.elementalburstCRpercent, s.allCDpercent,
          sumOf(s.allPhysicalDMGpercent, s.allelementalburstDMGpercent, s.allDMGpercent, s.eulac4On ? 25.0 : 0.0),
          s.enemyphysicalres};
}
InlineHit ittoInline(const CalcState& s) {
  // Element and RES follow ittoqroyaldescentOn, as in ittoHit.
  const bool geo = s.ittoqroyaldescentOn;
  return {s.allCRpercent, s.allCDpercent,
          sumOf(geo ? s.allGeoDMGpercent : s.allPhysicalDMGpercent, s.allchargedatkDMGpercent, s.allDMGpercent),
          geo ? s.enemygeores : s.enemyphysicalres};
}
InlineHit xiaoInline(const CalcState& s) {
  // Element and RES follow xiaoqbaneOn, as in xiaoHit.
  const bool anemo = s.xiaoqbaneOn;
  return {s.allCRpercent, s.allCDpercent,
          sumOf(anemo ? s.allAnemoDMGpercent : s.allPhysicalDMGpercent, s.allplungeatkDMGpercent, s.allDMGpercent),
          anemo ? s.enemyanemores : s.enemyphysicalres};
}
InlineHit yaeInline(const CalcState& s) {
  return {s.allCRpercent, s.allCDpercent,
          sumOf(s.allElectroDMGpercent, s.allelementalskillDMGpercent, s.allDMGpercent), s.enemyelectrores};
}
InlineHit ayatoInline(const CalcState& s) {
  return {s.allCRpercent, s.allCDpercent,
          sumOf(s.allHydroDMGpercent, s.allnormalatkDMGpercent, s.allDMGpercent, s.ayatoc1On ? 40.0 : 0.0),
          s.enemyhydrores};
}
// The 15 points of the sixth constellation are left out of Pyronado's sum.
InlineHit pyronadoInline(const CalcState& s) {
  return {s.allCRpercent, s.allCDpercent,
          sumOf(s.allPyroDMGpercent - (s.xianglingc6On ? 15.0 : 0.0), s.allelementalburstDMGpercent, s.allDMGpercent),
          s.enemypyrores};
}
InlineHit hydroBurstInline(const CalcState& s) {
  return {s.allCRpercent, s.allCDpercent,
          sumOf(s.allHydroDMGpercent, s.allelementalburstDMGpercent, s.allDMGpercent), s.enemyhydrores};
}
InlineHit hydroNormalInline(const CalcState& s) {
  return {s.allCRpercent, s.allCDpercent,
          sumOf(s.allHydroDMGpercent, s.allnormalatkDMGpercent, s.allDMGpercent), s.enemyhydrores};
}
// clang-format on

// ---- The blocks' own formulas ------------------------------------------------------------------

// Raiden's ER: the ATK that "engulfinglightning" makes of it below its cap, the "tsuba" burst bonus,
// and her own 0.4% electro bonus per point, each all of the step or none of it.
GainQuotient raidenER(const CalcState& s, double i) {
  const double r = s.weaponref;  // a real: no refinement a record carries can overflow the products
  // Example at refinement 1: ER 200 and a step of 10 give 110 × 28 / 100 = 30.8, under the cap of
  // 80, so the step's ATK counts.
  const bool belowCap = (s.allERpercent + i - 100) * (7 * r + 21) / 100.0 < 10 * r + 70;
  // The added ATK is i × (7r + 21) / 100 percent of base ATK: 2.8 percent at r 1 and i 10.
  const double atk =
      s.engulfinglightningpassive1On && belowCap ? s.basicatk / 100.0 * i * (7 * r + 21) / 100.0 : 0.0;
  const double t = pct(tsubaStep(s, i));
  // 0.4 percent per ER point, as a fraction: a step of 10 adds 0.04 to the sum.
  const double p = 0.004 * i;
  const double S = raidenInline(s).bonusSum;
  // Damage here is ATK times the bonus sum, so the quotient multiplies both. Factors the step
  // leaves alone are left out of both sides.
  return {(s.allatk + atk) * (S + t + p), s.allatk * S};
}

// Hu Tao's HP feeds her ATK through "homa" and, below its cap, through Paramita.
GainQuotient hutaoHP(const CalcState& s, double step) {
  // The step is the HP row's fraction of base HP: 0.1 × 15000 = 1500 HP.
  const double hp = step * s.basichp;
  // homa turns (0.6 + 0.2r) percent of the added HP into ATK, and hpbelow50On adds a further (0.8
  // + 0.2r) percent.
  const double homa = s.weapon == "homa" ? hp * (0.6 + 0.2 * s.weaponref) / 100 : 0.0;
  const double homaLow = s.weapon == "homa" && s.hpbelow50On ? hp * (0.8 + 0.2 * s.weaponref) / 100 : 0.0;
  double paramita = 0.0;
  if (s.hutaoeparamitaOn) {
    const double P = hutaotalentlvtoratio.at("paramita atk increase", s.eskilllv);
    // Paramita converts P percent of the added HP only while the current conversion is not above
    // four times base ATK. Past that point, added HP gives it nothing.
    if (!(s.allHP * P / 100 > 4.0 * s.basicatk)) paramita = hp * P / 100;
  }
  // An ATK-only quotient: the hit is linear in ATK, so the ATK ratio is the damage ratio.
  return {s.allatk + homa + homaLow + paramita, s.allatk};
}

// Itto's Kesagiri base at an ATK and a DEF: the ATK part, the 35% DEF part and "redhorn".
double ittoBase(const CalcState& s, double atk, double def) {
  const double bloodline = s.ittobloodlineOn ? 0.35 * def : 0.0;
  // redhorn adds (10r + 30) percent of DEF, which is 40 percent at r 1.
  const double redhorn = s.weapon == "redhorn" ? def * (10.0 * s.weaponref + 30) / 100.0 : 0.0;
  return atk * s.ittokesagiricomboratio / 100 + bloodline + redhorn;
}
GainQuotient ittoATK(const CalcState& s, double step) {
  // The ATK row adds step × base ATK to total ATK and leaves DEF unchanged.
  return {ittoBase(s, s.allatk + step * s.basicatk, s.alldef), ittoBase(s, s.allatk, s.alldef)};
}
// Added DEF feeds the burst's DEF-to-ATK share, the 35% part and "redhorn" at once.
GainQuotient ittoDEF(const CalcState& s, double step) {
  const double def = step * s.basicdef;
  // With ittoqroyaldescentOn the added DEF also becomes ATK at ittoqdef2atkratio percent.
  const double atk = s.ittoqroyaldescentOn ? def * s.ittoqdef2atkratio / 100 : 0.0;
  return {ittoBase(s, s.allatk + atk, s.alldef + def), ittoBase(s, s.allatk, s.alldef)};
}

// Yae's EM counts only through the skill bonus of 0.15 points per point of EM.
GainQuotient yaeEM(const CalcState& s, double step) {
  const double S = yaeInline(s).bonusSum;
  // Example: a step of 100 EM adds 0.15 to the multiplier sum.
  return {S + step * 0.15 / 100, S};
}

// Nahida's EM also raises her hit's own bonus and crit rate, so the hit is priced at the raised EM.
GainQuotient nahidaEM(const CalcState& s, double step) {
  const double em = static_cast<double>(s.allEM), raisedEM = em + step;
  const TargetHit old = nahidaHit(s);
  const BonusList raisedBonuses = {nahidaPyroBonus(s), nahidaBonus(raisedEM)};
  // Any step other than 100 is marked with the 23-EM string.
  const BonusString b = step == 100.0 ? BonusString::em100 : BonusString::em23;
  // Both sides are full expected-crit damage, since a step of EM moves the bonus and the crit rate
  // together.
  return {calcDMG(s, old.hits, raisedBonuses, Element::dendro, AttackType::skill, CritMode::exp,
                  {.alonebonusCR = nahidaCritRate(raisedEM), .bonusstring = b}),
          calcDMG(s, old.hits, old.bonuses, Element::dendro, AttackType::skill, CritMode::exp,
                  {.alonebonusCR = nahidaCritRate(em)})};
}

// Ayato's base: ATK part, Namisen part, and the flat echo and Yun Jin parts no row raises.
double ayatoNamisen(const CalcState& s) {
  // The Namisen value is in percent per stack, made a fraction of HP.
  return s.ayatoenamisenbonus / 100 * s.ayatoenamisenstack;
}
double ayatoBase(const CalcState& s) {
  // The flat echo and Yun Jin parts sit in the base, so a raise is measured against the whole hit.
  return s.allatk * s.ayatoeshunsuiken2hitratio / 100 + s.allHP * ayatoNamisen(s) + echoFlat(s) +
         yunjinFlat(s);
}
GainQuotient ayatoATK(const CalcState& s, double step) {
  const double B = ayatoBase(s);
  // The ATK step scales only the ATK part of the base.
  return {B + step * s.basicatk * s.ayatoeshunsuiken2hitratio / 100, B};
}
GainQuotient ayatoHP(const CalcState& s, double step) {
  const double B = ayatoBase(s);
  // The HP step scales only the Namisen part.
  return {B + step * s.basichp * ayatoNamisen(s), B};
}

// Raging Tide's first hit: ATK part plus the flat echo and Yun Jin parts.
GainQuotient ragingTideATK(const CalcState& s, double step) {
  const double t = s.tartagliaeragingtide1hitratio;
  // The flat parts stay in both sides, so they dilute the ATK gain.
  const double B = s.allatk * t / 100 + echoFlat(s) + yunjinFlat(s);
  return {B + step * s.basicatk * t / 100, B};
}

GainQuotient yelanHP(const CalcState& s, double step) {
  // The hit is a single HP term, so the HP ratio is the damage ratio.
  return {s.allHP + step * s.basichp, s.allHP};
}

// Kokomi's base: ATK part, the burst's HP part, "moonglow", and the flat echo and Yun Jin parts.
double kokomiHPRatio(const CalcState& s) {
  return s.kokomiqnereidsOn ? s.kokomiqnormalatkbonus + 0.15 * s.allHBpercent : 0.0;
}
double kokomiMoonglow(const CalcState& s) {
  // (0.5 + 0.5r) percent of HP as a fraction: 0.01 at r 1.
  return s.weapon == "moonglow" ? (0.5 + 0.5 * s.weaponref) / 100 : 0.0;
}
double kokomiBase(const CalcState& s) {
  return s.allatk * s.normalatk1hitratio / 100 + kokomiHPRatio(s) / 100 * s.allHP +
         s.allHP * kokomiMoonglow(s) + echoFlat(s) + yunjinFlat(s);
}
GainQuotient kokomiATK(const CalcState& s, double step) {
  const double B = kokomiBase(s);
  return {B + step * s.basicatk * s.normalatk1hitratio / 100, B};
}
GainQuotient kokomiHP(const CalcState& s, double step) {
  const double B = kokomiBase(s);
  const double hp = step * s.basichp;
  // Added HP feeds both the burst's HP part and moonglow.
  return {B + kokomiHPRatio(s) / 100 * hp + hp * kokomiMoonglow(s), B};
}
GainQuotient kokomiHB(const CalcState& s, double step) {
  const double B = kokomiBase(s);
  // Example: a 10-point step with kokomiqnereidsOn adds 0.015 × HP to the base.
  return {B + (s.kokomiqnereidsOn ? 0.15 * step / 100 * s.allHP : 0.0), B};
}

// ---- The blocks --------------------------------------------------------------------------------

using K = GainRowKind;
using G = GainFormula;

// clang-format off
constexpr GainRowDef kBuilderRowsRes[] = {
  {K::atk, G::builder}, {K::critRate, G::builder}, {K::critDamage, G::builder}, {K::damageBonus, G::builder},
  {K::res, G::res},
};
// Rows marked builder are priced by analysisRow through the block's TargetHit; every other row is
// priced by inlineGain.
constexpr GainRowDef kBuilderRowsResAmplifying[] = {
  {K::atk, G::builder}, {K::critRate, G::builder}, {K::critDamage, G::builder}, {K::damageBonus, G::builder},
  {K::res, G::res}, {K::em, G::amplifyingEM},
};
constexpr GainRowDef kBuilderRowsResEM[] = {
  {K::atk, G::builder}, {K::critRate, G::builder}, {K::critDamage, G::builder}, {K::damageBonus, G::builder},
  {K::res, G::res}, {K::em, G::builder},
};
// Raiden's block has no TargetHit, so none of these rows may be builder rows.
constexpr GainRowDef kRaidenRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::er, G::own, raidenER},
};
constexpr GainRowDef kHutaoRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::em, G::amplifyingEM}, {K::hp, G::own, hutaoHP},
};
constexpr GainRowDef kInlineRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res},
};
constexpr GainRowDef kInlineRowsAmplifying[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::em, G::amplifyingEM},
};
constexpr GainRowDef kIttoRows[] = {
  {K::atk, G::own, ittoATK}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::def, G::own, ittoDEF},
};
constexpr GainRowDef kYaeRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::em, G::own, yaeEM},
};
// Nahida's EM row is her own formula, because her bonus and crit rate depend on EM.
constexpr GainRowDef kNahidaRows[] = {
  {K::atk, G::builder}, {K::critRate, G::builder}, {K::critDamage, G::builder}, {K::damageBonus, G::builder},
  {K::res, G::res}, {K::em, G::own, nahidaEM},
};
constexpr GainRowDef kAyatoRows[] = {
  {K::atk, G::own, ayatoATK}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::hp, G::own, ayatoHP},
};
constexpr GainRowDef kPyronadoRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::em, G::amplifyingEM}, {K::er, G::tsubaER},
};
constexpr GainRowDef kRagingTideRows[] = {
  {K::atk, G::own, ragingTideATK}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage},
  {K::damageBonus, G::bonusSum}, {K::res, G::res},
};
constexpr GainRowDef kXingqiuRows[] = {
  {K::atk, G::atkGrowth}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::er, G::tsubaER},
};
constexpr GainRowDef kYelanRows[] = {
  {K::hp, G::own, yelanHP}, {K::critRate, G::critRate}, {K::critDamage, G::critDamage}, {K::damageBonus, G::bonusSum},
  {K::res, G::res}, {K::er, G::tsubaER},
};
// Kokomi's block has no crit rows, and its HP and healing-bonus rows are its own formulas.
constexpr GainRowDef kKokomiRows[] = {
  {K::atk, G::own, kokomiATK}, {K::hp, G::own, kokomiHP}, {K::damageBonus, G::bonusSum}, {K::res, G::res},
  {K::healingBonus, G::own, kokomiHB},
};

constexpr std::string_view kGanyu[] = {"ganyu"};
constexpr std::string_view kYoimiya[] = {"yoimiya"};
constexpr std::string_view kAyaka[] = {"ayaka"};
constexpr std::string_view kRaiden[] = {"raiden"};
constexpr std::string_view kHutao[] = {"hutao"};
constexpr std::string_view kEula[] = {"eula"};
constexpr std::string_view kItto[] = {"itto"};
constexpr std::string_view kXiao[] = {"xiao"};
// These characters share one block with no target name and no rows.
constexpr std::string_view kNoAnalysis[] = {"zhongli", "tighnari", "nilou", "cyno", "diy", "dehya", "jean", "baizhu", "noelle"};
constexpr std::string_view kYae[] = {"yae"};
constexpr std::string_view kNahida[] = {"nahida"};
constexpr std::string_view kKeqing[] = {"keqing"};
constexpr std::string_view kAlhaitham[] = {"alhaitham"};
constexpr std::string_view kFischl[] = {"fischl"};
constexpr std::string_view kWanderer[] = {"wanderer"};
constexpr std::string_view kAyato[] = {"ayato"};
constexpr std::string_view kXiangling[] = {"xiangling"};
constexpr std::string_view kTartaglia[] = {"tartaglia"};
constexpr std::string_view kXingqiu[] = {"xingqiu"};
constexpr std::string_view kYelan[] = {"yelan"};
constexpr std::string_view kKokomi[] = {"kokomi"};

// The table's order is the order blocksFor returns, so Tartaglia's Havoc block comes before his
// Raging Tide block.
const AnalysisBlockDef kBlocks[] = {
  // keys        target, separator, tail                                           box         icon   hit            inline             rows
  {kGanyu,       "Frostflake Arrow All", "", "",                                     500, 500, true,  ganyuHit,      cryoRes,           kBuilderRowsResAmplifying},
  {kYoimiya,     "Teika Fire Dance", "/", "per loop",                                500, 500, true,  yoimiyaHit,    pyroRes,           kBuilderRowsRes},
  {kAyaka,       "Soumetsu(Cutting)", "", "",                                        500, 500, true,  ayakaHit,      cryoRes,           kBuilderRowsResAmplifying},
  {kRaiden,      "Musounohitotachi", "", "",                                         560, 500, true,  nullptr,       raidenInline,      kRaidenRows},
  {kHutao,       "Charged Attack Damage", "", "",                                    500, 500, true,  hutaoHit,      hutaoInline,       kHutaoRows},
  {kEula,        "Lightfall Sword", "", "",                                          500, 500, true,  eulaHit,       eulaInline,        kInlineRows},
  {kItto,        "Arataki Kesagiri Combo Slash", "", "",                             500, 500, true,  ittoHit,       ittoInline,        kIttoRows},
  {kXiao,        "High Plunge Damage", "", "",                                       500, 500, true,  xiaoHit,       xiaoInline,        kInlineRows},
  {kNoAnalysis,  "", "", "",                                                         300, 300, true,  nullptr,       noHit,             {}},
  {kYae,         "Yakan Evocation: Sesshou Sakura DMG", "", "",                      560, 500, true,  yaeHit,        yaeInline,         kYaeRows},
  {kNahida,      "Tri-Karma Purification DMG", "", "",                               560, 500, true,  nahidaHit,     dendroRes,         kNahidaRows},
  {kKeqing,      "Starward Sword Last Attack DMG", "", "",                           560, 500, true,  keqingHit,     electroRes,        kBuilderRowsResEM},
  {kAlhaitham,   "Particular Field: Fetters of Phenomena Single Instance DMG", "", "", 560, 500, true, alhaithamHit, dendroRes,         kBuilderRowsResEM},
  {kFischl,      "Oz’s ATK DMG", "", "",                                             560, 500, true,  fischlHit,     electroRes,        kBuilderRowsResEM},
  {kWanderer,    "Kuugo: Fushoudan 1-Hit DMG", "", "",                               560, 500, true,  wandererHit,   anemoRes,          kBuilderRowsRes},
  {kAyato,       "Shunsuiken 2-Hit Damage", "", "",                                  500, 500, true,  ayatoHit,      ayatoInline,       kAyatoRows},
  {kXiangling,   "Pyronado Damage", "", "",                                          500, 500, true,  pyronadoHit,   pyronadoInline,    kPyronadoRows},
  {kTartaglia,   "Havoc:Obliteration Melee Damage", "", "",                          500, 500, true,  havocHit,      hydroBurstInline,  kInlineRowsAmplifying},
  {kTartaglia,   "Raging Tide Normal Attack Damage", "", "",                         500, 300, false, ragingTideHit, hydroNormalInline, kRagingTideRows},
  {kXingqiu,     "Guhua Sword:Raincutter rain sword Damage", "", "",                 500, 500, true,  xingqiuHit,    hydroBurstInline,  kXingqiuRows},
  {kYelan,       "Exquisite Throw Damage", "", "",                                   500, 500, true,  yelanHit,      hydroBurstInline,  kYelanRows},
  {kKokomi,      "Nereid's Ascension", "", "1-Hit Damage",                           500, 500, true,  kokomiHit,     hydroNormalInline, kKokomiRows},
};
// clang-format on

std::optional<double> inlineGain(const CalcState& s, const GainRowDef& row, const InlineHit& hit,
                                 double step) {
  // Each case builds raised and base values of the one factor the step moves, and analysisGain
  // turns the pair into the gain.
  GainQuotient q;
  switch (row.formula) {
    case G::atkGrowth:
      // The ATK step is a fraction of base ATK: 0.1 × 800 adds 80.
      q = {s.allatk + step * s.basicatk, s.allatk};
      break;
    case G::critRate:
      q = {critFactor(hit.critRate + step, hit.critDamage), critFactor(hit.critRate, hit.critDamage)};
      break;
    case G::critDamage:
      q = {critFactor(hit.critRate, hit.critDamage + step), critFactor(hit.critRate, hit.critDamage)};
      break;
    case G::bonusSum:
      q = {hit.bonusSum + pct(step), hit.bonusSum};
      break;
    case G::res:
      // The step is cut to an int. Example: RES 10 with step 10 compares the factor at 0 with the
      // factor at 10.
      q = {enemyresvtores(lowered(hit.res, static_cast<int>(step))), enemyresvtores(hit.res)};
      break;
    case G::amplifyingEM: {
      // witch4On adds 0.15 to both sides, which shrinks the relative gain.
      const double w = s.witch4On ? 0.15 : 0.0;
      const std::int64_t em = s.allEM;
      // Example: EM 0 and a step of 100 compare 1.185 with 1.
      q = {1 + amplifyingA(em + static_cast<std::int64_t>(step)) + w, 1 + amplifyingA(em) + w};
      break;
    }
    case G::tsubaER:
      q = {hit.bonusSum + pct(tsubaStep(s, step)), hit.bonusSum};
      break;
    case G::own:
      // An own row without a function falls back to an empty quotient.
      q = row.own ? row.own(s, step) : GainQuotient{};
      break;
    case G::builder:
      // Builder rows are priced in blockRows, never here.
      return std::nullopt;
  }
  return analysisGain(q.raised, q.base);
}

}  // namespace

const GainRowKindDef& gainRowKind(GainRowKind kind) {
  // A linear search; a kind missing from kRowKinds gets the ATK entry.
  for (const auto& k : kRowKinds) {
    if (k.kind == kind) return k;
  }
  return kRowKinds[0];
}

std::span<const AnalysisBlockDef> analysisBlocks() {
  // A view of the static table, valid for the whole program.
  return kBlocks;
}

std::vector<const AnalysisBlockDef*> blocksFor(std::string_view character) {
  std::vector<const AnalysisBlockDef*> out;
  // Pointers into the static table stay valid. A key may match more than one block, as Tartaglia's
  // does, and an unknown character gives an empty list.
  for (const auto& b : kBlocks) {
    if (std::find(b.keys.begin(), b.keys.end(), character) != b.keys.end()) out.push_back(&b);
  }
  return out;
}

std::string targetName(const AnalysisBlockDef& block) {
  // The separator goes untranslated between the two translated parts: Yoimiya's name is tr("Teika
  // Fire Dance") + "/" + tr("per loop").
  std::string name = tr(std::string(block.target));
  name += block.separator;
  if (!block.targetTail.empty()) name += tr(std::string(block.targetTail));
  return name;
}

std::vector<GainRowValues> blockRows(const CalcState& s, const AnalysisBlockDef& block) {
  std::vector<GainRowValues> out;
  out.reserve(block.rows.size());
  // The inline hit is read once for every inline row; a block without an InlineHit function gets
  // defaults.
  const InlineHit hit = block.inlineHit ? block.inlineHit(s) : InlineHit{};
  // Built by the first builder row that needs it, then reused for the rest.
  std::optional<TargetHit> target;
  for (const GainRowDef& row : block.rows) {
    const GainRowKindDef& kind = gainRowKind(row.kind);
    GainRowValues values{row.kind, kind.label, {kind.increments[0], std::nullopt}, std::nullopt};
    // Kinds with an empty second increment (Damage Bonus, RES debuff, Healing Bonus) show one
    // value.
    const bool pair = !kind.increments[1].empty();
    if (row.formula == G::builder) {
      if (!target && block.hit) target = block.hit(s);
      const auto stat = builderStat(row.kind);
      // A builder row keeps no gain in a block without a TargetHit, or when builderStat does not
      // map its kind.
      if (target && stat) {
        const AnalysisRowValues r = analysisRow(s, *stat, target->hits, target->bonuses, target->element,
                                                target->attackType, target->options.alonebonusCR);
        values.first.gain = r.first.gain;
        if (pair && r.second) values.second = GainValue{kind.increments[1], r.second->gain};
      }
    } else {
      values.first.gain = inlineGain(s, row, hit, kind.steps[0]);
      if (pair) values.second = GainValue{kind.increments[1], inlineGain(s, row, hit, kind.steps[1])};
    }
    // Every paired row ends with a second entry, so both columns show even when no value could be
    // priced.
    if (pair && !values.second) values.second = GainValue{kind.increments[1], std::nullopt};
    out.push_back(std::move(values));
  }
  return out;
}

std::string gainText(std::optional<double> gain) {
  std::string text = tr("DMG");
  // With no gain, the text is the translated DMG, a space, and the translated n/a.
  if (gain) return text + analysisGainText(gain);
  return text + " " + tr("n/a");
}

std::vector<std::string_view> analysisTranslationKeys() {
  std::vector<std::string_view> keys;
  // Separators are not listed, since targetName does not translate them.
  for (const auto& k : kRowKinds) keys.push_back(k.label);
  for (const auto& b : kBlocks) {
    if (!b.target.empty()) keys.push_back(b.target);
    if (!b.targetTail.empty()) keys.push_back(b.targetTail);
  }
  return keys;
}

}  // namespace vc
