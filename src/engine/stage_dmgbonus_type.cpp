// DMG bonus by attack type: Normal, Charged, Plunging, Skill and Burst, the bonus every hit gets,
// and the extra bonus of amos's "Frostflake Bloom". R is the refinement `weaponref`.
#include <algorithm>
#include <string_view>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_game.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;
using C = CalcState;

// Same accessor as in the element stage; the int turns into a double in rows that start with a
// double factor.
int R(S s) {
  return s.weaponref;
}

// Gladiator's 4-piece only helps sword, claymore and polearm users.
bool meleeWeaponUser(K k) {
  // Missing character info counts as melee, so the 4-piece still applies.
  return k.info == nullptr || (k.info->wtype != "bow" && k.info->wtype != "catalyst");
}
// Only while a teammate Raiden's skill is on.
int burstEnergy(S s) {
  // Looks up the selected character, s.character; an unknown one gives 0 energy, so the term adds
  // nothing.
  const CharacterInfo* info = findCharacter(s.character);
  return info == nullptr ? 0 : info->energy;
}

// One stack gives 12 at R1, two give 24 and three give 40; at R5 they give 24, 48 and 80.
double thunderingPulseStack(S s) {
  switch (s.thunderingpulsestack) {
    case 1:
      return 3 * R(s) + 9;
    case 2:
      return 6 * R(s) + 18;
    default:
      return 10 * R(s) + 30;
  }
}
double xiaoBane(S s) {
  return s.xiaoqbanedmgbonus;
}
// Shared by the Normal, Charged and Plunging tables; the every-hit table uses the same gate with
// xiaoconquerorofevilpercent instead.
constexpr TermGate xiaoBaneOn = whenCharacter("xiao", &C::xiaoqbaneOn);
// Reads freedomswornref rather than weaponref, so it doesn't follow the selected weapon's
// refinement: 16 at 1 and 32 at 5. The every-hit Freedom-Sworn row uses weaponref.
double freedomSwornParty(S s) {
  return 4 * s.freedomswornref + 12;
}
// 0.06 per EM point, capped at 60 from 1000 EM; 500 EM gives 30. Used in the Charged and Burst
// tables.
double tighnariScholarlyBlade(S s) {
  return std::min(s.allEM * 0.06, 60.0);
}
// 10 plus 8 per stack, so 26 at two stacks, in both the Skill and Burst tables.
double glowStacks(S s) {
  return 10 + 8 * s.glow4stack;
}

// No kAlways row, so the total is 0 with every gate off. Stack rows multiply a per-stack value:
// Amos at R1 gives 8 per amosstack and Haran 20 per haranstack. Hamayumi doubles when energy is
// full, from 16 to 32 at R1.
constexpr StatTerm<double> kNormalTerms[] = {
    /* 1 */ {when(&C::amospassive1On), [](S s) { return 3.0 * R(s) + 9; }},
    /* 2 */ {when(&C::amospassive2On), [](S s) { return double((2 * R(s) + 6) * s.amosstack); }},
    /* 3 */ {when(&C::rustpassiveOn), [](S s) { return 10.0 * R(s) + 30; }},
    /* 4 */ {when(&C::reminiscenceofshime4On), [](S) { return 50.0; }},
    /* 5 */ {when(&C::desert4On), [](S) { return 40.0; }},
    /* 6 */ {whenCharacter("ayaka", &C::ayakaamatsumiOn), [](S) { return 30.0; }},
    /* 7 */ {when([](S s, K k) { return s.gladiator4On && meleeWeaponUser(k); }), [](S) { return 35.0; }},
    /* 8 */ {when(&C::thunderingpulsepassive2On), thunderingPulseStack},
    /* 9 */ {when(&C::theblackswordpassiveOn), [](S s) { return 5.0 * R(s) + 15; }},
    /* 10 */ {when(&C::shenheeholdOn), [](S) { return 15.0; }},
    /* 11 */ {when(&C::yunjinc2On), [](S) { return 15.0; }},
    /* 12 */ {when(&C::bolide4On), [](S) { return 40.0; }},
    /* 13 */ {xiaoBaneOn, xiaoBane},
    /* 14 */
    {whenWeapon("hamayumi"), [](S s) { return s.hamayumienergyfullOn ? 8.0 * R(s) + 24 : 4.0 * R(s) + 12; }},
    /* 15 */ {whenWeapon("whitetassel"), [](S s) { return 6.0 * R(s) + 18; }},
    /* 16 */
    {whenWeapon("haran"), [](S s) { return double((5 * R(s) + 15) * s.haranstack); }},
    /* 17 */
    {whenCharacter("ayato", &C::ayatoqsuiyuuOn), [](S s) { return s.ayatoqsuiyuunormalatkbonus; }},
    /* 18 */ {when(&C::heartofdepth4On), [](S) { return 30.0; }},
    /* 19 */ {when(&C::freedomswornbuffOn), freedomSwornParty},
    /* 20 */ {whenWeapon("slingshot"), [](S s) { return 6.0 * R(s) + 30; }},
    /* 21 */
    {whenWeapon("tulaytullah"), [](S s) { return (3.6 + 1.2 * R(s)) * s.tulaytullahstack; }},
};

// Hamayumi here gives 12 at R1, or 24 with full energy. The Amos and Freedom-Sworn rows match
// their Normal ones.
constexpr StatTerm<double> kChargedTerms[] = {
    /* 1 */ {when(&C::desert4On), [](S) { return 40.0; }},
    /* 2 */ {when(&C::reminiscenceofshime4On), [](S) { return 50.0; }},
    /* 3 */ {when(&C::amospassive1On), [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */ {when(&C::amospassive2On), [](S s) { return double((2 * R(s) + 6) * s.amosstack); }},
    // Rust trades charged damage for normal damage, so this term can take the total below zero.
    /* 5 */ {when(&C::rustpassiveOn), [](S) { return -10.0; }},
    /* 6 */ {whenCharacter("ayaka", &C::ayakaamatsumiOn), [](S) { return 30.0; }},
    /* 7 */ {whenCharacter("ayaka", &C::ayakac6On), [](S) { return 298.0; }},
    /* 8 */ {when(&C::troupe4On), [](S) { return 35.0; }},
    /* 9 */ {when(&C::theblackswordpassiveOn), [](S s) { return 5.0 * R(s) + 15; }},
    /* 10 */ {when(&C::shenheeholdOn), [](S) { return 15.0; }},
    /* 11 */ {when(&C::bolide4On), [](S) { return 40.0; }},
    /* 12 */ {when(&C::heartofdepth4On), [](S) { return 30.0; }},
    /* 13 */ {xiaoBaneOn, xiaoBane},
    /* 14 */
    {whenWeapon("hamayumi"), [](S s) { return s.hamayumienergyfullOn ? 6.0 * R(s) + 18 : 3.0 * R(s) + 9; }},
    /* 15 */ {when(&C::freedomswornbuffOn), freedomSwornParty},
    /* 16 */ {whenCharacter("tighnari"), tighnariScholarlyBlade},
    /* 17 */ {whenWeapon("slingshot"), [](S s) { return 6.0 * R(s) + 30; }},
    /* 18 */ {whenCharacter("noelle", &C::noellec2On), [](S) { return 15.0; }},
};

// Shares these gates with the Normal and Charged tables and has no weapon-only rows.
constexpr StatTerm<double> kPlungeTerms[] = {
    {when(&C::desert4On), [](S) { return 40.0; }},
    {when(&C::reminiscenceofshime4On), [](S) { return 50.0; }},
    {when(&C::shenheeholdOn), [](S) { return 15.0; }},
    {xiaoBaneOn, xiaoBane},
    {when(&C::freedomswornbuffOn), freedomSwornParty},
};

// Yae's row is 0.15 per EM point, so 60 at 400 EM. Kagura gives 12 per stack at R1, 36 at three
// stacks; the every-hit table adds its own 12 at three stacks.
constexpr StatTerm<double> kSkillTerms[] = {
    /* 1 */ {when(&C::shenheepressOn), [](S) { return 15.0; }},
    /* 2 */ {whenCharacter("yae"), [](S s) { return s.allEM * 0.15; }},
    /* 3 */ {whenWeapon("polarstar"), [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */
    {whenCharacter("xiao"), [](S s) { return double(s.xiaodissolutioneonpercent); }},
    /* 5 */
    {whenWeapon("kagura"), [](S s) { return double((3 * R(s) + 9) * s.kagurastack); }},
    /* 6 */ {whenWeapon("thestringless"), [](S s) { return 6.0 * R(s) + 18; }},
    /* 7 */ {when(&C::glow4On), glowStacks},
};

// Tsuba's row is a quarter of ER capped at 75, which is reached at 300 % ER. Row 6 turns off when
// Raiden herself is selected, so only her own row 5 counts then.
constexpr StatTerm<double> kBurstTerms[] = {
    /* 1 */ {when(&C::royal2On), [](S) { return 20.0; }},
    /* 2 */ {when(&C::tsuba4On), [](S s) { return std::min(s.allERpercent / 4, 75.0); }},
    /* 3 */ {whenWeapon("catch"), [](S s) { return 4.0 * R(s) + 12; }},
    /* 4 */ {whenWeapon("polarstar"), [](S s) { return 3.0 * R(s) + 9; }},
    /* 5 */
    {whenCharacter("raiden"), [](S s) { return 90 * s.raidenetranscendencebuff; }},
    // A teammate Raiden's skill scales with the selected character's own burst cost.
    /* 6 */
    {when([](S s, K k) { return !k.isCharacter("raiden") && s.raideneOn; }),
     [](S s) { return burstEnergy(s) * raidenelvtoratio.at(s.raidenelv); }},
    /* 7 */ {whenWeapon("sealord"), [](S s) { return 3.0 * R(s) + 9; }},
    /* 8 */ {when(&C::shenheepressOn), [](S) { return 15.0; }},
    /* 9 */ {whenWeapon("thestringless"), [](S s) { return 6.0 * R(s) + 18; }},
    /* 10 */ {whenCharacter("tighnari"), tighnariScholarlyBlade},
    /* 11 */ {when(&C::glow4On), glowStacks},
};

// Atfd gives 4R + 6 for each element short of four: at R1, one same-element member gives 30 and
// four give 0. Jadefall gives 0.3 per 1000 HP at R1, capped at 12, which is reached at 40000 HP.
// The Kagura row needs exactly 3 stacks and the Widsith row theme 2.
constexpr StatTerm<double> kEveryHitTerms[] = {
    /* 1 */ {when(&C::monaqOn), [](S s) { return monaqlvtoratio.at(s.monaqlv); }},
    /* 2 */ {when(&C::thundersoother4On), [](S) { return 35.0; }},
    /* 3 */ {when(&C::primordialjadewingedspearpassive2On), [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */ {when(&C::dragonsbanepassiveOn), [](S s) { return 4.0 * R(s) + 16; }},
    /* 5 */ {when(&C::manualDMGpercentOn), [](S s) { return double(s.manualDMGpercent); }},
    /* 6 */ {whenWeapon("skywardpride"), [](S s) { return 2.0 * R(s) + 6; }},
    /* 7 */
    {whenWeapon("lostprayer"), [](S s) { return double((2 * R(s) + 6) * s.lostprayerstack); }},
    /* 8 */ {whenWeapon("skywardatlas"), [](S s) { return 3.0 * R(s) + 9; }},
    /* 9 */
    {whenWeapon("serpent"), [](S s) { return double((R(s) + 5) * s.serpentstack); }},
    /* 10 */ {when(&C::geo2On), [](S) { return 15.0; }},
    /* 11 */ {xiaoBaneOn, [](S s) { return double(s.xiaoconquerorofevilpercent); }},
    /* 12 */
    {whenWeapon("kagura", [](S s, K) { return s.kagurastack == 3; }), [](S s) { return 3.0 * R(s) + 9; }},
    /* 13 */
    {whenWeapon("widsith", [](S s, K) { return s.widsiththeme == 2; }), [](S s) { return 12.0 * R(s) + 36; }},
    /* 14 */ {whenWeapon("aqua"), [](S s) { return 5.0 * R(s) + 15; }},
    /* 15 */
    {whenCharacter("yelan", &C::yelanadaptOn), &C::yelanadaptpercent},
    /* 16 */ {whenWeapon("freedomsworn"), [](S s) { return 7.5 + 2.5 * R(s); }},
    /* 17 */
    {whenWeapon("ironsting"), [](S s) { return (4.5 + 1.5 * R(s)) * s.ironstingstack; }},
    /* 18 */
    {whenWeapon("atfd"), [](S s) { return double((4 * R(s) + 6) * (4 - s.atfdsameelementnum)); }},
    /* 19 */ {when(&C::magicguidepassiveOn), [](S s) { return 3.0 * R(s) + 9; }},
    /* 20 */ {whenWeapon("lionroar"), [](S s) { return 4.0 * R(s) + 16; }},
    /* 21 */
    {whenWeapon("jadefall"),
     [](S s) { return std::min(s.allHP / 1000 * (0.1 + 0.2 * R(s)), 8.0 * R(s) + 4); }},
};

// The bloom counts min(amosstack + 3, 5) flight-time stacks where the arrow, whose stacks the charged
// bonus already holds, counts amosstack.
double frostflakeBloomBonus(S s) {
  // Without passive 2 the bloom adds nothing, whatever amosstack holds.
  if (!s.amospassive2On) return 0.0;
  // 8 at R1, 16 at R5.
  const int stackBonus = 2 * R(s) + 6;
  // With amosstack up to 2 the bloom gets 3 more stacks, which is 24 at R1. At 3, 4 and 5 stacks
  // it gets 16, 8 and 0, since the count stops at 5.
  return s.amosstack <= 2 ? 3.0 * stackBonus : double((5 - s.amosstack) * stackBonus);
}

}  // namespace

// Each total is summed on its own from the state, so the six sums can run in any order. allEM,
// allERpercent, allHP and the stack counts must already be set.
void stageAttackTypeBonus(CalcState& s, const PassKeys& k) {
  s.allnormalatkDMGpercent = sumTerms<kNormalTerms>(s, k);
  s.allchargedatkDMGpercent = sumTerms<kChargedTerms>(s, k);
  s.allplungeatkDMGpercent = sumTerms<kPlungeTerms>(s, k);
  s.allelementalskillDMGpercent = sumTerms<kSkillTerms>(s, k);
  s.allelementalburstDMGpercent = sumTerms<kBurstTerms>(s, k);
  s.allDMGpercent = sumTerms<kEveryHitTerms>(s, k);
  s.amosfrostflakebloomDMGpercent = frostflakeBloomBonus(s);
}

}  // namespace vc
