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

int R(S s) {
  return s.weaponref;
}

// Gladiator's 4-piece only helps sword, claymore and polearm users.
bool meleeWeaponUser(S s) {
  const CharacterInfo* info = findCharacter(s.character);
  return info == nullptr || (info->wtype != "bow" && info->wtype != "catalyst");
}
int burstEnergy(S s) {
  const CharacterInfo* info = findCharacter(s.character);
  return info == nullptr ? 0 : info->energy;
}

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
bool xiaoBaneOn(S s) {
  return isCharacter(s, "xiao") && s.xiaoqbaneOn;
}
double freedomSwornParty(S s) {
  return 4 * s.freedomswornref + 12;
}
double tighnariScholarlyBlade(S s) {
  return std::min(s.allEM * 0.06, 60.0);
}
double glowStacks(S s) {
  return 10 + 8 * s.glow4stack;
}

constexpr StatTerm<double> kNormalTerms[] = {
    /* 1 */ {[](S s) { return s.amospassive1On; }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 2 */ {[](S s) { return s.amospassive2On; }, [](S s) { return double((2 * R(s) + 6) * s.amosstack); }},
    /* 3 */ {[](S s) { return s.rustpassiveOn; }, [](S s) { return 10.0 * R(s) + 30; }},
    /* 4 */ {[](S s) { return s.reminiscenceofshime4On; }, [](S) { return 50.0; }},
    /* 5 */ {[](S s) { return s.desert4On; }, [](S) { return 40.0; }},
    /* 6 */ {[](S s) { return isCharacter(s, "ayaka") && s.ayakaamatsumiOn; }, [](S) { return 30.0; }},
    /* 7 */ {[](S s) { return s.gladiator4On && meleeWeaponUser(s); }, [](S) { return 35.0; }},
    /* 8 */ {[](S s) { return s.thunderingpulsepassive2On; }, thunderingPulseStack},
    /* 9 */ {[](S s) { return s.theblackswordpassiveOn; }, [](S s) { return 5.0 * R(s) + 15; }},
    /* 10 */ {[](S s) { return s.shenheeholdOn; }, [](S) { return 15.0; }},
    /* 11 */ {[](S s) { return s.yunjinc2On; }, [](S) { return 15.0; }},
    /* 12 */ {[](S s) { return s.bolide4On; }, [](S) { return 40.0; }},
    /* 13 */ {xiaoBaneOn, xiaoBane},
    /* 14 */
    {[](S s) { return isWeapon(s, "hamayumi"); },
     [](S s) { return s.hamayumienergyfullOn ? 8.0 * R(s) + 24 : 4.0 * R(s) + 12; }},
    /* 15 */ {[](S s) { return isWeapon(s, "whitetassel"); }, [](S s) { return 6.0 * R(s) + 18; }},
    /* 16 */
    {[](S s) { return isWeapon(s, "haran"); }, [](S s) { return double((5 * R(s) + 15) * s.haranstack); }},
    /* 17 */
    {[](S s) { return isCharacter(s, "ayato") && s.ayatoqsuiyuuOn; },
     [](S s) { return s.ayatoqsuiyuunormalatkbonus; }},
    /* 18 */ {[](S s) { return s.heartofdepth4On; }, [](S) { return 30.0; }},
    /* 19 */ {[](S s) { return s.freedomswornbuffOn; }, freedomSwornParty},
    /* 20 */ {[](S s) { return isWeapon(s, "slingshot"); }, [](S s) { return 6.0 * R(s) + 30; }},
    /* 21 */
    {[](S s) { return isWeapon(s, "tulaytullah"); },
     [](S s) { return (3.6 + 1.2 * R(s)) * s.tulaytullahstack; }},
};

constexpr StatTerm<double> kChargedTerms[] = {
    /* 1 */ {[](S s) { return s.desert4On; }, [](S) { return 40.0; }},
    /* 2 */ {[](S s) { return s.reminiscenceofshime4On; }, [](S) { return 50.0; }},
    /* 3 */ {[](S s) { return s.amospassive1On; }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */ {[](S s) { return s.amospassive2On; }, [](S s) { return double((2 * R(s) + 6) * s.amosstack); }},
    // Rust trades charged damage for normal damage, so this term can take the total below zero.
    /* 5 */ {[](S s) { return s.rustpassiveOn; }, [](S) { return -10.0; }},
    /* 6 */ {[](S s) { return isCharacter(s, "ayaka") && s.ayakaamatsumiOn; }, [](S) { return 30.0; }},
    /* 7 */ {[](S s) { return isCharacter(s, "ayaka") && s.ayakac6On; }, [](S) { return 298.0; }},
    /* 8 */ {[](S s) { return s.troupe4On; }, [](S) { return 35.0; }},
    /* 9 */ {[](S s) { return s.theblackswordpassiveOn; }, [](S s) { return 5.0 * R(s) + 15; }},
    /* 10 */ {[](S s) { return s.shenheeholdOn; }, [](S) { return 15.0; }},
    /* 11 */ {[](S s) { return s.bolide4On; }, [](S) { return 40.0; }},
    /* 12 */ {[](S s) { return s.heartofdepth4On; }, [](S) { return 30.0; }},
    /* 13 */ {xiaoBaneOn, xiaoBane},
    /* 14 */
    {[](S s) { return isWeapon(s, "hamayumi"); },
     [](S s) { return s.hamayumienergyfullOn ? 6.0 * R(s) + 18 : 3.0 * R(s) + 9; }},
    /* 15 */ {[](S s) { return s.freedomswornbuffOn; }, freedomSwornParty},
    /* 16 */ {[](S s) { return isCharacter(s, "tighnari"); }, tighnariScholarlyBlade},
    /* 17 */ {[](S s) { return isWeapon(s, "slingshot"); }, [](S s) { return 6.0 * R(s) + 30; }},
    /* 18 */ {[](S s) { return isCharacter(s, "noelle") && s.noellec2On; }, [](S) { return 15.0; }},
};

constexpr StatTerm<double> kPlungeTerms[] = {
    {[](S s) { return s.desert4On; }, [](S) { return 40.0; }},
    {[](S s) { return s.reminiscenceofshime4On; }, [](S) { return 50.0; }},
    {[](S s) { return s.shenheeholdOn; }, [](S) { return 15.0; }},
    {xiaoBaneOn, xiaoBane},
    {[](S s) { return s.freedomswornbuffOn; }, freedomSwornParty},
};

constexpr StatTerm<double> kSkillTerms[] = {
    /* 1 */ {[](S s) { return s.shenheepressOn; }, [](S) { return 15.0; }},
    /* 2 */ {[](S s) { return isCharacter(s, "yae"); }, [](S s) { return s.allEM * 0.15; }},
    /* 3 */ {[](S s) { return isWeapon(s, "polarstar"); }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */
    {[](S s) { return isCharacter(s, "xiao"); }, [](S s) { return double(s.xiaodissolutioneonpercent); }},
    /* 5 */
    {[](S s) { return isWeapon(s, "kagura"); }, [](S s) { return double((3 * R(s) + 9) * s.kagurastack); }},
    /* 6 */ {[](S s) { return isWeapon(s, "thestringless"); }, [](S s) { return 6.0 * R(s) + 18; }},
    /* 7 */ {[](S s) { return s.glow4On; }, glowStacks},
};

constexpr StatTerm<double> kBurstTerms[] = {
    /* 1 */ {[](S s) { return s.royal2On; }, [](S) { return 20.0; }},
    /* 2 */ {[](S s) { return s.tsuba4On; }, [](S s) { return std::min(s.allERpercent / 4, 75.0); }},
    /* 3 */ {[](S s) { return isWeapon(s, "catch"); }, [](S s) { return 4.0 * R(s) + 12; }},
    /* 4 */ {[](S s) { return isWeapon(s, "polarstar"); }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 5 */
    {[](S s) { return isCharacter(s, "raiden"); }, [](S s) { return 90 * s.raidenetranscendencebuff; }},
    // A teammate Raiden's skill scales with the selected character's own burst cost.
    /* 6 */
    {[](S s) { return !isCharacter(s, "raiden") && s.raideneOn; },
     [](S s) { return burstEnergy(s) * raidenelvtoratio.at(s.raidenelv); }},
    /* 7 */ {[](S s) { return isWeapon(s, "sealord"); }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 8 */ {[](S s) { return s.shenheepressOn; }, [](S) { return 15.0; }},
    /* 9 */ {[](S s) { return isWeapon(s, "thestringless"); }, [](S s) { return 6.0 * R(s) + 18; }},
    /* 10 */ {[](S s) { return isCharacter(s, "tighnari"); }, tighnariScholarlyBlade},
    /* 11 */ {[](S s) { return s.glow4On; }, glowStacks},
};

constexpr StatTerm<double> kEveryHitTerms[] = {
    /* 1 */ {[](S s) { return s.monaqOn; }, [](S s) { return monaqlvtoratio.at(s.monaqlv); }},
    /* 2 */ {[](S s) { return s.thundersoother4On; }, [](S) { return 35.0; }},
    /* 3 */ {[](S s) { return s.primordialjadewingedspearpassive2On; }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 4 */ {[](S s) { return s.dragonsbanepassiveOn; }, [](S s) { return 4.0 * R(s) + 16; }},
    /* 5 */ {[](S s) { return s.manualDMGpercentOn; }, [](S s) { return double(s.manualDMGpercent); }},
    /* 6 */ {[](S s) { return isWeapon(s, "skywardpride"); }, [](S s) { return 2.0 * R(s) + 6; }},
    /* 7 */
    {[](S s) { return isWeapon(s, "lostprayer"); },
     [](S s) { return double((2 * R(s) + 6) * s.lostprayerstack); }},
    /* 8 */ {[](S s) { return isWeapon(s, "skywardatlas"); }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 9 */
    {[](S s) { return isWeapon(s, "serpent"); }, [](S s) { return double((R(s) + 5) * s.serpentstack); }},
    /* 10 */ {[](S s) { return s.geo2On; }, [](S) { return 15.0; }},
    /* 11 */ {xiaoBaneOn, [](S s) { return double(s.xiaoconquerorofevilpercent); }},
    /* 12 */
    {[](S s) { return isWeapon(s, "kagura") && s.kagurastack == 3; }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 13 */
    {[](S s) { return isWeapon(s, "widsith") && s.widsiththeme == 2; }, [](S s) { return 12.0 * R(s) + 36; }},
    /* 14 */ {[](S s) { return isWeapon(s, "aqua"); }, [](S s) { return 5.0 * R(s) + 15; }},
    /* 15 */
    {[](S s) { return isCharacter(s, "yelan") && s.yelanadaptOn; }, [](S s) { return s.yelanadaptpercent; }},
    /* 16 */ {[](S s) { return isWeapon(s, "freedomsworn"); }, [](S s) { return 7.5 + 2.5 * R(s); }},
    /* 17 */
    {[](S s) { return isWeapon(s, "ironsting"); }, [](S s) { return (4.5 + 1.5 * R(s)) * s.ironstingstack; }},
    /* 18 */
    {[](S s) { return isWeapon(s, "atfd"); },
     [](S s) { return double((4 * R(s) + 6) * (4 - s.atfdsameelementnum)); }},
    /* 19 */ {[](S s) { return s.magicguidepassiveOn; }, [](S s) { return 3.0 * R(s) + 9; }},
    /* 20 */ {[](S s) { return isWeapon(s, "lionroar"); }, [](S s) { return 4.0 * R(s) + 16; }},
    /* 21 */
    {[](S s) { return isWeapon(s, "jadefall"); },
     [](S s) { return std::min(s.allHP / 1000 * (0.1 + 0.2 * R(s)), 8.0 * R(s) + 4); }},
};

// The bloom counts min(amosstack + 3, 5) flight-time stacks where the arrow, whose stacks the charged
// bonus already holds, counts amosstack.
double frostflakeBloomBonus(S s) {
  if (!s.amospassive2On) return 0.0;
  const int stackBonus = 2 * R(s) + 6;
  return s.amosstack <= 2 ? 3.0 * stackBonus : double((5 - s.amosstack) * stackBonus);
}

}  // namespace

void stageAttackTypeBonus(CalcState& s) {
  s.allnormalatkDMGpercent = sumTerms(s, kNormalTerms);
  s.allchargedatkDMGpercent = sumTerms(s, kChargedTerms);
  s.allplungeatkDMGpercent = sumTerms(s, kPlungeTerms);
  s.allelementalskillDMGpercent = sumTerms(s, kSkillTerms);
  s.allelementalburstDMGpercent = sumTerms(s, kBurstTerms);
  s.allDMGpercent = sumTerms(s, kEveryHitTerms);
  s.amosfrostflakebloomDMGpercent = frostflakeBloomBonus(s);
}

}  // namespace vc
