// CRIT Rate, The Catch's burst CRIT Rate, CRIT DMG, shield strength and healing, in that order.
#include <algorithm>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_level.h"
#include "engine/tables_lookup.h"
#include "engine/talent_tables.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;
using C = CalcState;

// Summed by sumTerms: each row adds its value only when its gate passes. The two kAlways rows read
// fields that stageCritShieldHealing writes just before the sum, so those writes must stay ahead
// of it. Refinement rows scale linearly: Skyward Blade gives 4 at R1 and 8 at R5. Nilou's row
// gives 0.06 per 100 HP, which is 24 at 40000 HP, and it is capped at 30 from 50000 HP.
constexpr StatTerm<double> kBonusCRTerms[] = {
    {kAlways, &C::weaponCRpercent},
    {kAlways, &C::stat5CRpercentfrommain},
    {when(&C::stat1CRpercentOn), &C::stat1CRpercent},
    {when(&C::stat2CRpercentOn), &C::stat2CRpercent},
    {when(&C::stat3CRpercentOn), &C::stat3CRpercent},
    {when(&C::stat4CRpercentOn), &C::stat4CRpercent},
    {when(&C::stat5CRpercentOn), &C::stat5CRpercent},
    {whenCharacter("ganyu", &C::ganyuundividedheartOn), [](S) { return 20.0; }},
    {when(&C::skywardbladepassive1On), [](S s) { return double(s.weaponref + 3); }},
    {when(&C::skywardspinepassive1On), [](S s) { return double(2 * s.weaponref + 6); }},
    {when(&C::blizzard4cryoOn), [](S) { return 20.0; }},
    {when(&C::blizzard4frozenOn), [](S) { return 20.0; }},
    {when(&C::cryo2On), [](S) { return 15.0; }},
    {when(&C::manualCRpercentOn), [](S s) { return double(s.manualCRpercent); }},
    // Hu Tao's own constellation: counts only while she is selected, though its value stays stored.
    {whenCharacter("hutao", &C::hutaoc6On), [](S) { return 100.0; }},
    {whenWeapon("harbinger"), [](S s) { return 3.5 * s.weaponref + 10.5; }},
    {whenCharacter("kokomi"), [](S) { return -100.0; }},
    {whenCharacter("nilou", &C::nilouc6On), [](S s) { return std::min(s.allHP * 0.0006, 30.0); }},
    {whenCharacter("keqing", &C::keqingdignityOn), [](S) { return 15.0; }},
    {whenCharacter("wanderer", &C::wandererjadecryoOn), [](S) { return 20.0; }},
    {whenWeapon("foliar"), [](S s) { return double(s.weaponref + 3); }},
    {whenCharacter("alhaitham", &C::alhaithamc6On), [](S) { return 10.0; }},
};

// Built like the CRIT Rate rows. The two Gorou rows are gated separately, so with gorouc6On,
// goroue1On and goroue3On all set they add 10 + 30 = 40. Nilou's row is twice the CRIT Rate one:
// 48 at 40000 HP, capped at 60.
constexpr StatTerm<double> kBonusCDTerms[] = {
    {kAlways, &C::weaponCDpercent},
    {kAlways, &C::stat5CDpercentfrommain},
    {when(&C::stat1CDpercentOn), &C::stat1CDpercent},
    {when(&C::stat2CDpercentOn), &C::stat2CDpercent},
    {when(&C::stat3CDpercentOn), &C::stat3CDpercent},
    {when(&C::stat4CDpercentOn), &C::stat4CDpercent},
    {when(&C::stat5CDpercentOn), &C::stat5CDpercent},
    {when(&C::skywardharppassive1On), [](S s) { return double(5 * s.weaponref + 15); }},
    {when(&C::kujouc6On), [](S) { return 60.0; }},
    {when([](S s, K) { return s.gorouc6On && s.goroue1On; }), [](S) { return 10.0; }},
    {when([](S s, K) { return s.gorouc6On && s.goroue3On; }), [](S) { return 30.0; }},
    {when(&C::faruzanc6On), [](S) { return 40.0; }},
    {whenCharacter("nilou", &C::nilouc6On), [](S s) { return std::min(s.allHP * 0.0012, 60.0); }},
    {when(&C::manualCDpercentOn), [](S s) { return double(s.manualCDpercent); }},
    {whenCharacter("alhaitham", &C::alhaithamc6On), [](S) { return 70.0; }},
};

// No kAlways row, so with every gate off the strength is 0 and a shield keeps its plain
// absorption. Zhongli's row gives 5 per resonant-wave stack, 15 at three stacks.
constexpr StatTerm<double> kShieldStrengthTerms[] = {
    {when(&C::tenacity4On), [](S) { return 30.0; }},
    {when(&C::geo2On), [](S) { return 15.0; }},
    {when(&C::bolide2On), [](S) { return 35.0; }},
    {whenWeapon("vortex"), [](S s) { return double(5 * s.weaponref + 15); }},
    {whenCharacter("zhongli", &C::zhonglieOn), [](S s) { return double(5 * s.zhongliresonantwavesstack); }},
};

// clevelHBpercent and stat5mainHBpercent are read here, so they must be written before this sum.
// The main-stat row counts only when artifact5mainstatcat is 7. Moonglow gives 10 at R1.
constexpr StatTerm<double> kHealingBonusTerms[] = {
    {kAlways, &C::clevelHBpercent},
    {whenCharacter("kokomi"), [](S) { return 25.0; }},
    {when(&C::oceanhued2On), [](S) { return 15.0; }},
    {whenWeapon("moonglow"), [](S s) { return 7.5 + 2.5 * s.weaponref; }},
    {when([](S s, K) { return s.artifact5mainstatcat == 7; }), &C::stat5mainHBpercent},
    {when(&C::maiden2On), [](S) { return 15.0; }},
    {whenCharacter("baizhu", &C::baizhufivefortunes1On), [](S) { return 20.0; }},
};

}  // namespace

// Writes the fields that stageCharacterValues reads for Zhongli's shield and Kokomi's healing.
// Each block writes its inputs before it runs its sum.
void stageCritShieldHealing(CalcState& s, const PassKeys& k) {
  s.basicCRpercent = cleveltoCRpercentbychar.at(k);
  // With no curve entry at this level index the weapon CRIT Rate becomes 0, whereas the CRIT DMG
  // lookup below keeps the earlier value.
  s.weaponCRpercent = s.weapontoCRpercent.findAt(k.weaponLevelIndex).value_or(0.0);
  s.stat5mainCRpercent = a5CRbyLVL.at(s.cstar, s.clv);
  // Code 5 marks a CRIT Rate main stat; stat5mainCRpercent keeps the table value either way.
  s.stat5CRpercentfrommain = s.artifact5mainstatcat == 5 ? s.stat5mainCRpercent : 0.0;
  s.bonusCRpercent = sumTerms<kBonusCRTerms>(s, k);
  // Kokomi's -100 row can take this below zero.
  s.allCRpercent = s.basicCRpercent + s.bonusCRpercent;

  // Kept apart from allCRpercent: 6 at R1, 12 at R5, and 0 for any other weapon.
  s.elementalburstCRpercent = k.isWeapon("catch") ? 4.5 + 1.5 * s.weaponref : 0.0;

  s.basicCDpercent = cleveltoCDpercentbychar.at(k);
  if (auto v = s.weapontoCDpercent.findAt(k.weaponLevelIndex)) s.weaponCDpercent = *v;
  s.stat5mainCDpercent = a5CDbyLVL.at(s.cstar, s.clv);
  // Code 6 marks a CRIT DMG main stat.
  s.stat5CDpercentfrommain = s.artifact5mainstatcat == 6 ? s.stat5mainCDpercent : 0.0;
  s.bonusCDpercent = sumTerms<kBonusCDTerms>(s, k);
  s.allCDpercent = s.basicCDpercent + s.bonusCDpercent;

  s.allshieldstrengthpercent = sumTerms<kShieldStrengthTerms>(s, k);

  s.clevelHBpercent = cleveltoHBpercentbychar.at(k);
  s.stat5mainHBpercent = a5HBbyLVL.at(s.cstar, s.clv);
  s.allHBpercent = sumTerms<kHealingBonusTerms>(s, k);
  // Kept apart from allHBpercent; stageCharacterValues adds both to Kokomi's healing factor.
  s.allincomingHBpercent = s.maiden4On ? 20.0 : 0.0;
}

}  // namespace vc
